/*
 * Line output on Windows: a console gets UTF-8 through WriteToConsole with CR LF line ends, while
 * a redirected stream gets the code page 437 bytes unchanged plus a newline through stdio.
 */
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/dos_error.h"
#include "platform/terminal/console_windows.h"
#include "platform/terminal/cp437.h"
#include "platform/terminal/line_console.h"

namespace dorvex {

StdoutLineConsole::StdoutLineConsole() : to_terminal_(OutputIsConsole()), errors_to_terminal_(ErrorIsConsole()) {}

void StdoutLineConsole::WriteError(std::string_view text) {
  // stdout is flushed first so that the error lands after the lines still buffered there.
  std::fflush(stdout);
  if (errors_to_terminal_) {
    WriteToConsole(Cp437ToUtf8(text) + "\r\n", STD_ERROR_HANDLE);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::clearerr(stderr);
}

int StdoutLineConsole::WriteLine(std::string_view text) {
  if (to_terminal_) {
    // Console writes report no failure, so a line to the console always counts as written.
    WriteToConsole(Cp437ToUtf8(text) + "\r\n");
    return kDosOk;
  }
  errno = 0;
  bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fputc('\n', stdout) != EOF &&
            std::fflush(stdout) == 0;
  if (ok) return kDosOk;
  int err = errno;
  std::clearerr(stdout);
  return err != 0 ? DosErrorFromErrno(err, DosOperation::kWrite, "") : kDosWriteFault;
}

}  // namespace dorvex
