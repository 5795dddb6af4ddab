#pragma once

#include <string>
#include <vector>

namespace dorvex {

/// The program's arguments as UTF-8, the program's name first. On Linux they are `argv` as
/// it is; on Windows they are read from the UTF-16 command line, so that a name in any script
/// arrives whole whatever the system's code page.
std::vector<std::string> ProgramArguments(int argc, char** argv);

/// Pointers into `args` for code that takes argc/argv; they live as long as `args`.
std::vector<char*> ArgumentPointers(std::vector<std::string>& args);

}  // namespace dorvex
