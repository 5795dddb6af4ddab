#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "platform/files/drives.h"
#include "platform/files/file_system.h"

namespace dorvex {

/// The file services on Windows. A DOS name is the Windows path itself (a drive letter names
/// that drive, the file system ignores letter case); with `drives` mapped (a board inside a
/// DOS emulator) letters name those folders instead.
class WindowsFileSystem : public FileSystem {
 public:
  explicit WindowsFileSystem(DriveMapping drives = {});
  WindowsFileSystem(const WindowsFileSystem&) = delete;
  WindowsFileSystem& operator=(const WindowsFileSystem&) = delete;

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
  WriteObstacle FindWriteObstacle(const std::string& name, WriteWay way) override;

 private:
  struct OpenFile {
    HANDLE handle = INVALID_HANDLE_VALUE;
    std::string path;
    bool temp = false;
  };
  /// The open file of a handle; null for a handle that is not open.
  OpenFile* Find(FileHandle file);
  FileHandle Add(HANDLE handle, const std::string& path, bool temp);
  /// The host path for a name that is to be created: the spelling of a file erased under
  /// that name in this run when there is no such file now, else the name as written.
  std::string PathForCreate(const std::string& name);

  DriveMapping drives_;
  std::map<FileHandle, OpenFile> files_;
  FileHandle next_ = 1;
  /// Erased files by their host path folded to lower case, with the exact path they had.
  std::map<std::string, std::string> erased_;
  /// The lock files of this run's private folders, by the folders' DOS names.
  std::map<std::string, HANDLE> folder_locks_;
};

/// Marks the temporary files this process has open for removal as it ends; for a console
/// control handler.
void RemoveTempFilesAfterSignal();

}  // namespace dorvex
