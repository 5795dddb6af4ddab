#pragma once

#include <optional>

namespace dorvex {

/// Handles the command line. The run itself takes no arguments: --help and --version print
/// and give exit code 0, anything else prints a usage line on standard error and gives 2;
/// in those cases no file is touched. Empty when the run is to go ahead.
std::optional<int> HandleArguments(int argc, char** argv);

}  // namespace dorvex
