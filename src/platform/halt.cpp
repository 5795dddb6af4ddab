/*
 * Keeps a list of exit procedures and runs them last-added first before the program ends.
 * `FatalIoError` reports a failed I/O operation on standard output and standard error, then ends
 * through `Halt`.
 */
#include "platform/halt.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos_error.h"

namespace dorvex {

namespace {

// A function-local static is built on first use, so `AddExitProc` works even during static
// initialization.
std::vector<ExitProc>& ExitProcs() {
  static std::vector<ExitProc> procs;
  return procs;
}

}  // namespace

void AddExitProc(ExitProc proc) { ExitProcs().push_back(proc); }

void RunExitProcs() {
  std::vector<ExitProc>& procs = ExitProcs();
  // Each procedure is removed before it runs, so a nested `RunExitProcs` or `Halt` never runs it
  // again. Procedures added meanwhile still run.
  while (!procs.empty()) {
    ExitProc proc = procs.back();
    procs.pop_back();
    proc();
  }
}

void Halt(int code) {
  RunExitProcs();
  std::fflush(stdout);
  std::exit(code);
}

void FatalIoError(int dos_error, std::string_view where, std::string_view detail) {
  char number[8];
  // Only the last three digits are shown, zero-padded: error 5 prints "005", and 1032 prints
  // "032".
  std::snprintf(number, sizeof number, "%03d", dos_error % 1000);
  std::string line = std::string("Runtime error ") + number + " at " + std::string(where) + ".\n";
  // Output already buffered goes out first, so the error line follows it.
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
  std::string why = detail.empty() ? "standard output: " + DosErrorMeaning(dos_error) : std::string(detail);
  std::fprintf(stderr, "dorvex: %s\n", why.c_str());
  std::fflush(stderr);
  Halt(dos_error);
}

}  // namespace dorvex
