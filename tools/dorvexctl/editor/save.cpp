#include "board/replace_files.h"
#include "editor/editor.h"
#include "editor/screens/screens.h"

namespace dorvex::ctl::editor {

namespace {

constexpr int kLockViolation = 33;
constexpr std::chrono::milliseconds kSaveLockWait{2000};

DataFile& FileNamed(BoardFiles& files, const std::string& name) {
  if (name == files.ini.name) return files.ini;
  if (name == files.swap.name) return files.swap;
  return files.dat;
}

// Where an entry of the swap list keeps its rotation position.
constexpr size_t kLastDoneOffset = 63;

bool SameFile(const DataFile& a, const DataFile& b) { return a.present == b.present && a.bytes == b.bytes; }

/// True when two versions of the swap list differ in nothing but rotation positions, as a
/// run leaves them.
bool OnlyPositionsDiffer(const DataFile& before, const DataFile& after) {
  if (!before.present || !after.present || before.bytes.size() != after.bytes.size()) return false;
  for (size_t i = 0; i < before.bytes.size(); ++i) {
    bool position = i < kSwapSize && i % kSwapEntrySize == kLastDoneOffset;
    if (before.bytes[i] != after.bytes[i] && !position) return false;
  }
  return true;
}

}  // namespace

void Editor::Save(std::function<void(Editor&)> then) {
  std::vector<NewFile> changed = board_.ChangedFiles();
  if (changed.empty()) {
    Say("Nothing to save: the files are as they were read.");
    if (then) then(*this);
    return;
  }
  // A run (or another program) may have written a file since it was read.
  BoardFiles disk;
  std::string failed;
  if (int err = ReadBoardFiles(host_.ctx.files, disk, failed)) {
    Refuse("Cannot read " + failed + " to save it: " + DosErrorText(err) + ". Nothing was saved.");
    return;
  }
  std::vector<std::string> moved;
  for (const NewFile& f : changed) {
    if (!SameFile(FileNamed(disk, f.name), FileNamed(board_.read, f.name))) moved.push_back(f.name);
  }
  if (moved.empty()) {
    WriteFiles(std::move(changed), then);
    return;
  }
  if (moved.size() == 1 && moved[0] == board_.read.swap.name && OnlyPositionsDiffer(board_.read.swap, disk.swap)) {
    DataFile run_swap = disk.swap;
    Push(Question("A run moved the rotation", {"A run has moved the rotation positions (LastDone) in DORVEX.SWP",
                                               "since the editor read it."},
                  {{'K', "Keep the run's positions and save the rest",
                    [run_swap, then](Editor& e) {
                      SwapStuff as_read = SwapListOf(e.board().read.swap);
                      // A position the sysop set stays; the others are the run's, as they are
                      // on the disk when the list is written.
                      std::vector<int> runs;
                      for (int i = 1; i <= SwapMax; ++i) {
                        if (e.board().swap.Entry(i).LastDone == as_read.Entry(i).LastDone) runs.push_back(i);
                      }
                      e.board().read.swap = run_swap;
                      e.WriteFiles(e.board().ChangedFiles(), then, runs);
                    }},
                   {'O', "Overwrite them with the positions shown here",
                    [changed, then](Editor& e) { e.WriteFiles(changed, then); }}}));
    return;
  }
  std::string names;
  for (const std::string& name : moved) names += (names.empty() ? "" : ", ") + name;
  Push(Question("Changed on the disk", {names + " changed on the disk since the editor read it", "(a run, an import or another editor)."},
                {{'O', "Overwrite with the version shown here", [changed, then](Editor& e) { e.WriteFiles(changed, then); }}}));
}

void Editor::WriteFiles(std::vector<NewFile> files, const std::function<void(Editor&)>& then,
                        const std::vector<int>& run_positions) {
  std::string failed;
  size_t replaced = 0;
  // Read again under the lock, as the list is written: a run that ended after the sysop chose
  // to keep its positions has moved them on once more.
  RefreshFiles take_run_positions = [&](std::vector<NewFile>& new_files) {
    DataFile disk{board_.read.swap.name, false, {}};
    if (int err = ReadDataFile(host_.ctx.files, disk)) {
      failed = disk.name;
      return err;
    }
    for (NewFile& file : new_files) {
      if (file.name != disk.name) continue;
      for (int i : run_positions) {
        size_t at = kSwapEntrySize * static_cast<size_t>(i - 1) + kLastDoneOffset;
        if (at < disk.bytes.size() && at < file.bytes.size()) file.bytes[at] = disk.bytes[at];
      }
    }
    return 0;
  };
  // A run holds its directory's lock for a few seconds at most; the sysop is not kept
  // waiting longer than that and can save again when it is over.
  int err = files.empty() ? 0 : host_.guarded([&] {
    return ReplaceFiles(host_.ctx.files, files, failed, replaced, kSaveLockWait,
                        run_positions.empty() ? RefreshFiles{} : take_run_positions);
  });
  if (err == kLockViolation && failed.empty()) {
    Refuse("A run is working in this directory, so nothing was saved. Save again (F2) when it has ended.");
    return;
  }
  std::string names;
  for (size_t i = 0; i < replaced; ++i) {
    DataFile& read = FileNamed(board_.read, files[i].name);
    read.present = true;
    read.bytes = files[i].bytes;
    names += (names.empty() ? "" : ", ") + files[i].name;
    if (&read == &board_.read.swap) {
      // The positions shown are the ones written.
      SwapStuff written = SwapListOf(read);
      for (int entry : run_positions) board_.swap.Entry(entry).LastDone = written.Entry(entry).LastDone;
    }
  }
  if (err != 0) {
    Refuse("Cannot save " + failed + ": " + DosErrorText(err) + ". " +
           (replaced == 0 ? "No file was changed." : "Saved only " + names + "."));
    return;
  }
  Say(names.empty() ? "Nothing to save: the files are as they were read." : "Saved " + names + ".");
  if (then) then(*this);
}

}  // namespace dorvex::ctl::editor
