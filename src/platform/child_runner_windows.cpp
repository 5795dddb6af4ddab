#include "platform/child_runner_windows.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <cwchar>

#include "platform/child_output_windows.h"
#include "platform/dos_error.h"
#include "platform/win32_text.h"

namespace dorvex {

namespace {

// .BAT is left out: a batch file runs only through cmd.exe, which a child never does.
constexpr std::array<const wchar_t*, 2> kExtensions = {L".exe", L".com"};

bool HasExtension(const std::wstring& program) {
  std::wstring::size_type dot = program.find_last_of(L'.');
  std::wstring::size_type slash = program.find_last_of(L"/\\");
  return dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
}

std::wstring DirectoryOfExecutable() {
  std::wstring buffer(32768, L'\0');
  DWORD size = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  if (size == 0 || size >= buffer.size()) return L"";
  buffer.resize(size);
  std::wstring::size_type slash = buffer.find_last_of(L"/\\");
  return slash == std::wstring::npos ? L"" : buffer.substr(0, slash);
}

std::vector<std::wstring> SearchDirectories() {
  std::vector<std::wstring> dirs;
  if (std::wstring own = DirectoryOfExecutable(); !own.empty()) dirs.push_back(own);
  const wchar_t* path = _wgetenv(L"PATH");
  std::wstring rest = path != nullptr ? path : L"";
  std::wstring::size_type start = 0;
  while (start <= rest.size()) {
    std::wstring::size_type semicolon = rest.find(L';', start);
    std::wstring dir = rest.substr(start, semicolon == std::wstring::npos ? std::wstring::npos : semicolon - start);
    if (!dir.empty()) dirs.push_back(dir);
    if (semicolon == std::wstring::npos) break;
    start = semicolon + 1;
  }
  return dirs;
}

/// 0 when `path` is a file that exists; 5 when it is a directory; 2 when there is none.
int FileAt(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return kDosFileNotFound;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? kDosAccessDenied : kDosOk;
}

}  // namespace

int FindWindowsProgram(const std::wstring& program, std::wstring* found) {
  std::vector<std::wstring> names;
  if (HasExtension(program)) names.push_back(program);
  for (const wchar_t* ext : kExtensions) names.push_back(program + ext);
  if (program.find_first_of(L"/\\:") != std::wstring::npos) {
    int result = kDosFileNotFound;
    for (const std::wstring& name : names) {
      int status = FileAt(name);
      if (status == kDosOk) {
        *found = name;
        return kDosOk;
      }
      if (status == kDosAccessDenied) result = status;
    }
    return result;
  }
  int result = kDosFileNotFound;
  for (const std::wstring& dir : SearchDirectories()) {
    for (const std::wstring& name : names) {
      std::wstring candidate = dir + (dir.back() == L'\\' || dir.back() == L'/' ? L"" : L"\\") + name;
      int status = FileAt(candidate);
      if (status == kDosOk) {
        *found = candidate;
        return kDosOk;
      }
      if (status == kDosAccessDenied) result = status;
    }
  }
  return result;
}

std::wstring QuoteWindowsArgument(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') {
      quoted.append(backslashes * 2 + 1, L'\\');
    } else {
      quoted.append(backslashes, L'\\');
    }
    backslashes = 0;
    quoted += c;
  }
  // Backslashes before the closing quote are doubled, so that it stays a quote.
  quoted.append(backslashes * 2, L'\\');
  quoted += L'"';
  return quoted;
}

std::wstring WindowsCommandLine(const std::wstring& program, const std::vector<std::wstring>& args) {
  std::wstring line = QuoteWindowsArgument(program);
  for (const std::wstring& arg : args) line += L" " + QuoteWindowsArgument(arg);
  return line;
}

int WindowsChildRunner::Run(const std::string& program, const std::vector<std::string>& args, ChildExit* exit) {
  auto known = found_.find(program);
  if (known == found_.end()) {
    std::wstring found;
    int status = FindWindowsProgram(WideFromUtf8(program), &found);
    known = found_.emplace(program, std::make_pair(status, Utf8FromWide(found))).first;
  }
  if (int err = known->second.first) return err;
  std::wstring path = WideFromUtf8(known->second.second);

  std::vector<std::wstring> wide_args;
  for (const std::string& arg : args) wide_args.push_back(WideFromUtf8(arg));
  std::wstring line = WindowsCommandLine(path, wide_args);

  // Lines already written go out before the child's own.
  std::fflush(stdout);
  std::fflush(stderr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ChildOutputPipe output(limits_.output);
  output.Attach(&startup);
  PROCESS_INFORMATION process{};
  bool started = CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  DWORD error = started ? 0 : GetLastError();
  output.Started();
  if (!started) {
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return kDosFileNotFound;
    if (error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY) return kDosNotEnoughMemory;
    return kDosAccessDenied;
  }
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  // Windows has no signals: a child that was ended from outside shows it in its exit code.
  if (exit != nullptr) {
    *exit = ChildExit{};
    exit->code = static_cast<int>(code);
    exit->output = output.Collect();
  }
  return kDosOk;
}

}  // namespace dorvex
