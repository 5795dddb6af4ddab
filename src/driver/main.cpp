#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/video_startup.h"
#include "driver/arguments.h"
#include "driver/initialize.h"
#include "driver/main_sequence.h"
#include "platform/files/drives.h"
#include "platform/halt.h"
#include "platform/host_services.h"
#include "platform/program_arguments.h"
#include "platform/terminal/line_console.h"
#include "support/screen_size.h"

int main(int argc, char** argv) {
  std::vector<std::string> args = dorvex::ProgramArguments(argc, argv);
  std::vector<char*> arg_pointers = dorvex::ArgumentPointers(args);
  if (auto code = dorvex::HandleArguments(static_cast<int>(args.size()), arg_pointers.data())) return *code;
  // A drive mapping that cannot be trusted stops the run before the screen or any file is
  // touched.
  dorvex::DriveMapping drives;
  std::string problem;
  if (!dorvex::ReadDriveMapping(&drives, &problem)) {
    std::fprintf(stderr, "dorvex: %s\n", problem.c_str());
    return 2;
  }
  dorvex::SetUpStandardStreams();

  // Console start-up: the screen on the terminal with the cursor hidden until the end,
  // however the run ends; then the keyboard.
  const dorvex::TerminalTraits traits = dorvex::ProbeTerminal();
  static dorvex::HostTerminal terminal(traits);
  dorvex::RestoreTerminalOnSignals();
  dorvex::StartVideo(terminal, traits.colour);
  static dorvex::HostKeyboard keyboard;
  dorvex::StartKeyboard(keyboard);

  dorvex::HostFileSystem files(drives);
  dorvex::StdoutLineConsole console;
  // unzip may write no screen larger than any screen may be, and may not hang the night.
  dorvex::HostChildRunner children(
      dorvex::ChildLimits{.file_size = dorvex::kLargestScreen, .time = std::chrono::seconds(120)});
  dorvex::HostSpeaker speaker;
  dorvex::DosServices dos{files, console, children, speaker};

  dorvex::RunState run;
  dorvex::NightReport night;
  if (dorvex::Initialize(dos, run, night)) dorvex::Main(dos, run, night);
  dorvex::EndNight(dos, night);
}
