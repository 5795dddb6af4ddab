#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorvex {

/// The Unicode character that the PC shows for a code page 437 byte (control codes as their
/// screen glyphs, 0x00 as a blank).
char32_t Cp437CodePoint(uint8_t code);

/// Appends the UTF-8 form of one code page 437 byte.
void AppendCp437AsUtf8(uint8_t code, std::string* out);

/// Code page 437 text as UTF-8, byte by byte.
std::string Cp437ToUtf8(std::string_view text);

/// The code page 437 byte for a Unicode character typed on the terminal: printable ASCII or
/// one of the characters 0x80-0xFF; nothing for any other character.
std::optional<uint8_t> Cp437FromCodePoint(char32_t c);

}  // namespace dorvex
