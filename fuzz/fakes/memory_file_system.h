#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/child_runner.h"
#include "platform/dos_services.h"
#include "platform/files/file_system.h"
#include "platform/terminal/line_console.h"
#include "platform/terminal/speaker.h"

namespace dorvex::fuzzing {

/// Files held in memory under their exact names, so a fuzz input runs without the disk.
/// Nothing fails; a read gives at most `read_piece` bytes, so a caller that reads in pieces
/// meets every split of the file.
class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::vector<uint8_t>> files;
  size_t read_piece = SIZE_MAX;

  int GetAttributes(const std::string& name) override;
  int GetLinkAttributes(const std::string& name, bool* plain) override {
    *plain = true;
    return GetAttributes(name);
  }
  int GetFollowedAttributes(const std::string& name, bool* regular) override {
    *regular = true;
    return GetAttributes(name);
  }
  int CheckErase(const std::string& name) override { return GetAttributes(name); }
  int Open(const std::string& name, OpenMode mode, FileHandle* file) override;
  int Create(const std::string& name, FileHandle* file) override;
  int Read(FileHandle file, void* buffer, size_t size, size_t* got) override;
  int Write(FileHandle file, const void* data, size_t size) override;
  int Seek(FileHandle file, uint64_t offset) override;
  int Size(FileHandle file, uint64_t* size) override;
  // Copies go through Read and Write here, as on a host that cannot copy inside itself.
  int CopyRange(FileHandle, FileHandle, uint64_t, uint64_t* copied) override {
    *copied = 0;
    return 1;
  }
  int Sync(FileHandle) override { return 0; }
  int Close(FileHandle file) override;
  int GetTime(FileHandle, FileTime* time) override;
  int SetTime(FileHandle, FileTime) override { return 0; }
  int Erase(const std::string& name) override;
  int CreateTemp(const std::string& name, FileHandle* file) override;
  int CommitTemp(FileHandle file, const std::string& name) override;
  void DiscardTemp(FileHandle file) override;
  int RemoveLeftoverTemps(const std::string&) override { return 0; }
  int CreatePrivateFolder(const std::string&, std::string*) override { return 5; }
  void RemovePrivateFolder(const std::string&) override {}
  std::string HostPath(const std::string& name) override { return name; }

 private:
  struct OpenFile {
    std::string name;
    size_t position = 0;
  };
  std::map<FileHandle, OpenFile> open_;
  FileHandle next_ = 3;
};

/// A console, child runner and speaker that do nothing.
class NullConsole : public LineConsole {
 public:
  int WriteLine(std::string_view) override { return 0; }
  void WriteError(std::string_view) override {}
};
class NullChildRunner : public ChildRunner {
 public:
  int Run(const std::string&, const std::vector<std::string>&, ChildExit*) override { return 0; }
};
class NullSpeaker : public Speaker {
 public:
  void Beep() override {}
};

/// The services of one fuzz input: files in memory, the rest silent.
struct MemoryDos {
  MemoryFileSystem files;
  NullConsole console;
  NullChildRunner children;
  NullSpeaker speaker;
  DosServices dos{files, console, children, speaker};
};

}  // namespace dorvex::fuzzing
