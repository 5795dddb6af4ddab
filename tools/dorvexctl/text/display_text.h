#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dorvex::ctl {

/// Code page 437 text made fit for a UTF-8 terminal: control bytes shown as ^X (ESC is ^[).
std::string Shown(std::string_view cp437);

/// As Shown, in double quotes, so that blanks at the ends can be seen.
std::string Quoted(std::string_view cp437);

}  // namespace dorvex::ctl

namespace dorvex::ctl {

/// A UTF-8 text filled on the right with blanks to `width` characters (not bytes), and at
/// least one blank.
std::string PadTo(const std::string& utf8, size_t width);

/// "n zero bytes", or the bytes in hex.
std::string ReservedBytes(const uint8_t* bytes, size_t size);

}  // namespace dorvex::ctl
