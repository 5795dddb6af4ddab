#pragma once

#include <cstdint>

#include "console/key_codes.h"

namespace dorvex::ctl::editor {

// Ctrl with the up and down arrows, as the enhanced keyboard reports them.
inline constexpr uint8_t CtrlUpKey = 0x8D;
inline constexpr uint8_t CtrlDownKey = 0x91;

/// A key as GetKey gives it: the key word and whether it counts as extended.
struct Key {
  uint16_t word = 0;
  bool extended = false;

  uint8_t Char() const { return static_cast<uint8_t>(word & 0xFF); }
  uint8_t Scan() const { return static_cast<uint8_t>(word >> 8); }
  /// A function, cursor or Alt key by its one-byte name (F1, UpKey ...).
  bool Is(uint8_t scan) const { return extended && Scan() == scan; }
  /// A control key by its one-byte name (Enter, Esc, Tab, BackSpace ...).
  bool IsControl(uint8_t ch) const { return !extended && Char() == ch; }
  /// A character to type into a field: printable ASCII or a code page 437 character.
  bool IsTyped() const { return !extended && word < 0x100 && Char() >= 0x20 && Char() != 0x7F; }
  /// A typed character that code page 437 lacks.
  bool IsRefused() const { return word == 0xFFFF; }
};

}  // namespace dorvex::ctl::editor
