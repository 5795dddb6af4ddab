/*
 * Runs the editor as a stack of views over one EditedBoard. Each key goes to the top view, or for
 * the global keys to undo, help, save and quit. After every key, NoteChange compares a byte
 * snapshot of all three files with the last one to record an undo step. Views popped during a key
 * wait in gone_ until the next key begins. Undo reloads every view above the menu and closes any
 * whose record is gone.
 */
#include "editor/editor.h"

#include "editor/widgets/canvas.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"

namespace dorvex::ctl::editor {

Editor::Editor(EditorHost host, const BoardFiles& files) : host_(std::move(host)), board_(EditedBoard::From(files)) {
  views_.push_back(MainMenu());
  // The first snapshot is the board as read, so the first change has a state to go back to.
  last_ = Take();
}

Editor::Snapshot Editor::Take() const {
  Snapshot now{board_.ini, board_.swap, board_.holidays, board_.IniBytes()};
  for (const std::vector<uint8_t>& bytes : {board_.SwapBytes(), board_.DatBytes()}) {
    now.bytes.push_back(0xFF);  // between files, so that bytes cannot pass from one to the next
    now.bytes.insert(now.bytes.end(), bytes.begin(), bytes.end());
  }
  return now;
}

void Editor::NoteChange(bool typing) {
  Snapshot now = Take();
  // A key that changed nothing ends a typing run, so the next typed key starts a new undo step.
  if (now.bytes == last_.bytes) {
    typing_ = false;
    return;
  }
  // Within a typing run only the state before its first key is kept: typing three letters into a
  // field gives one undo step, back to before the first letter.
  if (!(typing && typing_)) {
    undo_.push_back(std::move(last_));
    // Past kUndoLimit the oldest step is dropped, so at most 100 remain.
    if (undo_.size() > kUndoLimit) undo_.erase(undo_.begin());
  }
  typing_ = typing;
  last_ = std::move(now);
}

bool Editor::Undo() {
  if (undo_.empty()) return false;
  Snapshot before = std::move(undo_.back());
  undo_.pop_back();
  board_.ini = before.ini;
  board_.swap = before.swap;
  board_.holidays = before.holidays;
  last_ = std::move(before);
  typing_ = false;
  // The screens take the records again; one whose record is gone closes with those above it.
  for (size_t i = 1; i < views_.size(); ++i) {
    if (!views_[i]->Reload(*this)) {
      while (views_.size() > i) Pop();
      break;
    }
  }
  return true;
}

void Editor::Refuse(const std::string& message) {
  Beep();
  if (!message.empty()) message_ = message;
}

void Editor::CursorAt(int column, int row) { EditorCanvas().CursorAt(column, row); }

void Editor::Push(std::unique_ptr<View> view) { views_.push_back(std::move(view)); }

void Editor::Pop() {
  // The bottom view, the main menu, is never popped.
  if (views_.size() <= 1) return;
  // The view may be the one whose key is being handled: it lives until the key is done.
  gone_.push_back(std::move(views_.back()));
  views_.pop_back();
  views_.back()->Resume(*this);
}

void Editor::OpenFromMenu(std::unique_ptr<View> view) {
  while (views_.size() > 1) Pop();
  if (view) Push(std::move(view));
}

void Editor::Draw() {
  size_t base = views_.size() - 1;
  while (base > 0 && views_[base]->IsOverlay()) --base;
  std::string message = message_;
  if (message.empty() && unsaved()) message = "Changed, not saved yet (F2 saves).";
  // A message longer than its line is shown whole in a box over the foot of the work box.
  std::vector<std::string> long_message;
  // A message wider than the screen minus its two border columns moves into the box instead.
  if (static_cast<int>(message.size()) > ScreenColumns() - 2) {
    long_message = WrapText(message, static_cast<size_t>(ScreenColumns() - 10));
    message.clear();
  }
  DrawFrame(views_[base]->Heading(), message, views_.back()->KeyLine());
  for (size_t i = base; i < views_.size(); ++i) {
    EditorCanvas().CursorAt(0, 0);
    views_[i]->Draw(*this);
  }
  if (!long_message.empty()) {
    int height = static_cast<int>(long_message.size());
    // The box ends one row above the bottom row and has one border row above the text lines.
    int y2 = BottomRow() - 1, y1 = y2 - height - 1;
    DrawBox(3, y1, ScreenColumns() - 4, y2, "");
    for (int i = 0; i < height; ++i) {
      Put(5, y1 + 1 + i, ScreenColumns() - 10, long_message[static_cast<size_t>(i)], FieldAt());
    }
  }
}

void Editor::HandleKey(const Key& key) {
  Handle(key);
  // Typing into a field and removing from it in place; a run of them is one change.
  NoteChange(key.IsTyped() || key.IsControl(BackSpace) || key.Is(DelKey));
}

void Editor::Handle(const Key& key) {
  // Views popped by the previous key can be freed now, because none of their key handlers is
  // running.
  gone_.clear();
  message_.clear();
  View& top = *views_.back();
  // An overlay on top gets every key itself, so Ctrl+Z, F1, F2 and the quit keys do nothing
  // beneath it.
  if (!top.IsOverlay()) {
    if (key.IsControl(CtrlZ)) {
      // Commit puts a field being edited into the records, and NoteChange records it as its own
      // step. The Undo that follows takes back that pending edit first.
      top.Commit(*this);
      NoteChange(false);
      if (!Undo()) Refuse("Nothing to undo: the records are as they were read.");
      else Say("Undone" + std::string(undo_.empty() ? ": the records are as they were read." : "."));
      return;
    }
    if (key.IsControl(CtrlC)) {
      top.Commit(*this);
      AskQuit();
      return;
    }
    if (key.Is(F1)) {
      Push(HelpBox(top.Heading(), top.Help()));
      return;
    }
    if (key.Is(F2)) {
      top.Commit(*this);
      Save();
      return;
    }
    if (key.Is(F10)) {
      top.Commit(*this);
      AskQuit();
      return;
    }
  }
  top.HandleKey(key, *this);
}

void Editor::AskSave() {
  std::vector<NewFile> changed = board_.ChangedFiles();
  if (changed.empty()) {
    Say("Nothing to save: the files are as they were read.");
    return;
  }
  std::string names;
  for (const NewFile& f : changed) names += (names.empty() ? "" : ", ") + f.name;
  Push(Question("Save", {"Write the changed files now?", "They are: " + names + "."},
                {{'Y', "Save them", [](Editor& e) { e.Save(); }}, {'N', "Do not save", nullptr}}));
}

void Editor::AskQuit() {
  if (!unsaved()) {
    Quit();
    return;
  }
  Push(Question("Quit", {"Some changes are not saved."},
                {{'Y', "Save, then quit", [](Editor& e) { e.Save([](Editor& again) { again.Quit(); }); }},
                 {'N', "Quit without saving", [](Editor& e) { e.Quit(); }}}));
}

}  // namespace dorvex::ctl::editor
