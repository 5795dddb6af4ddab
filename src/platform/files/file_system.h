#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files/write_obstacle.h"

namespace dorvex {

/// An open file of the file services; -1 is no file.
using FileHandle = int;
constexpr FileHandle kNoFile = -1;

/// A file's date and time of last modification.
struct FileTime {
  int64_t seconds = 0;
  int64_t nanoseconds = 0;
};

/// Every mode opens only a regular file and never waits at the open: a directory, a FIFO or a
/// device fails with 5 and nothing of it is read or written.
enum class OpenMode {
  /// Reading; a symbolic link is followed.
  kRead,
  /// Reading and writing; a symbolic link is followed.
  kReadWrite,
  /// Reading, only a plain file: one reached without a symbolic link at the end of the name
  /// and with no other name (a hard link). Anything else fails with 5.
  kReadRegular,
};

/// The DOS file services, on DOS names (drive letters, `\` separators, any letter case).
/// Every operation returns 0 or a DOS error number. A file without any write permission bit
/// is read-only: opening it for writing, emptying it or erasing it fails with 5.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// 0 when the name exists (a file or a directory), else the DOS error of the look-up.
  virtual int GetAttributes(const std::string& name) = 0;
  /// As GetAttributes, but a symbolic link at the end of the name is not followed: 0 when the
  /// name exists, with `*plain` telling whether it is a plain file: a regular file with no other
  /// name (a link is not one, nor a file with a second hard link).
  virtual int GetLinkAttributes(const std::string& name, bool* plain) = 0;
  /// As GetAttributes (a symbolic link is followed), with `*regular` telling whether the name
  /// is a regular file (not a directory, a FIFO or a device).
  virtual int GetFollowedAttributes(const std::string& name, bool* regular) = 0;
  /// 0 when Erase would be allowed to remove the existing `name`, else the DOS error it would
  /// meet (5 for a read-only file, a directory or a directory that may not be changed).
  virtual int CheckErase(const std::string& name) = 0;
  virtual int Open(const std::string& name, OpenMode mode, FileHandle* file) = 0;
  /// Creates the file, or empties an existing one, and opens it for reading and writing.
  virtual int Create(const std::string& name, FileHandle* file) = 0;
  /// Reads up to `size` bytes at the file position into `buffer`; `*got` is the count read.
  virtual int Read(FileHandle file, void* buffer, size_t size, size_t* got) = 0;
  /// Writes `size` bytes at the file position; a short write is error 101.
  virtual int Write(FileHandle file, const void* data, size_t size) = 0;
  virtual int Seek(FileHandle file, uint64_t offset) = 0;
  virtual int Size(FileHandle file, uint64_t* size) = 0;
  /// Copies up to `size` bytes from the file position of `in` to that of `out` inside the
  /// host, without the bytes passing through the caller; both positions move on. `*copied` is
  /// the count copied, less than `size` only at the end of `in`. 1 when the host cannot copy
  /// between these two files this way or copies nothing at all (nothing is copied: read and
  /// write them instead); 101 for a failure in writing to `out`; any other error is one of
  /// reading from `in`.
  virtual int CopyRange(FileHandle in, FileHandle out, uint64_t size, uint64_t* copied) = 0;
  /// Puts the file's data on the disk before returning.
  virtual int Sync(FileHandle file) = 0;
  virtual int Close(FileHandle file) = 0;
  virtual int GetTime(FileHandle file, FileTime* time) = 0;
  virtual int SetTime(FileHandle file, FileTime time) = 0;
  /// Erases a file. A name erased here and created again keeps the exact spelling it had.
  virtual int Erase(const std::string& name) = 0;

  /// Creates an empty temporary file beside `name`, to be put in its place by CommitTemp. Its
  /// name starts with ".dorvex-" and ends in ".tmp", and no other file has such a name.
  /// Fails as creating `name` itself would (5 for a read-only file or a directory). When
  /// `name` exists, the new file takes over its permissions (and its owner where allowed);
  /// when `name` is a symbolic link, the file it points to is the one replaced.
  virtual int CreateTemp(const std::string& name, FileHandle* file) = 0;
  /// Syncs and closes the temporary file and renames it over `name`. On failure the
  /// temporary file is gone and `name` is as it was.
  virtual int CommitTemp(FileHandle file, const std::string& name) = 0;
  /// Closes and removes a temporary file that is not wanted.
  virtual void DiscardTemp(FileHandle file) = 0;
  /// Removes the temporary files in directory `dir` (a DOS directory prefix, empty for the
  /// current one) that no live process is writing: what a killed run left. Their number.
  virtual int RemoveLeftoverTemps(const std::string& dir) = 0;

  /// Makes a fresh folder of this run's own in the directory `dir` (a DOS directory prefix,
  /// empty for the current one): mode 0700, locked for as long as the run lives. `*name` is
  /// its DOS directory prefix. RemovePrivateFolder takes it away with everything in it, and so
  /// does every way out of the run (also a signal); after a run that was killed, the next
  /// RemoveLeftoverTemps of `dir` does.
  virtual int CreatePrivateFolder(const std::string& dir, std::string* name) = 0;
  virtual void RemovePrivateFolder(const std::string& name) = 0;

  /// The host path a DOS name stands for, as it would be opened now; empty when its drive
  /// letter names no drive (every operation on it fails with 15).
  virtual std::string HostPath(const std::string& name) = 0;

  /// What stands in the way of writing `name` the given way, for the user this process runs
  /// as; kind kNone when nothing is (or the host cannot tell).
  virtual WriteObstacle FindWriteObstacle(const std::string& name, WriteWay way) {
    (void)name;
    (void)way;
    return {};
  }

  /// Another program (a child of the run) may have changed the directory `name`: nothing the
  /// layer remembers of its entries is trusted any more.
  virtual void Forget(const std::string& name) { (void)name; }
};

}  // namespace dorvex
