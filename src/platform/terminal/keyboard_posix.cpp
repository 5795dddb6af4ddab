#include "platform/terminal/keyboard_posix.h"

#include <csignal>
#include <termios.h>
#include <unistd.h>


namespace dorvex {

namespace {

struct termios g_saved_mode;
volatile sig_atomic_t g_raw_mode = 0;

/// Raw input mode for the lifetime of the object, when standard input is a terminal.
class RawMode {
 public:
  RawMode() {
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &g_saved_mode) != 0) return;
    struct termios raw = g_saved_mode;
    // Signals stay on, so Ctrl+C still stops the program.
    raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    raw.c_iflag &= ~(ICRNL | INLCR | IXON);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    g_raw_mode = 1;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) g_raw_mode = 0;
  }
  ~RawMode() {
    if (!g_raw_mode) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
    g_raw_mode = 0;
  }
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;
};

}  // namespace

void RestoreKeyboardModeAfterSignal() {
  if (g_raw_mode) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
}

uint16_t PosixKeyboard::ReadKey() {
  RawMode raw;
  uint16_t word = 0;
  size_t used = 0;
  if (!keys_.Peek(true, false, &word, &used)) return 0x011B;
  keys_.Take(used);
  return word;
}

bool PosixKeyboard::KeyWaiting() {
  RawMode raw;
  uint16_t word = 0;
  size_t used = 0;
  return keys_.Peek(false, false, &word, &used);
}

}  // namespace dorvex
