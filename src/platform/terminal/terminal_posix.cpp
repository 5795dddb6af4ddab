#include "platform/terminal/terminal_posix.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/terminal/ansi_screen.h"
#include "platform/child_runner_posix.h"
#include "platform/files/file_system_posix.h"
#include "platform/terminal/keyboard_posix.h"

namespace dorvex {

namespace {

// Set while the cursor is hidden on the terminal, so that a signal handler knows to show it.
volatile sig_atomic_t g_cursor_hidden = 0;

constexpr char kRestoreSequence[] = "\x1b[0m\x1b[?25h\x1b[0 q";

void OnTerminatingSignal(int sig) {
  if (g_cursor_hidden) {
    ssize_t ignored = write(STDOUT_FILENO, kRestoreSequence, sizeof kRestoreSequence - 1);
    (void)ignored;
  }
  RestoreKeyboardModeAfterSignal();
  // The unzip child first, so that nothing writes into what is removed next.
  EndChildAfterSignal();
  RemoveTempFilesAfterSignal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace

TerminalTraits ProbeTerminal() {
  return TraitsFor(isatty(STDOUT_FILENO) == 1, std::getenv("TERM"), std::getenv("NO_COLOR"));
}

void PosixTerminal::Send(const std::string& bytes) {
  // Drawing is not a checked operation, as stores into video memory were not; a lasting
  // failure of the output shows up at the next console line, which is checked.
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
  std::clearerr(stdout);
}

void PosixTerminal::ShowCells(int first, const uint16_t* cells, int count) {
  if (traits_.draws) Send(AnsiDrawCells(first, cells, count, traits_.colour));
}

void PosixTerminal::ShowRow(int row, const uint16_t* cells, int count) {
  if (traits_.draws) Send(AnsiDrawRow(row, cells, count, traits_.colour));
}

void PosixTerminal::MoveCursor(int column, int row) {
  if (traits_.draws) Send(AnsiCursorTo(column, row));
}

void PosixTerminal::HideCursor() {
  if (!traits_.draws) return;
  g_cursor_hidden = 1;
  Send(kAnsiHideCursor);
}

void PosixTerminal::ShowCursor(bool tall) {
  if (!traits_.draws) return;
  Send(AnsiShowCursor(tall));
  g_cursor_hidden = 0;
}

void RestoreTerminalOnSignals() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = OnTerminatingSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
}

}  // namespace dorvex
