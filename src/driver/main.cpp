#include <csignal>

#include "driver/arguments.h"
#include "driver/initialize.h"
#include "driver/main_sequence.h"
#include "platform/child_runner_posix.h"
#include "platform/file_system_posix.h"
#include "platform/halt.h"
#include "platform/line_console.h"
#include "platform/speaker_posix.h"

int main(int argc, char** argv) {
  if (auto code = dorvex::HandleArguments(argc, argv)) return *code;
  // A closed output shows up as a failed write, not as a signal.
  std::signal(SIGPIPE, SIG_IGN);

  dorvex::PosixFileSystem files;
  dorvex::StdoutLineConsole console;
  dorvex::PosixChildRunner children;
  dorvex::TerminalSpeaker speaker;
  dorvex::DosServices dos{files, console, children, speaker};

  dorvex::RunState run;
  dorvex::Initialize(dos, run);
  dorvex::Main(dos, run);
  dorvex::Halt(0);
}
