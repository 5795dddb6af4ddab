/*
 * Wires the host functions and the drive mapping into a CtlContext, runs RunCtl, and turns a
 * failed write of standard output into an error exit.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "ctl_app.h"
#include "host.h"
#include "platform/files/drives.h"
#include "platform/host_services.h"
#include "platform/program_arguments.h"

int main(int argc, char** argv) {
  dorvex::SetUpStandardStreams();
  // A malformed DORVEX_DRIVES maps no drive here; the command stops on it before any file.
  dorvex::DriveMapping drives;
  std::string drives_problem;
  dorvex::ReadDriveMapping(&drives, &drives_problem);
  dorvex::HostFileSystem files(drives);
  // Aggregate initialization is positional: these values must follow the order of CtlContext's
  // members, or a function binds to the wrong slot or the code fails to compile.
  dorvex::ctl::CtlContext ctx{files,
                              std::cout,
                              std::cerr,
                              dorvex::ReadClock(),
                              dorvex::ctl::ListZipMembers,
                              dorvex::ctl::ReadZipMember,
                              {dorvex::ctl::MakeDirectory, dorvex::ctl::WriteHostFile},
                              drives,
                              drives_problem,
                              dorvex::ctl::ListFolder,
                              dorvex::ctl::ReadDocument,
                              dorvex::ctl::FindExampleBoard};
  std::vector<std::string> args = dorvex::ProgramArguments(argc, argv);
  std::vector<char*> arg_pointers = dorvex::ArgumentPointers(args);
  int code = dorvex::ctl::RunCtl(static_cast<int>(args.size()), arg_pointers.data(), ctx, dorvex::ctl::EnterDirectory);
  // The flush pushes buffered output out first, so a failed write shows in the check below.
  std::cout.flush();
  // Output that did not arrive whole (a full disk, a closed pipe) must not pass for success.
  if (!std::cout || std::ferror(stdout)) {
    // errno is read at once, before the writes of the message can change it.
    int error = errno;
    // EPIPE means the reader closed the pipe, so no message is printed, but the exit code still
    // reports the failure.
    if (error != EPIPE) {
      std::cerr << "dorvexctl: cannot write the output" << (error != 0 ? std::string(" (") + std::strerror(error) + ")" : "")
                << ". Check the disk or the file it goes to, and run the command again.\n";
    }
    return dorvex::ctl::kExitUsage;
  }
  return code;
}
