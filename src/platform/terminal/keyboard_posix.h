#pragma once

#include <cstdint>
#include <string>

#include "platform/terminal/keyboard.h"

namespace dorvex {

/// Keys from standard input. On a terminal the input is read in raw mode (no echo, no line
/// editing) only while a key is asked for; the terminal's key sequences become key words.
class PosixKeyboard : public KeySource {
 public:
  /// Waits for a key; at the end of the input Esc stands for the key that never comes.
  uint16_t ReadKey() override;
  bool KeyWaiting() override;

 private:
  /// Decodes the first waiting key, reading more input as needed; `wait` blocks for it.
  bool PeekKey(bool wait, uint16_t* word, size_t* used);
  /// Reads what is there within `timeout_ms` (-1: until something comes); false on none.
  bool Fill(int timeout_ms);

  std::string pending_;
  bool at_end_ = false;
};

/// Puts the terminal's saved input mode back; safe to call from a signal handler.
void RestoreKeyboardModeAfterSignal();

}  // namespace dorvex
