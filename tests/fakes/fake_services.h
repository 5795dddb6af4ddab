#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/child_runner.h"
#include "platform/dos_services.h"
#include "platform/host_services.h"
#include "platform/terminal/line_console.h"
#include "platform/terminal/speaker.h"

namespace dorvex::testing {

/// The real file services (on a scratch directory), with failures on request: "the next
/// write to DORVEX.SWP fails with 5".
class FaultyFileSystem : public HostFileSystem {
 public:
  enum class Op {
    kGetAttributes, kOpen, kCreate, kRead, kWrite, kCopyRange, kSync, kClose, kSetTime, kErase, kCreateTemp, kCommitTemp
  };

  /// The next `times` calls of `op` on a name that contains `name_part` fail with `error`
  /// (for calls on an open file, the name it was opened under; for CopyRange, "<from> to <to>").
  /// CopyRange failing with 1 copies nothing (no copy inside the host: the caller reads and
  /// writes); with any other error it fails half way, after the first half of the bytes.
  void FailNext(Op op, const std::string& name_part, int error, int times = 1);
  /// Every call so far, as "Op name" lines.
  const std::vector<std::string>& calls() const { return calls_; }

  int GetAttributes(const std::string& name) override;
  int Open(const std::string& name, OpenMode mode, FileHandle* file) override;
  int Create(const std::string& name, FileHandle* file) override;
  int Read(FileHandle file, void* buffer, size_t size, size_t* got) override;
  int Write(FileHandle file, const void* data, size_t size) override;
  /// Copies by reading and writing, in pieces of 1 MiB, with neither recorded as a call.
  int CopyRange(FileHandle in, FileHandle out, uint64_t size, uint64_t* copied) override;
  int Sync(FileHandle file) override;
  int Close(FileHandle file) override;
  int SetTime(FileHandle file, FileTime time) override;
  int Erase(const std::string& name) override;
  int CreateTemp(const std::string& name, FileHandle* file) override;
  int CommitTemp(FileHandle file, const std::string& name) override;

 private:
  struct Failure {
    Op op;
    std::string name_part;
    int error;
    int times;
  };
  /// Records the call and returns the error to fail it with, or 0.
  int Intercept(Op op, const std::string& name);
  std::string NameOf(FileHandle file) const;
  void Remember(FileHandle file, const std::string& name);

  std::vector<Failure> failures_;
  std::vector<std::string> calls_;
  std::vector<std::pair<FileHandle, std::string>> open_names_;
};

/// Lines written to the console, kept in order.
class RecordingConsole : public LineConsole {
 public:
  int WriteLine(std::string_view text) override;
  void WriteError(std::string_view text) override { errors.emplace_back(text); }
  std::vector<std::string> lines;
  /// Lines written to standard error.
  std::vector<std::string> errors;
  /// When not 0, every write fails with this error.
  int fail_with = 0;
};

/// Child programs that are recorded, not run.
class RecordingChildRunner : public ChildRunner {
 public:
  int Run(const std::string& program, const std::vector<std::string>& args, ChildExit* exit) override;
  struct Call {
    std::string program;
    std::vector<std::string> args;
  };
  std::vector<Call> calls;
  int result = 0;
  /// How each child that ran ends.
  ChildExit ends;
  /// What a child does, given its arguments (for example, unpack a file), and how it ends
  /// then (`ends` to start with).
  std::function<void(const std::vector<std::string>&, ChildExit&)> action;
};

/// Counts beeps.
class CountingSpeaker : public Speaker {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

/// All four fakes and the DosServices over them.
struct FakeDos {
  FaultyFileSystem files;
  RecordingConsole console;
  RecordingChildRunner children;
  CountingSpeaker speaker;
  DosServices dos{files, console, children, speaker};
};

}  // namespace dorvex::testing
