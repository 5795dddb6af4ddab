/*
 * Decides from the command line whether the run goes on or the program exits with a code.
 */
#include "driver/arguments.h"

#include <cstdio>
#include <string>

#include "version.h"

namespace dorvex {

std::optional<int> HandleArguments(int argc, char** argv) {
  // With only the program name the result is empty, so main goes on to the run.
  if (argc <= 1) return std::nullopt;
  std::string arg = argv[1];
  // Help needs exactly one argument: "-h" followed by anything else gets the usage line.
  if (argc == 2 && (arg == "--help" || arg == "-h")) {
    std::printf(
        "Usage: dorvex\n"
        "Nightly screen rotation for a bulletin board. Run it with no arguments in the directory\n"
        "that holds DORVEX.INI, DORVEX.SWP and DORVEX.DAT (the first two are created when\n"
        "missing). It installs today's holiday screens or the next alternative screens and\n"
        "writes the rotation positions back to DORVEX.SWP.\n"
        "\n"
        "DORVEX_DRIVES=\"C=/srv/dos/c;D=/srv/dos/d\" maps the drive letters of the names in the data\n"
        "files onto host folders, as a DOS emulator mounts them; without it letters are dropped.\n"
        "\n"
        "  --help     show this text and exit\n"
        "  --version  show the version and exit\n");
    return 0;
  }
  if (argc == 2 && arg == "--version") {
    std::printf("dorvex %s\n", kDorvexVersion);
    return 0;
  }
  // Reached by unknown arguments and by more than one argument, even when the first is --help or
  // --version.
  std::fprintf(stderr, "usage: dorvex [--help | --version] (the run takes no arguments)\n");
  return 2;
}

}  // namespace dorvex
