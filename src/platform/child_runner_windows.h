#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/child_runner.h"

namespace dorvex {

/// Child programs as Windows processes, started by CreateProcessW straight from the argument
/// list (never through cmd.exe): looked up in the folder of the running executable, then
/// along PATH; its standard output and error read back through a pipe (standard input NUL);
/// the run waits. A program name is
/// looked up once.
class WindowsChildRunner : public ChildRunner {
 public:
  /// The bounds are kept for the day the Windows side applies them (a job object); today a
  /// child there runs unbounded.
  explicit WindowsChildRunner(ChildLimits limits = {}) : limits_(limits) {}
  int Run(const std::string& program, const std::vector<std::string>& args, ChildExit* exit) override;

 private:
  ChildLimits limits_;
  std::map<std::string, std::pair<int, std::string>> found_;
};

/// Finds a program as Run does (a path as given, else beside the running executable, then
/// along PATH, ".exe" or ".com" added when the name has no extension); 0 and its path, 2
/// when there is none, 5 when only a folder of that name is found.
int FindWindowsProgram(const std::wstring& program, std::wstring* path);

/// One argument quoted so that CommandLineToArgvW (and the C runtime) read it back as it is:
/// blanks and tabs inside quotes, a quote as \", and backslashes doubled only before a quote.
std::wstring QuoteWindowsArgument(const std::wstring& arg);

/// The full command line for a program and its arguments.
std::wstring WindowsCommandLine(const std::wstring& program, const std::vector<std::wstring>& args);

}  // namespace dorvex
