#include "editor/editor.h"

#include "console/video.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"

namespace dorvex::ctl::editor {

Editor::Editor(EditorHost host, const BoardFiles& files) : host_(std::move(host)), board_(EditedBoard::From(files)) {
  views_.push_back(MainMenu());
}

void Editor::Refuse(const std::string& message) {
  Beep();
  if (!message.empty()) message_ = message;
}

void Editor::Push(std::unique_ptr<View> view) { views_.push_back(std::move(view)); }

void Editor::Pop() {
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
  if (message.empty() && unsaved_) message = "Changed, not saved yet (F2 saves).";
  DrawFrame(views_[base]->Heading(), message, views_.back()->KeyLine());
  for (size_t i = base; i < views_.size(); ++i) {
    cursor_column_ = 0;
    views_[i]->Draw(*this);
  }
  if (cursor_column_ > 0) {
    CursorXY(static_cast<uint8_t>(cursor_column_), static_cast<uint8_t>(cursor_row_));
    SetCursor(false);
  } else {
    CursorOff();
  }
}

void Editor::HandleKey(const Key& key) {
  gone_.clear();
  message_.clear();
  View& top = *views_.back();
  if (!top.IsOverlay()) {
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
  if (!unsaved_) {
    Quit();
    return;
  }
  Push(Question("Quit", {"Some changes are not saved."},
                {{'Y', "Save, then quit", [](Editor& e) { e.Save([](Editor& again) { again.Quit(); }); }},
                 {'N', "Quit without saving", [](Editor& e) { e.Quit(); }}}));
}

}  // namespace dorvex::ctl::editor
