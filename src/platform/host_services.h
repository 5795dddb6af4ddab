#pragma once

// The real services of the host the program is built for; only the programs' entry points
// name them.
#ifdef _WIN32
#include "platform/child_runner_windows.h"
#include "platform/files/file_system_windows.h"
#include "platform/terminal/keyboard_windows.h"
#include "platform/terminal/speaker_windows.h"
#include "platform/terminal/terminal_session_windows.h"
#include "platform/terminal/terminal_windows.h"
#else
#include <csignal>

#include "platform/child_runner_posix.h"
#include "platform/files/file_system_posix.h"
#include "platform/terminal/keyboard_posix.h"
#include "platform/terminal/speaker_posix.h"
#include "platform/terminal/terminal_posix.h"
#include "platform/terminal/terminal_session_posix.h"
#endif

namespace dorvex {

#ifdef _WIN32
using HostFileSystem = WindowsFileSystem;
using HostChildRunner = WindowsChildRunner;
using HostKeyboard = ConsoleKeyboard;
using HostSpeaker = ConsoleSpeaker;
using HostTerminal = ConsoleTerminal;
/// Standard output and error byte for byte, as on Linux (no carriage returns added); a closed
/// output already shows up as a failed write.
void SetUpStandardStreams();
#else
using HostFileSystem = PosixFileSystem;
using HostChildRunner = PosixChildRunner;
using HostKeyboard = PosixKeyboard;
using HostSpeaker = TerminalSpeaker;
using HostTerminal = PosixTerminal;
/// A closed output shows up as a failed write, not as a signal.
inline void SetUpStandardStreams() { std::signal(SIGPIPE, SIG_IGN); }
#endif

}  // namespace dorvex
