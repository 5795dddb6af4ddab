#pragma once

#include <sys/stat.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/files/directory_listings.h"
#include "platform/files/drives.h"
#include "platform/files/file_system.h"

namespace dorvex {

/// The file services on the Linux file system, with drive letters on the host directories
/// of `drives` (none: letters are dropped).
class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(DriveMapping drives = {});
  PosixFileSystem(const PosixFileSystem&) = delete;
  PosixFileSystem& operator=(const PosixFileSystem&) = delete;

  int GetAttributes(const std::string& name) override;
  int GetLinkAttributes(const std::string& name, bool* plain) override;
  int GetFollowedAttributes(const std::string& name, bool* regular) override;
  int CheckErase(const std::string& name) override;
  int Open(const std::string& name, OpenMode mode, FileHandle* file) override;
  int Create(const std::string& name, FileHandle* file) override;
  int Read(FileHandle file, void* buffer, size_t size, size_t* got) override;
  int Write(FileHandle file, const void* data, size_t size) override;
  int Seek(FileHandle file, uint64_t offset) override;
  int Size(FileHandle file, uint64_t* size) override;
  int CopyRange(FileHandle in, FileHandle out, uint64_t size, uint64_t* copied) override;
  int Sync(FileHandle file) override;
  int Close(FileHandle file) override;
  int GetTime(FileHandle file, FileTime* time) override;
  int SetTime(FileHandle file, FileTime time) override;
  int Erase(const std::string& name) override;
  int CreateTemp(const std::string& name, FileHandle* file) override;
  int CommitTemp(FileHandle file, const std::string& name) override;
  void DiscardTemp(FileHandle file) override;
  int RemoveLeftoverTemps(const std::string& dir) override;
  int CreatePrivateFolder(const std::string& dir, std::string* name) override;
  void RemovePrivateFolder(const std::string& name) override;
  std::string HostPath(const std::string& name) override;
  void Forget(const std::string& name) override;
  WriteObstacle FindWriteObstacle(const std::string& name, WriteWay way) override;

 private:
  /// The host path for a name that is to be created: an existing entry, else the spelling
  /// of a file erased under that name in this run, else the name as written.
  std::string PathForCreate(const std::string& name);

  /// What the disk said of a host path, when it was asked.
  struct PathStatus {
    bool found = false;
    int error = 0;  // errno when not found
    struct stat st = {};
  };
  /// The entry at a host path itself (a link is not followed). Each operation resolves its
  /// name first (HostPath); when that asked the disk about the same path, its answer is used
  /// and the disk is not asked twice.
  PathStatus LinkStatus(const std::string& host);
  /// As LinkStatus, but a symbolic link is followed.
  PathStatus Status(const std::string& host);
  /// 0 when an existing entry may be written or replaced, else 5: a directory, or a file
  /// that is read-only.
  static int CheckWritable(const PathStatus& status);
  /// What replacing the file at a host path writes: the file a symbolic link there points to
  /// (so the link stays and its file gets the new contents), or the path itself; with the
  /// status of what it writes.
  std::pair<std::string, PathStatus> ReplacedFile(const std::string& host);
  /// 0 when the entry at a host path may be erased as far as the entry itself goes, else its
  /// error: a directory, or a file (not a link) that is read-only.
  int CheckErasable(const std::string& host);

  /// Removes the leftovers of a killed run in the folder at a host path; their number.
  int RemoveLeftoversAt(const std::string& host);

  DriveMapping drives_;
  /// Folders already rid of leftovers in this run, by DirectoryListings::Key.
  std::set<std::string> cleaned_;

  /// The last path the letter-case look-up asked the disk about, with the answer; kept only
  /// until the operation that resolved the name uses it.
  std::string looked_up_path_;
  PathStatus looked_up_;

  /// Erased files by their directory and their name folded to lower case, with the exact
  /// host path they had.
  std::map<std::string, std::string> erased_;
  /// The directories looked into during the run, for letter case and existence.
  DirectoryListings listings_;
  /// Open temporary files with their host paths.
  std::map<FileHandle, std::string> temps_;
  /// Host paths of open files, for error numbers that depend on the path.
  std::map<FileHandle, std::string> paths_;
  /// Files opened for reading, with the size Open saw, until anything is read from them: the
  /// size asked right after opening is that one.
  std::map<FileHandle, uint64_t> opened_sizes_;
};

/// Removes the temporary files this process has open and its private folders; safe in a
/// signal handler, which then ends the process.
void RemoveTempFilesAfterSignal();

}  // namespace dorvex
