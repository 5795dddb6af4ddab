#pragma once

#include <cstdint>
#include <string>

#include "platform/terminal/keyboard.h"
#include "platform/terminal/stdin_keys.h"

namespace dorvex {

/// The size of a console window in character cells.
struct TerminalSize {
  int columns = 0;
  int rows = 0;
};

/// A full-screen session in the console window of standard input and output: key events
/// read one by one (Ctrl+C stays a signal), the console's alternate screen, and everything
/// given back by End and on Ctrl+C, Ctrl+Break or the window closing, before the program ends.
class TerminalSession {
 public:
  /// True when standard input and standard output are both consoles.
  static bool Available();
  /// The size of the console window; 0 x 0 when it cannot be told.
  static TerminalSize Size();

  /// Takes over the console; false when its mode cannot be set.
  bool Begin();
  /// Gives the console back: its input mode, the normal screen, the cursor, normal video.
  void End();
  ~TerminalSession() { End(); }

  /// Waits until input is waiting or the window changed its size.
  void WaitForInput();
  /// True once after each change of the window's size.
  bool TakeResize();

  /// Rings the console's bell without waiting for it.
  void Bell();

  /// Holds back Ctrl+C and Ctrl+Break while data files are replaced; they are taken when
  /// Release is called.
  void HoldSignals();
  void ReleaseSignals();

 private:
  bool active_ = false;
  TerminalSize last_size_;
};

/// Keys from the session's console as key words, and a character that code page 437 lacks
/// as the key word kRefusedCharacter, so that it can be refused audibly.
class SessionKeyboard : public KeySource {
 public:
  uint16_t ReadKey() override;
  bool KeyWaiting() override;
  /// True once the input has ended (no key will come).
  bool AtEnd() const { return keys_.AtEnd(); }

 private:
  StdinKeys keys_;
};

}  // namespace dorvex
