#pragma once

#include <cstdint>

#include "platform/terminal/keyboard.h"
#include "platform/terminal/stdin_keys.h"

namespace dorvex {

/// Keys from standard input. On a terminal the input is read in raw mode (no echo, no line
/// editing) only while a key is asked for; the terminal's key sequences become key words.
class PosixKeyboard : public KeySource {
 public:
  /// Waits for a key; at the end of the input Esc stands for the key that never comes.
  uint16_t ReadKey() override;
  bool KeyWaiting() override;

 private:
  StdinKeys keys_;
};

/// Puts the terminal's saved input mode back; safe to call from a signal handler.
void RestoreKeyboardModeAfterSignal();

}  // namespace dorvex
