#pragma once

#include <cstdint>

#include "platform/terminal/keyboard.h"
#include "platform/terminal/stdin_keys.h"

namespace dorvex {

/// Keys from standard input: a console's key events, or the bytes of a pipe or file,
/// decoded into key words as on Linux.
class ConsoleKeyboard : public KeySource {
 public:
  /// Waits for a key; at the end of the input Esc stands for the key that never comes.
  uint16_t ReadKey() override;
  bool KeyWaiting() override;

 private:
  StdinKeys keys_;
};

}  // namespace dorvex
