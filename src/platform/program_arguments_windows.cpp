#include <windows.h>
#include <shellapi.h>

#include "platform/program_arguments.h"
#include "platform/win32_text.h"

namespace dorvex {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // Only when Windows cannot split the line: what the C runtime made of it, in the code page.
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> args;
  for (int i = 0; i < count; ++i) args.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return args;
}

}  // namespace dorvex
