#include "platform/terminal/keyboard_posix.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "platform/terminal/key_decoder.h"

namespace dorvex {

namespace {

// How long the rest of an escape sequence may take to arrive before a lone Esc is taken.
constexpr int kSequenceWaitMs = 50;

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

bool PosixKeyboard::Fill(int timeout_ms) {
  if (at_end_) return false;
  struct pollfd fd = {STDIN_FILENO, POLLIN, 0};
  int ready = poll(&fd, 1, timeout_ms);
  if (ready < 0 && errno == EINTR) return false;
  if (ready <= 0) {
    if (ready < 0) at_end_ = true;
    return false;
  }
  char buffer[64];
  ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
  if (got <= 0) {
    if (got == 0 || errno != EINTR) at_end_ = true;
    return false;
  }
  pending_.append(buffer, static_cast<size_t>(got));
  return true;
}

bool PosixKeyboard::PeekKey(bool wait, uint16_t* word, size_t* used) {
  for (;;) {
    if (!pending_.empty()) {
      DecodedKey key = DecodeKey(pending_, !at_end_);
      if (key.kind == DecodedKey::Kind::kIncomplete) {
        if (Fill(kSequenceWaitMs)) continue;
        key = DecodeKey(pending_, false);
      }
      if (key.kind == DecodedKey::Kind::kKey) {
        *word = key.word;
        *used = key.used;
        return true;
      }
      pending_.erase(0, key.used > 0 ? key.used : 1);
      continue;
    }
    if (at_end_) return false;
    if (!Fill(wait ? -1 : 0) && !wait) return false;
  }
}

uint16_t PosixKeyboard::ReadKey() {
  RawMode raw;
  uint16_t word = 0;
  size_t used = 0;
  if (!PeekKey(true, &word, &used)) return 0x011B;
  pending_.erase(0, used);
  return word;
}

bool PosixKeyboard::KeyWaiting() {
  RawMode raw;
  uint16_t word = 0;
  size_t used = 0;
  return PeekKey(false, &word, &used);
}

}  // namespace dorvex
