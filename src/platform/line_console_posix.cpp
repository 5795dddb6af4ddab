/*
 * Writes a console line to standard output and turns a failed write into a DOS error number.
 */
#include <cerrno>
#include <cstdio>

#include "platform/dos_error.h"
#include "platform/line_console.h"

namespace dorvex {

int StdoutLineConsole::WriteLine(std::string_view text) {
  // Cleared first, so a failure that sets no `errno` becomes a write fault.
  errno = 0;
  bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fputc('\n', stdout) != EOF &&
            std::fflush(stdout) == 0;
  if (ok) return kDosOk;
  int err = errno;
  // Clears the stream's error indicator so the next line starts fresh.
  std::clearerr(stdout);
  return err != 0 ? DosErrorFromErrno(err, DosOperation::kWrite, "") : kDosWriteFault;
}

}  // namespace dorvex
