#include <csignal>
#include <cstdio>
#include <string>

#include "console/keyboard.h"
#include "console/video_startup.h"
#include "driver/arguments.h"
#include "driver/initialize.h"
#include "driver/main_sequence.h"
#include "platform/child_runner_posix.h"
#include "platform/files/drives.h"
#include "platform/files/file_system_posix.h"
#include "platform/halt.h"
#include "platform/terminal/keyboard_posix.h"
#include "platform/terminal/line_console.h"
#include "platform/terminal/speaker_posix.h"
#include "platform/terminal/terminal_posix.h"
#include "support/screen_size.h"

int main(int argc, char** argv) {
  if (auto code = dorvex::HandleArguments(argc, argv)) return *code;
  // A drive mapping that cannot be trusted stops the run before the screen or any file is
  // touched.
  dorvex::DriveMapping drives;
  std::string problem;
  if (!dorvex::ReadDriveMapping(&drives, &problem)) {
    std::fprintf(stderr, "dorvex: %s\n", problem.c_str());
    return 2;
  }
  // A closed output shows up as a failed write, not as a signal.
  std::signal(SIGPIPE, SIG_IGN);

  // Console start-up: the screen on the terminal with the cursor hidden until the end,
  // however the run ends; then the keyboard.
  const dorvex::TerminalTraits traits = dorvex::ProbeTerminal();
  static dorvex::PosixTerminal terminal(traits);
  dorvex::RestoreTerminalOnSignals();
  dorvex::StartVideo(terminal, traits.colour);
  static dorvex::PosixKeyboard keyboard;
  dorvex::StartKeyboard(keyboard);

  dorvex::PosixFileSystem files(drives);
  dorvex::StdoutLineConsole console;
  // unzip may write no screen larger than any screen may be, and may not hang the night.
  dorvex::PosixChildRunner children(
      dorvex::ChildLimits{.file_size = dorvex::kLargestScreen, .time = std::chrono::seconds(120)});
  dorvex::TerminalSpeaker speaker;
  dorvex::DosServices dos{files, console, children, speaker};

  dorvex::RunState run;
  dorvex::NightReport night;
  if (dorvex::Initialize(dos, run, night)) dorvex::Main(dos, run, night);
  dorvex::EndNight(dos, night);
}
