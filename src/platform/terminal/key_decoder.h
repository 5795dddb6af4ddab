#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dorvex {

/// What the first bytes of the terminal's input stand for.
struct DecodedKey {
  enum class Kind {
    kKey,         // a key: `word`, from the first `used` bytes
    kIncomplete,  // the start of a longer sequence: wait for more bytes
    kIgnored,     // the first `used` bytes stand for no key of the PC keyboard
  };
  Kind kind = Kind::kIgnored;
  size_t used = 0;
  uint16_t word = 0;  // scan code × 256 + character, as the BIOS reports the key
};

/// Decodes the first key of `bytes` (not empty): ASCII, control characters, UTF-8 characters
/// that code page 437 has, Esc + key as Alt, and the xterm/VT sequences of the function,
/// cursor and editing keys with their Shift, Alt and Ctrl forms. With `more_may_follow`
/// false no more bytes are coming soon, so a lone Esc or a cut sequence is taken as Esc.
DecodedKey DecodeKey(std::string_view bytes, bool more_may_follow);

}  // namespace dorvex
