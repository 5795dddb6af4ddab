#include <csignal>
#include <iostream>

#include "ctl_app.h"
#include "host_posix.h"
#include "platform/file_system_posix.h"

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  dorvex::PosixFileSystem files;
  dorvex::ctl::CtlContext ctx{files, std::cout, std::cerr, dorvex::ReadClock(), dorvex::ctl::ListZipMembers};
  int code = dorvex::ctl::RunCtl(argc, argv, ctx, dorvex::ctl::EnterDirectory);
  std::cout.flush();
  return code;
}
