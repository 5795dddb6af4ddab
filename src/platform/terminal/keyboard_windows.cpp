/*
 * ReadKey waits for a key and takes its bytes, giving Esc (0x011B) once input has ended;
 * KeyWaiting only peeks, without waiting.
 */
#include "platform/terminal/keyboard_windows.h"

namespace dorvex {

uint16_t ConsoleKeyboard::ReadKey() {
  uint16_t word = 0;
  size_t used = 0;
  if (!keys_.Peek(true, false, &word, &used)) return 0x011B;
  keys_.Take(used);
  return word;
}

bool ConsoleKeyboard::KeyWaiting() {
  uint16_t word = 0;
  size_t used = 0;
  return keys_.Peek(false, false, &word, &used);
}

}  // namespace dorvex
