/*
 * Builds a null-ended argv-style array over the argument strings.
 */
#include "platform/program_arguments.h"

namespace dorvex {

std::vector<char*> ArgumentPointers(std::vector<std::string>& args) {
  std::vector<char*> pointers;
  // `data()` gives writable pointers; they stay valid only while `args` is not changed.
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace dorvex
