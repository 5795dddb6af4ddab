/*
 * Takes a terminal over for a full-screen session. Begin saves the input mode, installs handlers
 * for the ending signals and SIGWINCH, switches to raw input without ISIG, and enters the
 * alternate screen; End undoes this. g_taken lets a signal handler restore the saved mode, and
 * GiveBack clears it first so that the mode is restored only once. A resize sets g_resized and
 * writes to a self-pipe so that the poll in WaitForInput wakes; TakeResize clears the flag and
 * drains the pipe.
 */
#include "platform/terminal/terminal_session_posix.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>


namespace dorvex {

namespace {

constexpr char kEnterSequence[] = "\x1b[?1049h\x1b[?25l";
// Resets attributes, clears the screen, leaves the alternate screen, shows the cursor and resets
// the cursor shape.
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
    // An interrupted write is retried; any other failure, or a write of nothing, gives up on the
    // rest.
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
  // Restoring the default action and raising the signal again ends the process as the signal
  // itself would have.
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
  // The pipe is made once and kept for later sessions; it is nonblocking so that neither the
  // handler's write nor the drain in TakeResize can block.
  if (g_wake_pipe[0] < 0 && pipe2(g_wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct termios raw = g_saved_mode;
  // Ctrl+C and Ctrl+Z come as keys, for the program to answer; the ending signals sent from
  // outside still give the terminal back.
  raw.c_lflag &= ~(ICANON | ECHO | IEXTEN | ISIG);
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

  // g_taken is set before the switch so that a signal arriving around it still restores the saved
  // mode.
  g_taken = 1;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
    g_taken = 0;
    // g_taken is already 0, so End only puts back the signal handlers installed above.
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
  // Blocking the ending signals keeps their handler from running GiveBack in the middle of this
  // one.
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
  // A pending resize returns at once; a resize that arrives after this check still wakes poll
  // through the pipe.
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

uint16_t SessionKeyboard::ReadKey() {
  uint16_t word = 0;
  size_t used = 0;
  // Characters outside code page 437 come back as kRefusedCharacter here rather than being
  // dropped.
  if (!keys_.Peek(true, true, &word, &used)) return 0x011B;
  keys_.Take(used);
  return word;
}

bool SessionKeyboard::KeyWaiting() {
  uint16_t word = 0;
  size_t used = 0;
  return keys_.Peek(false, true, &word, &used);
}

}  // namespace dorvex
