/*
 * Writes lines to the stdio streams, converting code page 437 to UTF-8 only where the constructor
 * found a terminal; a failed ordinary line becomes a DOS error number derived from errno.
 */
#include <cerrno>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/terminal/cp437.h"
#include "platform/dos_error.h"
#include "platform/terminal/line_console.h"

namespace dorvex {

StdoutLineConsole::StdoutLineConsole()
    : to_terminal_(isatty(STDOUT_FILENO) == 1), errors_to_terminal_(isatty(STDERR_FILENO) == 1) {}

int StdoutLineConsole::WriteLine(std::string_view text) {
  std::string shown;
  if (to_terminal_) {
    shown = Cp437ToUtf8(text);
    text = shown;
  }
  // errno is cleared first so that a failure which sets none can be told apart and reported as a
  // write fault.
  errno = 0;
  bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fputc('\n', stdout) != EOF &&
            std::fflush(stdout) == 0;
  if (ok) return kDosOk;
  int err = errno;
  // The stream's error flag is cleared so that each line reports only its own failure.
  std::clearerr(stdout);
  return err != 0 ? DosErrorFromErrno(err, DosOperation::kWrite, "") : kDosWriteFault;
}

void StdoutLineConsole::WriteError(std::string_view text) {
  std::string line = errors_to_terminal_ ? Cp437ToUtf8(text) : std::string(text);
  line += '\n';
  std::fflush(stdout);
  if (std::fwrite(line.data(), 1, line.size(), stderr) != line.size()) std::clearerr(stderr);
  std::fflush(stderr);
}

}  // namespace dorvex
