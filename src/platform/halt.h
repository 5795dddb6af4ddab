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
/// standard output and halts with the error number as exit code.
[[noreturn]] void FatalIoError(int dos_error, std::string_view where);

/// Ends the run with FatalIoError when `dos_error` is not 0.
inline void CheckIo(int dos_error, std::string_view where) {
  if (dos_error != 0) FatalIoError(dos_error, where);
}

}  // namespace dorvex
