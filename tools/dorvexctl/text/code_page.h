#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dorvex::ctl {

/// The UTF-8 spelling of code page 437 bytes; bytes below 128 stay as they are.
std::string Cp437ToUtf8(std::string_view bytes);

/// The code page 437 bytes of a UTF-8 text; empty when the text is not valid UTF-8 or holds
/// a character that code page 437 lacks.
std::optional<std::string> Utf8ToCp437(std::string_view text);

}  // namespace dorvex::ctl
