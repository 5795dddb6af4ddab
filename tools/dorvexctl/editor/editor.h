#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ctl_context.h"
#include "editor/edited_board.h"
#include "editor/widgets/view.h"

namespace dorvex::ctl::editor {

/// What the editor needs from outside besides the console.
struct EditorHost {
  /// The files, the clock and the archive lister of the command; its streams are not used
  /// while the editor runs.
  CtlContext& ctx;
  std::function<void()> beep;
  /// Runs a replacement of data files with the program's ending signals held back.
  std::function<int(const std::function<int()>&)> guarded = [](const std::function<int()>& write) { return write(); };
};

/// The full-screen editor of the three data files: a stack of views over the records, drawn
/// into the screen image; nothing is written before Save.
class Editor {
 public:
  Editor(EditorHost host, const BoardFiles& files);

  /// Draws the whole screen as the views now stand.
  void Draw();
  /// Takes one key.
  void HandleKey(const Key& key);
  /// True once the sysop has quit.
  bool done() const { return done_; }

  EditedBoard& board() { return board_; }
  EditorHost& host() { return host_; }
  /// True when the files as they would be saved differ from the files as read or last saved.
  bool unsaved() const { return !board_.ChangedFiles().empty(); }
  /// Takes back the last change (Ctrl+Z); false when there is none left.
  bool Undo();
  /// How many changes Ctrl+Z can take back.
  size_t undo_depth() const { return undo_.size(); }
  /// The most changes kept for Ctrl+Z.
  static constexpr size_t kUndoLimit = 100;
  void Beep() { host_.beep(); }
  void Say(std::string message) { message_ = std::move(message); }
  /// Refuses a key: a beep, and a message when there is one.
  void Refuse(const std::string& message = "");
  /// Shows the cursor on a cell after the drawing (a field being edited).
  void CursorAt(int column, int row);

  void Push(std::unique_ptr<View> view);
  void Pop();
  /// Back to the main menu, and on from there to `view` when given.
  void OpenFromMenu(std::unique_ptr<View> view);

  /// Asks whether to save, then saves the changed files.
  void AskSave();
  /// Quits, asking first when there are unsaved changes.
  void AskQuit();
  /// Saves the changed files now; a file changed on the disk since it was read is asked
  /// about first. `then` runs after a save that wrote everything.
  void Save(std::function<void(Editor&)> then = nullptr);
  void Quit() { done_ = true; }

 private:
  /// Writes the files; the rotation positions of the entries `run_positions` are taken from
  /// DORVEX.SWP as it is on the disk at the moment of writing.
  void WriteFiles(std::vector<NewFile> files, const std::function<void(Editor&)>& then,
                  const std::vector<int>& run_positions = {});
  void Handle(const Key& key);

  /// The records at one moment, and their bytes to compare.
  struct Snapshot {
    INIStuff ini;
    SwapStuff swap;
    std::vector<HolidayStuff> holidays;
    std::vector<uint8_t> bytes;
  };
  Snapshot Take() const;
  /// Keeps the records as they were before the key just handled when it changed them; a run
  /// of typing in one field is one change.
  void NoteChange(bool typing);

  EditorHost host_;
  EditedBoard board_;
  std::vector<std::unique_ptr<View>> views_;
  std::vector<std::unique_ptr<View>> gone_;  // popped during the current key
  std::string message_;
  bool done_ = false;
  Snapshot last_;               // the records after the last key
  std::vector<Snapshot> undo_;  // the records before each change, the latest last
  bool typing_ = false;         // the last key typed into a field and changed it
};

}  // namespace dorvex::ctl::editor
