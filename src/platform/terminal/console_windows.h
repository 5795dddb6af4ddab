#pragma once

#include <windows.h>

#include <string_view>

namespace dorvex {

/// True when standard output is a console window (GetConsoleMode answers for it); a pipe or
/// a file is not.
bool OutputIsConsole();
/// True when standard error is a console window.
bool ErrorIsConsole();
/// True when standard input is a console window.
bool InputIsConsole();

/// Turns on VT processing of standard output's console once; true when the console has it
/// and really acts on control sequences (else the console API draws).
bool ConsoleTakesControlSequences();

/// Writes UTF-8 text to the console whole, in one call, never a byte at a time (a console
/// may drop a lone Esc). Nothing when output is not a console.
void WriteToConsole(std::string_view utf8, DWORD which = STD_OUTPUT_HANDLE);

/// Adds an action for a console control event (Ctrl+C, Ctrl+Break, the window closed, log
/// off, shut down); the actions run on the handler's thread, the last added first, and the
/// process then ends as Windows ends it.
using ConsoleEventAction = void (*)();
void OnConsoleEvent(ConsoleEventAction action);

}  // namespace dorvex
