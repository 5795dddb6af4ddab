#pragma once

#include <cstdint>
#include <string>

#include "platform/terminal/keyboard.h"
#include "platform/terminal/stdin_keys.h"

namespace dorvex {

/// The size of a terminal in character cells.
struct TerminalSize {
  int columns = 0;
  int rows = 0;
};

/// A full-screen session on the terminal of standard input and output: the keyboard in raw
/// mode (Ctrl+C and Ctrl+Z come as keys, not as signals), the terminal's alternate
/// screen, and everything given back by End and, on SIGINT, SIGTERM and SIGHUP, before the
/// program ends by the signal.
class TerminalSession {
 public:
  /// True when standard input and standard output are both terminals.
  static bool Available();
  /// The size of the terminal on standard output; 0 x 0 when it cannot be told.
  static TerminalSize Size();

  /// Takes over the terminal; false when its mode cannot be set.
  bool Begin();
  /// Gives the terminal back: its input mode, the normal screen, the cursor, normal video.
  void End();
  ~TerminalSession() { End(); }

  /// Waits until input is waiting or the terminal changed its size.
  void WaitForInput();
  /// True once after each change of the terminal's size.
  bool TakeResize();

  /// Rings the terminal's bell without waiting for it, so that a refused key never holds up
  /// the keys typed after it.
  void Bell();

  /// Holds back SIGINT, SIGTERM and SIGHUP while data files are replaced, so that a signal
  /// cannot stop the program between writing a file and putting it in place; they are taken
  /// when Release is called.
  void HoldSignals();
  void ReleaseSignals();

 private:
  bool active_ = false;
};

/// Keys from the session's terminal: the terminal's key sequences as key words, as
/// PosixKeyboard gives them, and a character that code page 437 lacks as the key word
/// kRefusedCharacter, so that it can be refused audibly rather than dropped unseen.
class SessionKeyboard : public KeySource {
 public:
  uint16_t ReadKey() override;
  bool KeyWaiting() override;
  /// True once the terminal's input has ended (no key will come).
  bool AtEnd() const { return keys_.AtEnd(); }

 private:
  StdinKeys keys_;
};

}  // namespace dorvex
