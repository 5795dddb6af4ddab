#include "platform/terminal/terminal_session_posix.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/terminal/key_decoder.h"

namespace dorvex {

namespace {

// How long the rest of an escape sequence may take to arrive before a lone Esc is taken.
constexpr int kSequenceWaitMs = 50;

constexpr char kEnterSequence[] = "\x1b[?1049h\x1b[?25l";
constexpr char kLeaveSequence[] = "\x1b[0m\x1b[2J\x1b[?1049l\x1b[?25h\x1b[0 q";
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

struct termios g_saved_mode;
volatile sig_atomic_t g_taken = 0;
volatile sig_atomic_t g_resized = 0;
int g_wake_pipe[2] = {-1, -1};
struct sigaction g_previous[3];
struct sigaction g_previous_winch;

void WriteAll(const char* bytes, size_t size) {
  while (size > 0) {
    ssize_t n = write(STDOUT_FILENO, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
}

/// Gives the terminal back; safe in a signal handler.
void GiveBack() {
  if (!g_taken) return;
  g_taken = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
  WriteAll(kLeaveSequence, sizeof kLeaveSequence - 1);
}

void OnEndingSignal(int sig) {
  int saved_errno = errno;
  GiveBack();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
  errno = saved_errno;
}

void OnResize(int) {
  int saved_errno = errno;
  g_resized = 1;
  if (g_wake_pipe[1] >= 0) {
    char byte = 1;
    ssize_t ignored = write(g_wake_pipe[1], &byte, 1);
    (void)ignored;
  }
  errno = saved_errno;
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndingSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

bool TerminalSession::Available() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

TerminalSize TerminalSession::Size() {
  struct winsize size;
  std::memset(&size, 0, sizeof size);
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {};
  return {size.ws_col, size.ws_row};
}

bool TerminalSession::Begin() {
  if (active_) return true;
  if (tcgetattr(STDIN_FILENO, &g_saved_mode) != 0) return false;
  if (g_wake_pipe[0] < 0 && pipe2(g_wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct termios raw = g_saved_mode;
  raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  raw.c_iflag &= ~(ICRNL | INLCR | IXON);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;

  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnEndingSignal;
  for (size_t i = 0; i < 3; ++i) sigaction(kEndingSignals[i], &action, &g_previous[i]);
  action.sa_handler = OnResize;
  sigaction(SIGWINCH, &action, &g_previous_winch);

  g_taken = 1;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
    g_taken = 0;
    End();
    return false;
  }
  active_ = true;
  WriteAll(kEnterSequence, sizeof kEnterSequence - 1);
  return true;
}

void TerminalSession::End() {
  sigset_t set = EndingSignalSet();
  sigset_t old;
  sigprocmask(SIG_BLOCK, &set, &old);
  GiveBack();
  if (active_ || g_wake_pipe[0] >= 0) {
    for (size_t i = 0; i < 3; ++i) sigaction(kEndingSignals[i], &g_previous[i], nullptr);
    sigaction(SIGWINCH, &g_previous_winch, nullptr);
  }
  active_ = false;
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void TerminalSession::WaitForInput() {
  if (g_resized) return;
  struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wake_pipe[0], POLLIN, 0}};
  poll(fds, g_wake_pipe[0] >= 0 ? 2 : 1, -1);
}

bool TerminalSession::TakeResize() {
  if (!g_resized) return false;
  g_resized = 0;
  char drain[64];
  while (g_wake_pipe[0] >= 0 && read(g_wake_pipe[0], drain, sizeof drain) > 0) {
  }
  return true;
}

void TerminalSession::Bell() { WriteAll("\a", 1); }

void TerminalSession::HoldSignals() {
  sigset_t set = EndingSignalSet();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

void TerminalSession::ReleaseSignals() {
  sigset_t set = EndingSignalSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

bool SessionKeyboard::Fill(int timeout_ms) {
  if (at_end_) return false;
  struct pollfd fd = {STDIN_FILENO, POLLIN, 0};
  int ready = poll(&fd, 1, timeout_ms);
  if (ready <= 0) {
    if (ready < 0 && errno != EINTR) at_end_ = true;
    return false;
  }
  char buffer[256];
  ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
  if (got <= 0) {
    if (got == 0 || errno != EINTR) at_end_ = true;
    return false;
  }
  pending_.append(buffer, static_cast<size_t>(got));
  return true;
}

bool SessionKeyboard::PeekKey(bool wait, uint16_t* word, size_t* used) {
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
      // A whole character beyond ASCII that the decoder drops is one code page 437 lacks.
      size_t dropped = key.used > 0 ? key.used : 1;
      if (static_cast<uint8_t>(pending_[0]) >= 0xC0 && dropped > 1) {
        *word = kRefusedCharacter;
        *used = dropped;
        return true;
      }
      pending_.erase(0, dropped);
      continue;
    }
    if (at_end_) return false;
    if (!Fill(wait ? -1 : 0) && !wait) return false;
  }
}

uint16_t SessionKeyboard::ReadKey() {
  uint16_t word = 0;
  size_t used = 0;
  if (!PeekKey(true, &word, &used)) return 0x011B;
  pending_.erase(0, used);
  return word;
}

bool SessionKeyboard::KeyWaiting() {
  uint16_t word = 0;
  size_t used = 0;
  return PeekKey(false, &word, &used);
}

}  // namespace dorvex
