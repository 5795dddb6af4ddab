#include "platform/files/file_system_windows.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <random>
#include <vector>

#include "platform/files/dos_name.h"
#include "platform/halt.h"
#include "platform/win32_text.h"

namespace dorvex {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Windows counts file times in 100 ns steps from 1601; the program in seconds from 1970.
constexpr int64_t kEpochDifference = 11644473600LL;

std::wstring Wide(const std::string& path) { return WideFromUtf8(path); }

std::string FoldCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

std::string ParentOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of("/\\");
  if (slash == std::string::npos) {
    // "C:NAME" lies in drive C's current directory.
    return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
  }
  if (slash == 0 || (slash == 2 && path[1] == ':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

std::string Joined(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/' || dir.back() == '\\' || dir.back() == ':') return dir + name;
  return dir + "\\" + name;
}

// Temporary files are named ".dorvex-" + six letters or digits + ".tmp".
constexpr char kTempPrefix[] = ".dorvex-";
constexpr char kTempSuffix[] = ".tmp";
constexpr size_t kTempRandom = 6;

bool IsTempName(const std::string& name) {
  const size_t prefix = sizeof kTempPrefix - 1, suffix = sizeof kTempSuffix - 1;
  if (name.size() != prefix + kTempRandom + suffix) return false;
  if (name.compare(0, prefix, kTempPrefix) != 0 || name.compare(prefix + kTempRandom, suffix, kTempSuffix) != 0) {
    return false;
  }
  return std::all_of(name.begin() + prefix, name.begin() + prefix + kTempRandom,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// The temporary files this process has open. A console control event (Ctrl+C, Ctrl+Break,
// the window closed) runs its handler on a thread of its own; it marks them for deletion,
// which happens as the process ends and closes them.
std::mutex g_temps_mutex;
std::vector<std::wstring> g_open_temps;

void RemoveOpenTemps() {
  std::lock_guard<std::mutex> hold(g_temps_mutex);
  for (const std::wstring& path : g_open_temps) DeleteFileW(path.c_str());
  g_open_temps.clear();
}

void RegisterTemp(const std::string& path) {
  static std::once_flag once;
  std::call_once(once, [] { AddExitProc(RemoveOpenTemps); });
  std::lock_guard<std::mutex> hold(g_temps_mutex);
  g_open_temps.push_back(Wide(path));
}

void ForgetTemp(const std::string& path) {
  std::wstring wide = Wide(path);
  std::lock_guard<std::mutex> hold(g_temps_mutex);
  g_open_temps.erase(std::remove(g_open_temps.begin(), g_open_temps.end(), wide), g_open_temps.end());
}

/// The attributes of a path, or INVALID_FILE_ATTRIBUTES with the error in `*error`.
DWORD Attributes(const std::string& host, DWORD* error) {
  DWORD attributes = GetFileAttributesW(Wide(host).c_str());
  *error = attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : 0;
  return attributes;
}

/// 0 when an existing entry may be written or replaced, else 5: a directory, or a file with
/// the read-only attribute.
int CheckWritable(const std::string& host) {
  DWORD error = 0;
  DWORD attributes = Attributes(host, &error);
  if (attributes == INVALID_FILE_ATTRIBUTES) return kDosOk;
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return kDosAccessDenied;
  return kDosOk;
}

/// The path with its last part spelled as the entry on the disk is; as given when none is.
std::string SpelledOnDisk(const std::string& host) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Wide(host).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return host;
  FindClose(search);
  bool bare = host.find_first_of("/\\") == std::string::npos && !(host.size() >= 2 && host[1] == ':');
  return Joined(bare ? "" : ParentOf(host), Utf8FromWide(found.cFileName));
}

std::string RandomLetters() {
  static std::mt19937 generator(static_cast<unsigned>(GetTickCount64() ^ GetCurrentProcessId()));
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string letters;
  for (size_t i = 0; i < kTempRandom; ++i) letters += kLetters[generator() % (sizeof kLetters - 1)];
  return letters;
}

}  // namespace

WindowsFileSystem::WindowsFileSystem(DriveMapping drives) : drives_(std::move(drives)) {}

WindowsFileSystem::OpenFile* WindowsFileSystem::Find(FileHandle file) {
  auto found = files_.find(file);
  return found == files_.end() ? nullptr : &found->second;
}

FileHandle WindowsFileSystem::Add(HANDLE handle, const std::string& path, bool temp) {
  FileHandle file = next_++;
  files_[file] = OpenFile{handle, path, temp};
  return file;
}

std::string WindowsFileSystem::HostPath(const std::string& name) {
  if (drives_.drives.empty()) return name.empty() ? "." : name;
  wchar_t buffer[MAX_PATH * 4];
  DWORD size = GetCurrentDirectoryW(MAX_PATH * 4, buffer);
  std::string cwd = size > 0 && size < MAX_PATH * 4 ? Utf8FromWide(std::wstring_view(buffer, size)) : "";
  std::replace(cwd.begin(), cwd.end(), '\\', '/');
  std::optional<std::string> mapped = MapDosName(name, drives_, cwd);
  if (!mapped) return "";
  // Below a mapped drive names keep the spelling of the entries there, as on Linux.
  DirectoryLister list = [](const std::string& dir) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(Joined(dir, "*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      std::string entry = Utf8FromWide(found.cFileName);
      if (entry != "." && entry != "..") names.push_back(entry);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  };
  // An entry "of that exact name": Windows finds one in any letter case, so the spelling it
  // has on disk decides.
  return ResolveLetterCase(*mapped, list, [](const std::string& path) {
    DWORD error = 0;
    if (Attributes(path, &error) == INVALID_FILE_ATTRIBUTES) return false;
    std::string leaf = path.substr(path.find_last_of("/\\") + 1);
    if (leaf.find(':') != std::string::npos) return true;  // a drive itself
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return true;
    FindClose(search);
    return Utf8FromWide(found.cFileName) == leaf;
  });
}

std::string WindowsFileSystem::PathForCreate(const std::string& name) {
  std::string host = HostPath(name);
  if (host.empty()) return host;
  DWORD error = 0;
  if (Attributes(host, &error) != INVALID_FILE_ATTRIBUTES) return host;
  auto erased = erased_.find(FoldCase(host));
  return erased != erased_.end() ? erased->second : host;
}

int WindowsFileSystem::GetAttributes(const std::string& name) {
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  DWORD error = 0;
  if (Attributes(host, &error) == INVALID_FILE_ATTRIBUTES) return DosErrorFromWin32(error, DosOperation::kOpen);
  return kDosOk;
}

int WindowsFileSystem::GetLinkAttributes(const std::string& name, bool* plain) {
  *plain = false;
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  // The entry itself, a link not followed: a plain file is a disk file with no other name.
  HANDLE handle = CreateFileW(Wide(host).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return DosErrorFromWin32(GetLastError(), DosOperation::kOpen);
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(handle, &info)) {
    *plain = !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) &&
             info.nNumberOfLinks <= 1 && GetFileType(handle) == FILE_TYPE_DISK;
  }
  CloseHandle(handle);
  return kDosOk;
}

int WindowsFileSystem::GetFollowedAttributes(const std::string& name, bool* regular) {
  *regular = false;
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  DWORD error = 0;
  DWORD attributes = Attributes(host, &error);
  if (attributes == INVALID_FILE_ATTRIBUTES) return DosErrorFromWin32(error, DosOperation::kOpen);
  *regular = !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
  return kDosOk;
}

int WindowsFileSystem::CheckErase(const std::string& name) {
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  DWORD error = 0;
  DWORD attributes = Attributes(host, &error);
  if (attributes == INVALID_FILE_ATTRIBUTES) return DosErrorFromWin32(error, DosOperation::kOpen);
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return kDosAccessDenied;
  if ((attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return kDosAccessDenied;
  return kDosOk;
}

int WindowsFileSystem::Open(const std::string& name, OpenMode mode, FileHandle* file) {
  *file = kNoFile;
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  if (mode == OpenMode::kReadWrite) {
    if (int err = CheckWritable(host)) return err;
  }
  DWORD access = mode == OpenMode::kReadWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  DWORD flags = FILE_ATTRIBUTE_NORMAL;
  // Not through a link: the entry itself is opened, and then refused.
  if (mode == OpenMode::kReadRegular) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
  HANDLE handle = CreateFileW(Wide(host).c_str(), access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return DosErrorFromWin32(GetLastError(), DosOperation::kOpen);
  BY_HANDLE_FILE_INFORMATION info{};
  // Only a disk file in every mode; where a plain file is asked for, no link and no second name.
  bool refused = GetFileInformationByHandle(handle, &info) == 0 ||
                 (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || GetFileType(handle) != FILE_TYPE_DISK ||
                 (mode == OpenMode::kReadRegular &&
                  ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || info.nNumberOfLinks > 1));
  if (refused) {
    CloseHandle(handle);
    return kDosAccessDenied;
  }
  *file = Add(handle, host, false);
  return kDosOk;
}

int WindowsFileSystem::Create(const std::string& name, FileHandle* file) {
  *file = kNoFile;
  std::string host = PathForCreate(name);
  if (host.empty()) return kDosInvalidDrive;
  if (int err = CheckWritable(host)) return err;
  HANDLE handle = CreateFileW(Wide(host).c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return DosErrorFromWin32(GetLastError(), DosOperation::kOpen);
  *file = Add(handle, host, false);
  return kDosOk;
}

int WindowsFileSystem::Read(FileHandle file, void* buffer, size_t size, size_t* got) {
  *got = 0;
  OpenFile* open = Find(file);
  if (open == nullptr) return kDosInvalidHandle;
  char* out = static_cast<char*>(buffer);
  while (*got < size) {
    DWORD piece = static_cast<DWORD>(std::min<size_t>(size - *got, 1u << 30));
    DWORD n = 0;
    if (!ReadFile(open->handle, out + *got, piece, &n, nullptr)) {
      DWORD error = GetLastError();
      if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE) break;
      return DosErrorFromWin32(error, DosOperation::kRead);
    }
    if (n == 0) break;
    *got += n;
  }
  return kDosOk;
}

int WindowsFileSystem::Write(FileHandle file, const void* data, size_t size) {
  OpenFile* open = Find(file);
  if (open == nullptr) return kDosInvalidHandle;
  const char* in = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    DWORD piece = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
    DWORD n = 0;
    if (!WriteFile(open->handle, in + done, piece, &n, nullptr)) {
      return DosErrorFromWin32(GetLastError(), DosOperation::kWrite);
    }
    if (n == 0) return kDosWriteFault;
    done += n;
  }
  return kDosOk;
}

int WindowsFileSystem::Seek(FileHandle file, uint64_t offset) {
  OpenFile* open = Find(file);
  if (open == nullptr) return kDosInvalidHandle;
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(open->handle, to, nullptr, FILE_BEGIN)) {
    return DosErrorFromWin32(GetLastError(), DosOperation::kRead);
  }
  return kDosOk;
}

int WindowsFileSystem::Size(FileHandle file, uint64_t* size) {
  OpenFile* open = Find(file);
  if (open == nullptr) return kDosInvalidHandle;
  LARGE_INTEGER got;
  if (!GetFileSizeEx(open->handle, &got)) return DosErrorFromWin32(GetLastError(), DosOperation::kRead);
  *size = static_cast<uint64_t>(got.QuadPart);
  return kDosOk;
}

int WindowsFileSystem::CopyRange(FileHandle in, FileHandle out, uint64_t size, uint64_t* copied) {
  (void)in;
  (void)out;
  (void)size;
  // Windows has no copy between two open files inside the kernel: the caller reads and writes.
  *copied = 0;
  return kDosInvalidFunction;
}

int WindowsFileSystem::Sync(FileHandle file) {
  OpenFile* open = Find(file);
  if (open == nullptr) return kDosInvalidHandle;
  if (!FlushFileBuffers(open->handle)) return DosErrorFromWin32(GetLastError(), DosOperation::kWrite);
  return kDosOk;
}

int WindowsFileSystem::Close(FileHandle file) {
  OpenFile* open = Find(file);
  if (open == nullptr) return kDosInvalidHandle;
  HANDLE handle = open->handle;
  files_.erase(file);
  if (!CloseHandle(handle)) return DosErrorFromWin32(GetLastError(), DosOperation::kWrite);
  return kDosOk;
}

int WindowsFileSystem::GetTime(FileHandle file, FileTime* time) {
  OpenFile* open = Find(file);
  if (open == nullptr) return kDosInvalidHandle;
  FILETIME written;
  if (!GetFileTime(open->handle, nullptr, nullptr, &written)) {
    return DosErrorFromWin32(GetLastError(), DosOperation::kRead);
  }
  int64_t ticks = (static_cast<int64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
  time->seconds = ticks / 10000000 - kEpochDifference;
  time->nanoseconds = (ticks % 10000000) * 100;
  return kDosOk;
}

int WindowsFileSystem::SetTime(FileHandle file, FileTime time) {
  OpenFile* open = Find(file);
  if (open == nullptr) return kDosInvalidHandle;
  int64_t ticks = (time.seconds + kEpochDifference) * 10000000 + time.nanoseconds / 100;
  FILETIME written;
  written.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFF);
  written.dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(ticks) >> 32);
  if (!SetFileTime(open->handle, nullptr, nullptr, &written)) {
    return DosErrorFromWin32(GetLastError(), DosOperation::kWrite);
  }
  return kDosOk;
}

int WindowsFileSystem::Erase(const std::string& name) {
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  if (int err = CheckErase(name)) return err;
  // The spelling the file has on the disk, for a file created again under this name.
  std::string spelled = SpelledOnDisk(host);
  if (!DeleteFileW(Wide(host).c_str())) return DosErrorFromWin32(GetLastError(), DosOperation::kOpen);
  erased_[FoldCase(host)] = spelled;
  return kDosOk;
}

int WindowsFileSystem::CreateTemp(const std::string& name, FileHandle* file) {
  *file = kNoFile;
  std::string host = PathForCreate(name);
  if (host.empty()) return kDosInvalidDrive;
  if (int err = CheckWritable(host)) return err;
  std::string dir = ParentOf(host);
  if (host.find_first_of("/\\") == std::string::npos && !(host.size() >= 2 && host[1] == ':')) dir = "";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = Joined(dir, kTempPrefix + RandomLetters() + kTempSuffix);
    // Shared for deletion, so that it can be renamed while open and marked for removal by a
    // console control handler; a clean-up of leftovers opens it without sharing and so never
    // takes the file of a live writer.
    HANDLE handle = CreateFileW(Wide(temp).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      return DosErrorFromWin32(error, DosOperation::kOpen);
    }
    RegisterTemp(temp);
    *file = Add(handle, temp, true);
    return kDosOk;
  }
  return kDosAccessDenied;
}

int WindowsFileSystem::CommitTemp(FileHandle file, const std::string& name) {
  OpenFile* open = Find(file);
  if (open == nullptr) return kDosInvalidHandle;
  OpenFile temp = *open;
  files_.erase(file);
  int err = kDosOk;
  if (!FlushFileBuffers(temp.handle)) err = DosErrorFromWin32(GetLastError(), DosOperation::kWrite);
  std::string host = PathForCreate(name);
  if (err == kDosOk && host.empty()) err = kDosInvalidDrive;
  if (err == kDosOk) err = CheckWritable(host);
  // A replaced file keeps the spelling it had.
  if (err == kDosOk) host = SpelledOnDisk(host);
  // Renamed while still open, so that no clean-up of leftovers takes it for one.
  if (err == kDosOk &&
      !MoveFileExW(Wide(temp.path).c_str(), Wide(host).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    err = DosErrorFromWin32(GetLastError(), DosOperation::kOpen);
  }
  CloseHandle(temp.handle);
  if (err != kDosOk) DeleteFileW(Wide(temp.path).c_str());
  ForgetTemp(temp.path);
  return err;
}

void WindowsFileSystem::DiscardTemp(FileHandle file) {
  OpenFile* open = Find(file);
  if (open == nullptr) return;
  OpenFile temp = *open;
  files_.erase(file);
  CloseHandle(temp.handle);
  DeleteFileW(Wide(temp.path).c_str());
  ForgetTemp(temp.path);
}

int WindowsFileSystem::RemoveLeftoverTemps(const std::string& dir) {
  std::string host = dir.empty() ? "" : HostPath(dir);
  if (!dir.empty() && host.empty()) return 0;
  int removed = 0;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Wide(Joined(host, std::string(kTempPrefix) + "*" + kTempSuffix)).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do {
    std::string entry = Utf8FromWide(found.cFileName);
    if (!IsTempName(entry) || (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
      continue;
    }
    // Opened without sharing: a live writer holds it open, and then this fails. Deleted as
    // the handle closes.
    HANDLE handle = CreateFileW(Wide(Joined(host, entry)).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) continue;
    CloseHandle(handle);
    ++removed;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return removed;
}

namespace {

// A private folder holds this file, open without sharing it for writing or removal for as long
// as its run lives: a folder whose lock file can be opened alone is one a killed run left.
constexpr wchar_t kFolderLock[] = L"\\.dorvex.lock";

bool IsPrivateFolderName(const std::string& name) {
  const size_t prefix = sizeof kTempPrefix - 1;
  return name.size() == prefix + kTempRandom && name.compare(0, prefix, kTempPrefix) == 0 &&
         std::all_of(name.begin() + prefix, name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

/// Removes the private folders in `host` whose runs are gone. A folder without a lock file is
/// left alone: its run may be about to make it.
void RemoveDeadPrivateFolders(const std::string& host) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Wide(Joined(host, std::string(kTempPrefix) + "*")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::string entry = Utf8FromWide(found.cFileName);
    if (!IsPrivateFolderName(entry) || !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      continue;
    }
    std::wstring folder = Wide(Joined(host, entry));
    HANDLE lock = CreateFileW((folder + kFolderLock).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (lock == INVALID_HANDLE_VALUE) continue;  // a live run holds it, or there is none yet
    CloseHandle(lock);
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(folder), ignored);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

// A folder of the run's own, for unzip to unpack into, locked by a file in it; what killed
// runs left in `dir` goes first.
int WindowsFileSystem::CreatePrivateFolder(const std::string& dir, std::string* name) {
  std::string host = dir.empty() ? "" : HostPath(dir);
  if (!dir.empty() && host.empty()) return kDosInvalidDrive;
  RemoveDeadPrivateFolders(host);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string leaf = kTempPrefix + RandomLetters();
    std::wstring folder = Wide(Joined(host, leaf));
    if (CreateDirectoryW(folder.c_str(), nullptr)) {
      // Not inherited: unzip never holds it.
      HANDLE lock = CreateFileW((folder + kFolderLock).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
      if (lock == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        RemoveDirectoryW(folder.c_str());
        return DosErrorFromWin32(error, DosOperation::kOpen);
      }
      *name = dir + leaf + "\\";
      folder_locks_[*name] = lock;
      return kDosOk;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) return DosErrorFromWin32(GetLastError(), DosOperation::kOpen);
  }
  return kDosAccessDenied;
}

void WindowsFileSystem::RemovePrivateFolder(const std::string& name) {
  if (auto lock = folder_locks_.find(name); lock != folder_locks_.end()) {
    CloseHandle(lock->second);
    folder_locks_.erase(lock);
  }
  std::string host = HostPath(name);
  if (host.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(Wide(host)), ignored);
}

void RemoveTempFilesAfterSignal() { RemoveOpenTemps(); }

}  // namespace dorvex
