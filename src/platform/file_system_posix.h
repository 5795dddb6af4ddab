#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/directory_listings.h"
#include "platform/drives.h"
#include "platform/file_system.h"

namespace dorvex {

/// The file services on the Linux file system, with drive letters on the host directories
/// of `drives` (none: letters are dropped).
class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(DriveMapping drives = {});
  PosixFileSystem(const PosixFileSystem&) = delete;
  PosixFileSystem& operator=(const PosixFileSystem&) = delete;

  int GetAttributes(const std::string& name) override;
  int GetLinkAttributes(const std::string& name, bool* regular) override;
  int CheckErase(const std::string& name) override;
  int Open(const std::string& name, OpenMode mode, FileHandle* file) override;
  int Create(const std::string& name, FileHandle* file) override;
  int Read(FileHandle file, void* buffer, size_t size, size_t* got) override;
  int Write(FileHandle file, const void* data, size_t size) override;
  int Seek(FileHandle file, uint64_t offset) override;
  int Size(FileHandle file, uint64_t* size) override;
  int Sync(FileHandle file) override;
  int Close(FileHandle file) override;
  int GetTime(FileHandle file, FileTime* time) override;
  int SetTime(FileHandle file, FileTime time) override;
  int Erase(const std::string& name) override;
  int CreateTemp(const std::string& name, FileHandle* file) override;
  int CommitTemp(FileHandle file, const std::string& name) override;
  void DiscardTemp(FileHandle file) override;
  int RemoveLeftoverTemps(const std::string& dir) override;
  std::string HostPath(const std::string& name) override;
  void Forget(const std::string& name) override;

 private:
  /// The host path for a name that is to be created: an existing entry, else the spelling
  /// of a file erased under that name in this run, else the name as written.
  std::string PathForCreate(const std::string& name);

  DriveMapping drives_;

  /// Erased files by their directory and their name folded to lower case, with the exact
  /// host path they had.
  std::map<std::string, std::string> erased_;
  /// The directories looked into during the run, for letter case and existence.
  DirectoryListings listings_;
  /// Open temporary files with their host paths.
  std::map<FileHandle, std::string> temps_;
  /// Host paths of open files, for error numbers that depend on the path.
  std::map<FileHandle, std::string> paths_;
};

/// Removes the temporary files this process has open; safe in a signal handler, which then
/// ends the process.
void RemoveTempFilesAfterSignal();

}  // namespace dorvex
