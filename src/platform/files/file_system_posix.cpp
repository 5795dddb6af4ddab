#include "platform/files/file_system_posix.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/dos_error.h"
#include "platform/files/dos_name.h"
#include "platform/halt.h"

namespace dorvex {

namespace {

std::vector<std::string> ListDirectory(const std::string& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return names;
  while (dirent* entry = readdir(d)) {
    std::string n = entry->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  closedir(d);
  return names;
}

// A call interrupted this many times in a row counts as failed, so that it cannot go on for ever.
constexpr int kInterruptedTries = 100;

std::string FoldCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return s;
}

std::string ParentOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

/// An erased file's key: the directory it was in however that was written ("./BOARD",
/// "BOARD"), and its name in lower case.
std::string ErasedKey(const std::string& host) {
  std::string::size_type slash = host.find_last_of('/');
  return DirectoryListings::Key(ParentOf(host)) + '/' +
         FoldCase(slash == std::string::npos ? host : host.substr(slash + 1));
}

/// A file without any write permission bit has the DOS read-only attribute, which binds root
/// too.
bool IsReadOnly(const struct stat& st) { return (st.st_mode & 0222) == 0; }

/// A regular file with no other name: what it holds is only its own.
bool IsPlain(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_nlink == 1; }

std::string WorkingDirectory() {
  char* cwd = getcwd(nullptr, 0);
  std::string path = cwd != nullptr ? cwd : "";
  free(cwd);
  return path;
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
  for (size_t i = prefix; i < prefix + kTempRandom; ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (!std::isalnum(c)) return false;
  }
  return true;
}

// The temporary files this process has open, kept where a signal handler may read them: on
// every way out of the run (a fatal error, SIGTERM, SIGINT, SIGHUP) they are removed.
constexpr int kTempSlots = 16;
struct TempSlot {
  volatile sig_atomic_t used = 0;
  char path[4096] = {};
};
TempSlot g_temp_slots[kTempSlots];

// The private folders this process made, with the locked descriptor each is held by.
constexpr int kFolderSlots = 4;
struct FolderSlot {
  volatile sig_atomic_t fd = -1;
  char path[4096] = {};
};
FolderSlot g_folder_slots[kFolderSlots];

/// Empties a folder through its descriptor and removes it; only calls that are safe in a
/// signal handler (the entries are read with the system call itself).
void EmptyAndRemove(int fd, const char* path) {
  alignas(8) char buffer[4096];
  for (int rounds = 0; rounds < 1000; ++rounds) {
    lseek(fd, 0, SEEK_SET);
    long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
    if (n <= 0) break;
    bool removed = false;
    for (long at = 0; at < n;) {
      auto* entry = reinterpret_cast<struct dirent64*>(buffer + at);
      const char* name = entry->d_name;
      bool dot = name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
      if (!dot && unlinkat(fd, name, 0) == 0) removed = true;
      at += entry->d_reclen;
    }
    if (!removed) break;
  }
  rmdir(path);
}

void RemoveOpenTemps() {
  for (TempSlot& slot : g_temp_slots) {
    if (slot.used) {
      unlink(slot.path);
      slot.used = 0;
    }
  }
  for (FolderSlot& slot : g_folder_slots) {
    int fd = slot.fd;
    if (fd < 0) continue;
    slot.fd = -1;
    EmptyAndRemove(fd, slot.path);
    close(fd);
  }
}

// Private folders are named ".dorvex-" + six letters or digits.
bool IsPrivateFolderName(const std::string& name) {
  const size_t prefix = sizeof kTempPrefix - 1;
  if (name.size() != prefix + kTempRandom || name.compare(0, prefix, kTempPrefix) != 0) return false;
  for (size_t i = prefix; i < name.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

/// Temporary files and private folders go on every way out of the run.
void RemoveOnExit() {
  static std::once_flag once;
  std::call_once(once, [] { AddExitProc(RemoveOpenTemps); });
}

void RegisterTemp(const std::string& path) {
  RemoveOnExit();
  if (path.size() >= sizeof TempSlot{}.path) return;
  for (TempSlot& slot : g_temp_slots) {
    if (!slot.used) {
      std::memcpy(slot.path, path.c_str(), path.size() + 1);
      slot.used = 1;
      return;
    }
  }
}

void ForgetTemp(const std::string& path) {
  for (TempSlot& slot : g_temp_slots) {
    if (slot.used && path == slot.path) slot.used = 0;
  }
}

mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

PosixFileSystem::PosixFileSystem(DriveMapping drives)
    : drives_(std::move(drives)), listings_(&ListDirectory, [this](const std::string& path) {
        looked_up_path_ = path;
        looked_up_.found = lstat(path.c_str(), &looked_up_.st) == 0;
        looked_up_.error = looked_up_.found ? 0 : errno;
        return looked_up_.found;
      }) {}

PosixFileSystem::PathStatus PosixFileSystem::LinkStatus(const std::string& host) {
  PathStatus status;
  if (!host.empty() && host == looked_up_path_) {
    status = looked_up_;
  } else {
    status.found = lstat(host.c_str(), &status.st) == 0;
    status.error = status.found ? 0 : errno;
  }
  looked_up_path_.clear();
  return status;
}

PosixFileSystem::PathStatus PosixFileSystem::Status(const std::string& host) {
  // Only a link needs another question: a path that is missing or no link is the same
  // either way.
  PathStatus status = LinkStatus(host);
  if (status.found && S_ISLNK(status.st.st_mode)) {
    status.found = stat(host.c_str(), &status.st) == 0;
    status.error = status.found ? 0 : errno;
  }
  return status;
}

int PosixFileSystem::CheckWritable(const PathStatus& status) {
  if (!status.found) return kDosOk;
  if (S_ISDIR(status.st.st_mode) || IsReadOnly(status.st)) return kDosAccessDenied;
  return kDosOk;
}

std::pair<std::string, PosixFileSystem::PathStatus> PosixFileSystem::ReplacedFile(const std::string& host) {
  PathStatus status = LinkStatus(host);
  if (!status.found || !S_ISLNK(status.st.st_mode)) return {host, status};
  char* resolved = realpath(host.c_str(), nullptr);
  std::string target = resolved != nullptr ? resolved : host;
  free(resolved);
  return {target, Status(target)};
}

int PosixFileSystem::CheckErasable(const std::string& host) {
  PathStatus status = LinkStatus(host);
  if (!status.found) return DosErrorFromErrno(status.error, DosOperation::kOpen, host);
  if (S_ISDIR(status.st.st_mode)) return kDosAccessDenied;
  if (!S_ISLNK(status.st.st_mode) && IsReadOnly(status.st)) return kDosAccessDenied;
  return kDosOk;
}

std::string PosixFileSystem::HostPath(const std::string& name) {
  looked_up_path_.clear();
  std::optional<std::string> mapped = MapDosName(name, drives_, drives_.drives.empty() ? "" : WorkingDirectory());
  if (!mapped) return "";
  return ResolveLetterCase(
      *mapped, [this](const std::string& dir, const std::string& part) { return listings_.Match(dir, part); },
      [this](const std::string& path) { return listings_.Exists(path); });
}

void PosixFileSystem::Forget(const std::string& name) {
  std::string host = HostPath(name);
  if (!host.empty()) listings_.Forget(host);
}

std::string PosixFileSystem::PathForCreate(const std::string& name) {
  std::string host = HostPath(name);
  if (listings_.Exists(host)) return host;
  auto erased = erased_.find(ErasedKey(host));
  return erased != erased_.end() ? erased->second : host;
}

int PosixFileSystem::GetAttributes(const std::string& name) {
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  PathStatus status = Status(host);
  if (!status.found) return DosErrorFromErrno(status.error, DosOperation::kOpen, host);
  return kDosOk;
}

int PosixFileSystem::GetLinkAttributes(const std::string& name, bool* plain) {
  *plain = false;
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  PathStatus status = LinkStatus(host);
  if (!status.found) return DosErrorFromErrno(status.error, DosOperation::kOpen, host);
  *plain = IsPlain(status.st);
  return kDosOk;
}

int PosixFileSystem::GetFollowedAttributes(const std::string& name, bool* regular) {
  *regular = false;
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  PathStatus status = Status(host);
  if (!status.found) return DosErrorFromErrno(status.error, DosOperation::kOpen, host);
  *regular = S_ISREG(status.st.st_mode);
  return kDosOk;
}

int PosixFileSystem::CheckErase(const std::string& name) {
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  if (int err = CheckErasable(host)) return err;
  if (faccessat(AT_FDCWD, ParentOf(host).c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return DosErrorFromErrno(errno, DosOperation::kOpen, host);
  }
  return kDosOk;
}

int PosixFileSystem::Open(const std::string& name, OpenMode mode, FileHandle* file) {
  *file = kNoFile;
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  if (mode == OpenMode::kReadWrite) {
    if (int err = CheckWritable(Status(host))) return err;
  }
  // Never waiting for a writer at a FIFO (or a device); plain reading not through a link.
  int flags = (mode == OpenMode::kReadWrite ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  if (mode == OpenMode::kReadRegular) flags |= O_NOFOLLOW;
  int fd = open(host.c_str(), flags);
  if (fd < 0) {
    if (mode == OpenMode::kReadRegular && errno == ELOOP) return kDosAccessDenied;
    return DosErrorFromErrno(errno, DosOperation::kOpen, host);
  }
  // Only a regular file is read or written, and its reads wait for data again.
  struct stat st;
  bool refused = fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
                 (mode == OpenMode::kReadRegular && !IsPlain(st)) || fcntl(fd, F_SETFL, 0) != 0;
  if (refused) {
    close(fd);
    return kDosAccessDenied;
  }
  *file = fd;
  paths_[fd] = host;
  if (mode != OpenMode::kReadWrite) opened_sizes_[fd] = static_cast<uint64_t>(st.st_size);
  return kDosOk;
}

int PosixFileSystem::Create(const std::string& name, FileHandle* file) {
  *file = kNoFile;
  std::string host = PathForCreate(name);
  if (host.empty()) return kDosInvalidDrive;
  if (int err = CheckWritable(Status(host))) return err;
  int fd = open(host.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return DosErrorFromErrno(errno, DosOperation::kOpen, host);
  listings_.Added(host);
  *file = fd;
  paths_[fd] = host;
  return kDosOk;
}

int PosixFileSystem::Read(FileHandle file, void* buffer, size_t size, size_t* got) {
  *got = 0;
  opened_sizes_.erase(file);
  char* out = static_cast<char*>(buffer);
  int interrupted = 0;
  while (*got < size) {
    ssize_t n = read(file, out + *got, size - *got);
    if (n < 0) {
      if (errno == EINTR && ++interrupted < kInterruptedTries) continue;
      return DosErrorFromErrno(errno, DosOperation::kRead, paths_[file]);
    }
    if (n == 0) break;
    *got += static_cast<size_t>(n);
  }
  return kDosOk;
}

int PosixFileSystem::Write(FileHandle file, const void* data, size_t size) {
  const char* in = static_cast<const char*>(data);
  size_t done = 0;
  int interrupted = 0;
  while (done < size) {
    ssize_t n = write(file, in + done, size - done);
    if (n < 0) {
      if (errno == EINTR && ++interrupted < kInterruptedTries) continue;
      return DosErrorFromErrno(errno, DosOperation::kWrite, paths_[file]);
    }
    if (n == 0) return kDosWriteFault;
    done += static_cast<size_t>(n);
  }
  return kDosOk;
}

int PosixFileSystem::Seek(FileHandle file, uint64_t offset) {
  opened_sizes_.erase(file);
  if (lseek(file, static_cast<off_t>(offset), SEEK_SET) < 0) {
    return DosErrorFromErrno(errno, DosOperation::kRead, paths_[file]);
  }
  return kDosOk;
}

int PosixFileSystem::Size(FileHandle file, uint64_t* size) {
  auto opened = opened_sizes_.find(file);
  if (opened != opened_sizes_.end()) {
    *size = opened->second;
    return kDosOk;
  }
  struct stat st;
  if (fstat(file, &st) != 0) return DosErrorFromErrno(errno, DosOperation::kRead, paths_[file]);
  *size = static_cast<uint64_t>(st.st_size);
  return kDosOk;
}

int PosixFileSystem::Sync(FileHandle file) {
  if (fsync(file) != 0 && errno != EINVAL && errno != EROFS) {
    return DosErrorFromErrno(errno, DosOperation::kWrite, paths_[file]);
  }
  return kDosOk;
}

int PosixFileSystem::Close(FileHandle file) {
  std::string host = paths_[file];
  paths_.erase(file);
  opened_sizes_.erase(file);
  if (close(file) != 0 && errno != EINTR) return DosErrorFromErrno(errno, DosOperation::kWrite, host);
  return kDosOk;
}

int PosixFileSystem::GetTime(FileHandle file, FileTime* time) {
  struct stat st;
  if (fstat(file, &st) != 0) return DosErrorFromErrno(errno, DosOperation::kRead, paths_[file]);
  time->seconds = st.st_mtim.tv_sec;
  time->nanoseconds = st.st_mtim.tv_nsec;
  return kDosOk;
}

int PosixFileSystem::SetTime(FileHandle file, FileTime time) {
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(time.seconds);
  times[1].tv_nsec = static_cast<long>(time.nanoseconds);
  if (futimens(file, times) != 0) return DosErrorFromErrno(errno, DosOperation::kWrite, paths_[file]);
  return kDosOk;
}

int PosixFileSystem::Erase(const std::string& name) {
  std::string host = HostPath(name);
  if (host.empty()) return kDosInvalidDrive;
  if (int err = CheckErasable(host)) return err;
  if (unlink(host.c_str()) != 0) return DosErrorFromErrno(errno, DosOperation::kOpen, host);
  listings_.Removed(host);
  erased_[ErasedKey(host)] = host;
  return kDosOk;
}

int PosixFileSystem::CreateTemp(const std::string& name, FileHandle* file) {
  *file = kNoFile;
  std::string host = PathForCreate(name);
  if (host.empty()) return kDosInvalidDrive;
  auto [dest, existing] = ReplacedFile(host);
  if (int err = CheckWritable(existing)) return err;
  // The first time this run writes in a folder (also the folder of a linked screen), what a
  // killed run left there goes.
  if (cleaned_.insert(DirectoryListings::Key(ParentOf(dest))).second) RemoveLeftoversAt(ParentOf(dest));
  std::string pattern = ParentOf(dest) + "/" + kTempPrefix + std::string(kTempRandom, 'X') + kTempSuffix;
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // A signal handler has to find the file from the moment it exists.
  sigset_t all, old_mask;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old_mask);
  int fd = mkostemps(buffer.data(), static_cast<int>(sizeof kTempSuffix - 1), O_CLOEXEC);
  int made = errno;
  if (fd >= 0) RegisterTemp(buffer.data());
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  if (fd < 0) return DosErrorFromErrno(made, DosOperation::kOpen, dest);
  // Held until the file is renamed or removed: a lock that can be had shows a file whose
  // writer is gone (RemoveLeftoverTemps).
  flock(fd, LOCK_EX | LOCK_NB);
  listings_.Added(buffer.data());
  // A file that is replaced keeps its permissions and, where allowed, its owner: the board
  // software or the nightly run may be another user than the one who replaces it.
  if (existing.found && S_ISREG(existing.st.st_mode)) {
    if (fchown(fd, existing.st.st_uid, existing.st.st_gid) != 0) {
      // Not permitted (not root): the new file belongs to whoever replaces it.
    }
    fchmod(fd, existing.st.st_mode & 07777);
  } else {
    fchmod(fd, NewFileMode());
  }
  *file = fd;
  temps_[fd] = buffer.data();
  paths_[fd] = buffer.data();
  return kDosOk;
}

int PosixFileSystem::CommitTemp(FileHandle file, const std::string& name) {
  std::string temp = temps_[file];
  temps_.erase(file);
  paths_.erase(file);
  int err = kDosOk;
  if (fsync(file) != 0 && errno != EINVAL && errno != EROFS) err = DosErrorFromErrno(errno, DosOperation::kWrite, temp);
  std::string host = PathForCreate(name);
  if (err == kDosOk && host.empty()) err = kDosInvalidDrive;
  std::string dest;
  if (err == kDosOk) {
    auto [replaced, existing] = ReplacedFile(host);
    dest = replaced;
    err = CheckWritable(existing);
  }
  // Renamed while still open and locked, so that no clean-up of leftovers takes it for one.
  if (err == kDosOk && rename(temp.c_str(), dest.c_str()) != 0) {
    err = DosErrorFromErrno(errno, DosOperation::kOpen, dest);
  }
  // A temporary file that cannot be removed now is tried again on the way out of the run.
  if (err == kDosOk || unlink(temp.c_str()) == 0) {
    ForgetTemp(temp);
    listings_.Removed(temp);
  }
  if (err == kDosOk) listings_.Added(dest);
  // The data reached the disk before the rename; a failing close cannot take it back.
  close(file);
  return err;
}

void PosixFileSystem::DiscardTemp(FileHandle file) {
  std::string temp = temps_[file];
  temps_.erase(file);
  paths_.erase(file);
  if (!temp.empty() && unlink(temp.c_str()) == 0) {
    ForgetTemp(temp);
    listings_.Removed(temp);
  }
  close(file);
}

int PosixFileSystem::CreatePrivateFolder(const std::string& dir, std::string* name) {
  name->clear();
  std::string host = dir.empty() ? "." : HostPath(dir);
  if (host.empty()) return kDosInvalidDrive;
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  std::string pattern = host + "/" + kTempPrefix + std::string(kTempRandom, 'X');
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // A signal handler has to find the folder from the moment it exists.
  sigset_t all, old;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
  int err = kDosOk;
  FolderSlot* slot = nullptr;
  for (FolderSlot& free_slot : g_folder_slots) {
    if (free_slot.fd < 0 && slot == nullptr) slot = &free_slot;
  }
  if (slot == nullptr || buffer.size() > sizeof slot->path) {
    err = kDosTooManyOpenFiles;
  } else if (mkdtemp(buffer.data()) == nullptr) {
    err = DosErrorFromErrno(errno, DosOperation::kOpen, pattern);
  } else {
    int fd = open(buffer.data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
      err = DosErrorFromErrno(errno, DosOperation::kOpen, pattern);
      if (fd >= 0) close(fd);
      rmdir(buffer.data());
    } else {
      std::memcpy(slot->path, buffer.data(), buffer.size());
      slot->fd = fd;
    }
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
  if (err != kDosOk) return err;
  RemoveOnExit();
  listings_.Added(buffer.data());
  std::string folder = buffer.data();
  *name = dir + folder.substr(folder.find_last_of('/') + 1) + "\\";
  return kDosOk;
}

void PosixFileSystem::RemovePrivateFolder(const std::string& name) {
  std::string host = HostPath(name);
  while (!host.empty() && host.back() == '/') host.pop_back();
  for (FolderSlot& slot : g_folder_slots) {
    int fd = slot.fd;
    if (fd < 0 || host != slot.path) continue;
    slot.fd = -1;
    EmptyAndRemove(fd, slot.path);
    close(fd);
    listings_.Forget(host);
    listings_.Removed(host);
  }
}

int PosixFileSystem::RemoveLeftoverTemps(const std::string& dir) {
  std::string host = dir.empty() ? "." : HostPath(dir);
  if (host.empty()) return 0;
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  cleaned_.insert(DirectoryListings::Key(host));
  return RemoveLeftoversAt(host);
}

int PosixFileSystem::RemoveLeftoversAt(const std::string& host) {
  int removed = 0;
  for (const std::string& entry : ListDirectory(host)) {
    if (IsPrivateFolderName(entry)) {
      // A private folder whose run is gone: nobody holds its lock.
      std::string path = host + "/" + entry;
      int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) continue;
      if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        EmptyAndRemove(fd, path.c_str());
        listings_.Removed(path);
        ++removed;
      }
      close(fd);
      continue;
    }
    if (!IsTempName(entry)) continue;
    std::string path = host + "/" + entry;
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    // Only a regular file that nobody holds: a live writer keeps its lock.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        unlink(path.c_str()) == 0) {
      listings_.Removed(path);
      ++removed;
    }
    close(fd);
  }
  return removed;
}

void RemoveTempFilesAfterSignal() { RemoveOpenTemps(); }

}  // namespace dorvex
