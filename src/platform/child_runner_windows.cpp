#include "platform/child_runner_windows.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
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

namespace {

/// The exit codes a child ended by the run is given: what Windows calls the two causes.
constexpr UINT kEndedForTime = ERROR_TIMEOUT;
constexpr UINT kEndedForSize = ERROR_FILE_TOO_LARGE;

/// How often a running child's folders are looked at for a file past the bound.
constexpr DWORD kWatchEveryMs = 50;

}  // namespace

FileSizeWatch::FileSizeWatch(const std::vector<std::wstring>& args, uint64_t limit) : limit_(limit) {
  if (limit_ == 0) return;
  for (const std::wstring& arg : args) {
    if (arg.empty()) continue;
    DWORD attributes = GetFileAttributesW(arg.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    std::wstring folder = arg;
    if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    folders_.push_back(folder);
  }
  // Files already past the bound are not the child's doing, as long as they stay as they are.
  ForEachLargeFile([this](const std::wstring& path, uint64_t size) { before_[path] = size; });
}

bool FileSizeWatch::Passed() const {
  bool passed = false;
  ForEachLargeFile([&](const std::wstring& path, uint64_t size) {
    auto known = before_.find(path);
    if (known == before_.end() || known->second != size) passed = true;
  });
  return passed;
}

void FileSizeWatch::ForEachLargeFile(const std::function<void(const std::wstring&, uint64_t)>& visit) const {
  for (const std::wstring& folder : folders_) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) continue;
    do {
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      // A listing may show the size a file had when it was opened: the file's own record has
      // what has been written so far.
      std::wstring path = folder + found.cFileName;
      WIN32_FILE_ATTRIBUTE_DATA data;
      uint64_t size = (uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow;
      if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
        size = (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
      }
      if (size > limit_) visit(path, size);
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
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

  // The child runs in a job of its own that ends with its handle: when the run ends, however
  // it ends (Ctrl+C, Ctrl+Break, the window closed, killed), Windows closes the handle and
  // ends the child with everything it started. The handle is not inherited, so no child
  // keeps its own job alive.
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job != nullptr) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
    info.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &info, sizeof info)) {
      CloseHandle(job);
      job = nullptr;
    }
  }
  // The files the child may write are looked at from before it starts.
  FileSizeWatch watch(wide_args, limits_.file_size);

  // Lines already written go out before the child's own.
  std::fflush(stdout);
  std::fflush(stderr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ChildOutputPipe output(limits_.output);
  output.Attach(&startup);
  PROCESS_INFORMATION process{};
  // Started held, so that it is in the job before it runs a single instruction.
  bool started = CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr,
                                &startup, &process);
  DWORD error = started ? 0 : GetLastError();
  output.Started();
  if (!started) {
    if (job != nullptr) CloseHandle(job);
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return kDosFileNotFound;
    if (error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY) return kDosNotEnoughMemory;
    return kDosAccessDenied;
  }
  // A run that is itself in a job that forbids nested ones still bounds the child, though only
  // the child itself and not what it starts.
  if (job != nullptr && !AssignProcessToJobObject(job, process.hProcess)) {
    CloseHandle(job);
    job = nullptr;
  }
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);

  auto end_child = [&](UINT code) {
    if (job == nullptr || !TerminateJobObject(job, code)) TerminateProcess(process.hProcess, code);
    WaitForSingleObject(process.hProcess, INFINITE);
  };
  using Clock = std::chrono::steady_clock;
  const bool timed = limits_.time.count() > 0;
  const Clock::time_point deadline = Clock::now() + limits_.time;
  bool timed_out = false;
  bool too_large = false;
  while (true) {
    DWORD wait_ms = watch.Active() ? kWatchEveryMs : INFINITE;
    if (timed) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      wait_ms = static_cast<DWORD>(std::clamp<long long>(left, 0, wait_ms == INFINITE ? 1000 : wait_ms));
    }
    if (WaitForSingleObject(process.hProcess, wait_ms) != WAIT_TIMEOUT) break;
    if (watch.Passed()) {
      too_large = true;
      end_child(kEndedForSize);
      break;
    }
    if (timed && Clock::now() >= deadline) {
      timed_out = true;
      end_child(kEndedForTime);
      break;
    }
  }
  // A file may have passed the bound after the last look, just before the child ended.
  if (!too_large && !timed_out && watch.Passed()) too_large = true;
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  // Whatever the child started and left running goes with the job.
  if (job != nullptr) CloseHandle(job);
  if (exit != nullptr) {
    *exit = ChildExit{};
    // Windows has no signals: a child ended by the run shows it here, with the exit code it
    // was given.
    exit->exited = !timed_out && !too_large;
    exit->code = static_cast<int>(code);
    exit->timed_out = timed_out;
    exit->too_large = too_large;
    exit->output = output.Collect();
  }
  return kDosOk;
}

}  // namespace dorvex
