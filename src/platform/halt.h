#pragma once

#include <string_view>

namespace dorvex {

/// An action that runs on every way out of the program, the last added first.
using ExitProc = void (*)();

/// Adds an exit procedure (for example the one that gives the terminal its cursor back).
void AddExitProc(ExitProc proc);

/// Runs the exit procedures and its own once each, in reverse order of adding. Safe to call
/// more than once; later calls do nothing.
void RunExitProcs();

/// Runs the exit procedures, flushes standard output and ends the program with `code`.
[[noreturn]] void Halt(int code);

/// Ends the run on a failed checked I/O operation: writes "Runtime error NNN at WHERE." to
/// standard output, then "dorvex: " + `detail` (the file and the cause) to standard error,
/// and halts with the error number as exit code. Without a detail, the error's meaning.
[[noreturn]] void FatalIoError(int dos_error, std::string_view where, std::string_view detail = {});

/// Ends the run with FatalIoError when `dos_error` is not 0. A failed check of this kind is
/// one of the console: standard output.
inline void CheckIo(int dos_error, std::string_view where) {
  if (dos_error != 0) FatalIoError(dos_error, where);
}

}  // namespace dorvex
