/*
 * Runs terminal code in forked children whose standard output is a pipe or a pseudo-terminal, then
 * compares the exact bytes written. The signal tests check that a hidden cursor is restored when a
 * signal arrives and that the signal still ends the process; the line console test checks that
 * code page 437 text is converted only on a terminal.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/terminal/line_console.h"
#include "platform/terminal/terminal_posix.h"

namespace dorvex {
namespace {

struct ChildResult {
  std::string out;
  int status = 0;
};

/// Runs `body` in a child process whose standard output is a pseudo-terminal or a pipe, and
/// collects what it wrote there.
ChildResult RunInChild(bool on_terminal, const std::function<void()>& body) {
  int read_fd = -1, write_fd = -1;
  if (on_terminal) {
    read_fd = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(read_fd, 0);
    EXPECT_EQ(grantpt(read_fd), 0);
    EXPECT_EQ(unlockpt(read_fd), 0);
    write_fd = open(ptsname(read_fd), O_RDWR | O_NOCTTY);
  } else {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    read_fd = fds[0];
    write_fd = fds[1];
  }
  EXPECT_GE(write_fd, 0);
  // Flushing before fork keeps buffered output from being written twice, once by each process.
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(write_fd, STDOUT_FILENO);
    close(write_fd);
    close(read_fd);
    body();
    std::fflush(stdout);
    // _exit skips exit handlers and destructors inherited from the test process.
    _exit(0);
  }
  // The parent must close its copy of the write end, or a pipe would never report end of file.
  close(write_fd);
  ChildResult result;
  char buffer[256];
  ssize_t got;
  // A pseudo-terminal reports EIO once the child's side is closed.
  while ((got = read(read_fd, buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<size_t>(got));
  close(read_fd);
  waitpid(pid, &result.status, 0);
  return result;
}

TEST(TerminalSignals, CursorComesBackAndTheSignalEndsTheProgram) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    ChildResult child = RunInChild(false, [sig] {
      PosixTerminal terminal(TerminalTraits{true, true, true});
      RestoreTerminalOnSignals();
      terminal.HideCursor();
      std::raise(sig);
      _exit(99);
    });
    EXPECT_TRUE(WIFSIGNALED(child.status) && WTERMSIG(child.status) == sig) << sig;
    // Hiding writes the first sequence; the rest comes on the signal: attribute reset, cursor
    // shown, cursor shape back to default. Reaching _exit(99) would mean the signal did not end
    // the child.
    EXPECT_EQ(child.out, "\x1b[?25l\x1b[0m\x1b[?25h\x1b[0 q") << sig;
  }
}

TEST(TerminalSignals, NothingIsWrittenWhenTheCursorWasNeverHidden) {
  ChildResult child = RunInChild(false, [] {
    // With every flag off, hiding writes nothing, so the signal has nothing to undo.
    PosixTerminal terminal(TerminalTraits{false, false, false});
    RestoreTerminalOnSignals();
    terminal.HideCursor();
    std::raise(SIGTERM);
  });
  EXPECT_TRUE(WIFSIGNALED(child.status));
  EXPECT_EQ(child.out, "");
}

TEST(StdoutLineConsole, ConvertsToUtf8OnATerminalOnly) {
  auto write_line = [] {
    StdoutLineConsole console;
    if (console.WriteLine("\xDA\xC4 caf\x82") != 0) _exit(3);
  };
  // On the terminal 0xDA, 0xC4 and 0x82 come out as ┌, ─ and é in UTF-8.
  ChildResult on_terminal = RunInChild(true, write_line);
  EXPECT_EQ(on_terminal.out, "┌─ café\r\n");  // the terminal's own line end
  ChildResult on_pipe = RunInChild(false, write_line);
  EXPECT_EQ(on_pipe.out, "\xDA\xC4 caf\x82\n");
  EXPECT_EQ(on_pipe.status, 0);
}

}  // namespace
}  // namespace dorvex
