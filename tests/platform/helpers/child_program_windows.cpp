// A child program for the tests of the Windows child runner:
//   child_program sleep PIDFILE              writes its process id to PIDFILE, then sleeps a minute
//   child_program parent PIDFILE             runs "child_program sleep PIDFILE" as the run does, unbounded
//   child_program write FOLDER NAME BYTES stay|end
//                                            writes BYTES bytes to FOLDER\NAME, then ends, or sleeps a
//                                            minute with the file still open
//   child_program args FILE ...              writes its arguments as the program reads them, UTF-8,
//                                            one a line, to FILE
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/child_runner_windows.h"
#include "platform/program_arguments.h"
#include "platform/win32_text.h"

namespace {

constexpr DWORD kMinute = 60 * 1000;

std::wstring OwnPath() {
  std::wstring buffer(32768, L'\0');
  buffer.resize(GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size())));
  return buffer;
}

/// The id appears whole or not at all: written beside, then renamed.
int WriteOwnId(const std::wstring& pidfile) {
  std::wstring temp = pidfile + L".part";
  HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 3;
  std::string id = std::to_string(GetCurrentProcessId());
  DWORD written = 0;
  bool ok = WriteFile(file, id.data(), static_cast<DWORD>(id.size()), &written, nullptr) && written == id.size();
  CloseHandle(file);
  if (!ok || !MoveFileExW(temp.c_str(), pidfile.c_str(), MOVEFILE_REPLACE_EXISTING)) return 3;
  return 0;
}

int Write(const std::wstring& path, unsigned long long bytes, bool stay) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return 3;
  std::vector<char> chunk(64 * 1024, 'x');
  while (bytes > 0) {
    DWORD part = static_cast<DWORD>(bytes < chunk.size() ? bytes : chunk.size());
    DWORD written = 0;
    if (!WriteFile(file, chunk.data(), part, &written, nullptr) || written != part) return 3;
    bytes -= part;
  }
  if (stay) Sleep(kMinute);
  CloseHandle(file);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> utf8 = dorvex::ProgramArguments(argc, argv);
  std::vector<std::wstring> args;
  for (size_t i = 1; i < utf8.size(); ++i) args.push_back(dorvex::WideFromUtf8(utf8[i]));
  if (args.size() == 2 && args[0] == L"sleep") {
    if (int err = WriteOwnId(args[1])) return err;
    Sleep(kMinute);
    return 0;
  }
  if (args.size() == 2 && args[0] == L"parent") {
    dorvex::WindowsChildRunner children;
    return children.Run(dorvex::Utf8FromWide(OwnPath()), {"sleep", utf8[2]}, nullptr);
  }
  if (args.size() == 5 && args[0] == L"write") {
    return Write(args[1] + L"\\" + args[2], std::wcstoull(args[3].c_str(), nullptr, 10), args[4] == L"stay");
  }
  if (args.size() >= 2 && args[0] == L"args") {
    std::string text;
    for (size_t i = 3; i < utf8.size(); ++i) text += utf8[i] + "\n";
    HANDLE file = CreateFileW(args[1].c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 3;
    DWORD written = 0;
    bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
    CloseHandle(file);
    return ok ? 0 : 3;
  }
  return 2;
}
