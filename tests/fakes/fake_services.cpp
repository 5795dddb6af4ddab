/*
 * Wraps the host file services so tests can make chosen calls fail and can see every call made.
 * Each override first passes through Intercept, which logs "Op name" into calls_ and uses up the
 * first queued failure that matches. Calls on an open handle carry no name, so Open, Create and
 * CreateTemp store handle→name in open_names_ through Remember, Close and CommitTemp drop it, and
 * NameOf supplies it to Read, Write and the others. RecordingConsole and RecordingChildRunner keep
 * what they are given instead of acting on it.
 */
#include "fakes/fake_services.h"

#include <algorithm>

#include "platform/dos_error.h"

namespace dorvex::testing {

namespace {

// Gives the word that starts each calls_ line; "?" is returned only for a value outside the enum.
const char* OpName(FaultyFileSystem::Op op) {
  using Op = FaultyFileSystem::Op;
  switch (op) {
    case Op::kGetAttributes: return "GetAttributes";
    case Op::kOpen: return "Open";
    case Op::kCreate: return "Create";
    case Op::kRead: return "Read";
    case Op::kWrite: return "Write";
    case Op::kCopyRange: return "CopyRange";
    case Op::kSync: return "Sync";
    case Op::kClose: return "Close";
    case Op::kSetTime: return "SetTime";
    case Op::kErase: return "Erase";
    case Op::kCreateTemp: return "CreateTemp";
    case Op::kCommitTemp: return "CommitTemp";
  }
  return "?";
}

}  // namespace

// Failures pile up and are never removed; a spent one stays with times 0. When several match one
// call, the one queued first is used.
void FaultyFileSystem::FailNext(Op op, const std::string& name_part, int error, int times) {
  failures_.push_back({op, name_part, error, times});
}

// Every call is logged, even the ones that fail. A match needs the same op, times left, and
// name_part inside name, so an empty name_part matches any name. Example: FailNext(kWrite, "SWP",
// 5, 2) fails the first two writes to a file opened as DORVEX.SWP, and the third passes.
int FaultyFileSystem::Intercept(Op op, const std::string& name) {
  calls_.push_back(std::string(OpName(op)) + " " + name);
  for (Failure& f : failures_) {
    if (f.op == op && f.times > 0 && name.find(f.name_part) != std::string::npos) {
      --f.times;
      return f.error;
    }
  }
  return 0;
}

// Any older entry for the same handle is dropped first, because a handle value can come back after
// a close, and NameOf must not return the earlier name.
void FaultyFileSystem::Remember(FileHandle file, const std::string& name) {
  std::erase_if(open_names_, [file](const auto& entry) { return entry.first == file; });
  open_names_.emplace_back(file, name);
}

// An unknown handle gives "", which only failures with an empty name_part match.
std::string FaultyFileSystem::NameOf(FileHandle file) const {
  for (const auto& [handle, name] : open_names_) {
    if (handle == file) return name;
  }
  return "";
}

int FaultyFileSystem::GetAttributes(const std::string& name) {
  if (int err = Intercept(Op::kGetAttributes, name)) return err;
  return HostFileSystem::GetAttributes(name);
}

int FaultyFileSystem::Open(const std::string& name, OpenMode mode, FileHandle* file) {
  // The host is not touched, and kNoFile keeps the caller from using an old handle value.
  if (int err = Intercept(Op::kOpen, name)) {
    *file = kNoFile;
    return err;
  }
  int err = HostFileSystem::Open(name, mode, file);
  // Only opens that succeed are remembered.
  if (err == 0) Remember(*file, name);
  return err;
}

int FaultyFileSystem::Create(const std::string& name, FileHandle* file) {
  if (int err = Intercept(Op::kCreate, name)) {
    *file = kNoFile;
    return err;
  }
  int err = HostFileSystem::Create(name, file);
  if (err == 0) Remember(*file, name);
  return err;
}

int FaultyFileSystem::Read(FileHandle file, void* buffer, size_t size, size_t* got) {
  // got is 0 so the caller sees nothing read.
  if (int err = Intercept(Op::kRead, NameOf(file))) {
    *got = 0;
    return err;
  }
  return HostFileSystem::Read(file, buffer, size, got);
}

int FaultyFileSystem::Write(FileHandle file, const void* data, size_t size) {
  if (int err = Intercept(Op::kWrite, NameOf(file))) return err;
  return HostFileSystem::Write(file, data, size);
}

int FaultyFileSystem::CopyRange(FileHandle in, FileHandle out, uint64_t size, uint64_t* copied) {
  *copied = 0;
  int err = Intercept(Op::kCopyRange, NameOf(in) + " to " + NameOf(out));
  // This error copies nothing and returns at once, so the caller reads and writes the bytes
  // itself.
  if (err == kDosInvalidFunction) return err;
  // Any other injected error copies only the first half, rounded down (size 7 gives 3), and then
  // reports the error.
  uint64_t goal = err != 0 ? size / 2 : size;
  // The buffer is capped at 1 MiB; a goal of 0 gives an empty buffer and the loop never runs.
  std::vector<char> buffer(static_cast<size_t>(std::min<uint64_t>(goal, 1 << 20)));
  while (*copied < goal) {
    size_t got = 0;
    size_t want = static_cast<size_t>(std::min<uint64_t>(goal - *copied, buffer.size()));
    // Calls HostFileSystem directly, so these reads and writes are neither logged nor open to
    // injected failures.
    if (int read = HostFileSystem::Read(in, buffer.data(), want, &got)) return read;
    // Running out of input ends early; *copied says how far the copy got.
    if (got == 0) break;
    // Any host write failure is reported as kDosWriteFault, not as the host's own error.
    if (HostFileSystem::Write(out, buffer.data(), got) != 0) return kDosWriteFault;
    *copied += got;
  }
  return err;
}

int FaultyFileSystem::Sync(FileHandle file) {
  if (int err = Intercept(Op::kSync, NameOf(file))) return err;
  return HostFileSystem::Sync(file);
}

int FaultyFileSystem::Close(FileHandle file) {
  // The name is read before the entry goes, and the entry goes even when an injected failure
  // follows.
  std::string name = NameOf(file);
  std::erase_if(open_names_, [file](const auto& entry) { return entry.first == file; });
  int err = Intercept(Op::kClose, name);
  // The real close always happens, so no handle stays open; an injected error takes the place of
  // the real result.
  int real = HostFileSystem::Close(file);
  return err != 0 ? err : real;
}

int FaultyFileSystem::SetTime(FileHandle file, FileTime time) {
  if (int err = Intercept(Op::kSetTime, NameOf(file))) return err;
  return HostFileSystem::SetTime(file, time);
}

int FaultyFileSystem::Erase(const std::string& name) {
  if (int err = Intercept(Op::kErase, name)) return err;
  return HostFileSystem::Erase(name);
}

int FaultyFileSystem::CreateTemp(const std::string& name, FileHandle* file) {
  if (int err = Intercept(Op::kCreateTemp, name)) {
    *file = kNoFile;
    return err;
  }
  int err = HostFileSystem::CreateTemp(name, file);
  if (err == 0) Remember(*file, name);
  return err;
}

int FaultyFileSystem::CommitTemp(FileHandle file, const std::string& name) {
  std::erase_if(open_names_, [file](const auto& entry) { return entry.first == file; });
  // Matched against the target name, not the name the temporary was created under.
  if (int err = Intercept(Op::kCommitTemp, name)) {
    // The temporary is discarded, so the target is left as it was.
    HostFileSystem::DiscardTemp(file);
    return err;
  }
  return HostFileSystem::CommitTemp(file, name);
}

int RecordingConsole::WriteLine(std::string_view text) {
  // Checked before recording, so failed lines are not kept.
  if (fail_with != 0) return fail_with;
  lines.emplace_back(text);
  return 0;
}

// The call is recorded before action runs. ended starts as a copy of ends and action may change
// it; exit may be null, and result is returned whatever happened.
int RecordingChildRunner::Run(const std::string& program, const std::vector<std::string>& args, ChildExit* exit) {
  calls.push_back({program, args});
  ChildExit ended = ends;
  if (action) action(args, ended);
  if (exit != nullptr) *exit = ended;
  return result;
}

}  // namespace dorvex::testing
