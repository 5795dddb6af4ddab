/*
 * Runs a program on Windows with standard input from NUL and its output and errors written to two
 * files in a scratch directory, which are read back once it ends. The command line comes from
 * WindowsCommandLine. The environment is this process's environment plus the extra entries, and an
 * extra entry replaces any entry with the same name. A faked time is passed as DORVEX_TEST_CLOCK,
 * not through libfaketime. A time limit above zero ends the child with exit code 124.
 */
#include <windows.h>

#include <string>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "platform/child_runner_windows.h"
#include "platform/win32_text.h"

namespace dorvex::testing {

namespace {

/// A file for the child's output, inherited by it.
HANDLE InheritedFile(const std::string& path, bool write) {
  // The handle is marked inheritable, so CreateProcessW, called with bInheritHandles TRUE, passes
  // it to the child as a standard handle.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  // A write handle uses CREATE_ALWAYS, which empties an old file. A read handle uses
  // OPEN_EXISTING, which is how NUL is opened.
  return CreateFileW(WideFromUtf8(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                     write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args, const RunOptions& options) {
  ScratchDir capture;
  std::string out_path = capture / "stdout";
  std::string err_path = capture / "stderr";

  std::wstring path = WideFromUtf8(program);
  std::vector<std::wstring> wide_args;
  for (const std::string& arg : args) wide_args.push_back(WideFromUtf8(arg));
  std::wstring line = WindowsCommandLine(path, wide_args);

  // The environment block: this process's, then the extra entries; the run's date (Wine takes
  // no faked time) through the test build's clock.
  std::vector<std::string> extra = options.env;
  if (!options.fake_time.empty()) extra.push_back("DORVEX_TEST_CLOCK=" + options.fake_time);
  std::wstring block;
  wchar_t* current = GetEnvironmentStringsW();
  // The block is a series of NUL-terminated strings that ends with an empty one, so each step
  // moves past the entry and its terminator.
  for (const wchar_t* e = current; *e != L'\0'; e += wcslen(e) + 1) {
    std::wstring entry = e;
    bool replaced = false;
    for (const std::string& x : extra) {
      // The name keeps its '=', so for "TZ=UTC" the prefix "TZ=" is compared without regard to
      // case, and a longer name such as "TZX=" does not match.
      std::wstring name = WideFromUtf8(x.substr(0, x.find('=') + 1));
      if (_wcsnicmp(entry.c_str(), name.c_str(), name.size()) == 0) replaced = true;
    }
    // A matching entry is dropped here, so the value given in the extra entry is the only one the
    // child sees.
    if (!replaced) block += entry + L'\0';
  }
  FreeEnvironmentStringsW(current);
  for (const std::string& x : extra) block += WideFromUtf8(x) + L'\0';
  // The last NUL ends the whole block after the final entry's own terminator.
  block += L'\0';

  HANDLE out = InheritedFile(out_path, true);
  HANDLE err = InheritedFile(err_path, true);
  HANDLE in = InheritedFile("NUL", false);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  std::wstring cwd = WideFromUtf8(options.cwd);
  RunResult result;
  // CREATE_UNICODE_ENVIRONMENT is needed because the block is wide. The command line is passed as
  // writable data.
  BOOL started = CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                                block.data(), cwd.empty() ? nullptr : cwd.c_str(), &startup, &process);
  // The parent closes its copies whether or not the start succeeded; a started child holds its own
  // inherited handles.
  CloseHandle(out);
  CloseHandle(err);
  CloseHandle(in);
  // When the start fails, the result keeps exit code -1 and empty output.
  if (!started) return result;
  CloseHandle(process.hThread);
  // The limit is in milliseconds, e.g. 30 s gives 30000; zero or less waits without end.
  DWORD limit = options.time_limit_seconds > 0 ? static_cast<DWORD>(options.time_limit_seconds) * 1000 : INFINITE;
  DWORD code = 0;
  if (WaitForSingleObject(process.hProcess, limit) == WAIT_TIMEOUT) {
    // The second wait makes sure the process has ended before its exit code and output files are
    // read; a killed run reports 124.
    TerminateProcess(process.hProcess, 124);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  result.exit_code = static_cast<int>(code);
  result.out = ReadText(out_path);
  result.err = ReadText(err_path);
  return result;
}

RunResult RunDorvex(const std::vector<std::string>& args, const RunOptions& options) {
  return RunProgram(DORVEX_BINARY, args, options);
}

}  // namespace dorvex::testing
