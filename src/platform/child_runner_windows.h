#pragma once

#include <cstdint>
#include <functional>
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
///
/// Each child runs in a job object that ends it, with everything it started, when the run
/// ends however it ends. Past its time bound the job is ended (exit code ERROR_TIMEOUT). A
/// job cannot bound the size of a file: the folders named among the child's arguments (where
/// unzip is told to write) are looked at while it runs, and the job is ended (exit code
/// ERROR_FILE_TOO_LARGE) as soon as a file there has passed the bound; a file that passes it
/// just before the child ends is reported as well.
class WindowsChildRunner : public ChildRunner {
 public:
  explicit WindowsChildRunner(ChildLimits limits = {}) : limits_(limits) {}
  int Run(const std::string& program, const std::vector<std::string>& args, ChildExit* exit) override;

 private:
  ChildLimits limits_;
  std::map<std::string, std::pair<int, std::string>> found_;
};

/// The files in the folders named among a child's arguments that pass a size bound, other
/// than those that were already that large, unchanged, when the watch began.
class FileSizeWatch {
 public:
  /// No folders are watched when `limit` is 0.
  FileSizeWatch(const std::vector<std::wstring>& args, uint64_t limit);
  bool Active() const { return !folders_.empty(); }
  /// True when a file has passed the bound since the watch began.
  bool Passed() const;

 private:
  void ForEachLargeFile(const std::function<void(const std::wstring&, uint64_t)>& visit) const;

  uint64_t limit_;
  std::vector<std::wstring> folders_;
  std::map<std::wstring, uint64_t> before_;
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
