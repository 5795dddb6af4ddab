#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dorvex {

/// The text without its leading spaces (byte 32 only).
std::string LTrim(std::string_view text);
/// The text without its trailing spaces.
std::string RTrim(std::string_view text);
/// The text without leading and trailing spaces; spaces inside stay.
std::string Trim(std::string_view text);
/// The text with the letters a-z made capital; every other byte unchanged.
std::string UpStr(std::string_view text);
/// The text cut or filled on the right with `fill` to exactly `width`.
std::string PadR(std::string_view text, uint8_t width, char fill);
/// The text filled on the left with `fill` to exactly `width`; a longer text loses its end.
std::string PadL(std::string_view text, uint8_t width, char fill);
/// `c` repeated `count` times.
std::string Dupe(char c, uint8_t count);

}  // namespace dorvex
