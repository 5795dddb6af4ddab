/*
 * Edits one swap list entry: a form of its six fields at the top, and below it a scrolling list of
 * its alternative names with an inline name editor. in_names_ says whether keys go to the form or
 * to the names. name_edit_ holds an open LineEdit for the chosen name, and its text reaches the
 * entry only through KeepName. Edits go straight into the editor's board, which Draw reads on
 * every draw. The form is built on the first draw, where the focus key picks the starting field or
 * a name position, and Commit keeps an open name edit before leaving the form.
 */
#include <optional>

#include "board/names.h"
#include "editor/editor.h"
#include "editor/widgets/form.h"
#include "editor/widgets/list_cursor.h"
#include "editor/widgets/look.h"
#include "editor/widgets/name_list.h"
#include "editor/screens/screens.h"

namespace dorvex::ctl::editor {

namespace {

constexpr int kLabelWidth = 18;
// The names start seven rows below the top, under the six-field form.
int NamesHeading() { return TopRow() + 7; }
int FirstNameRow() { return NamesHeading() + 1; }
// The name rows run down to BottomRow inclusive.
int NameRows() { return BottomRow() - FirstNameRow() + 1; }

// Adapts SwitchName to the int values a ChoiceField passes.
std::string OnOff(int value) { return SwitchName(static_cast<uint8_t>(value)); }

class EntryView : public View {
 public:
  EntryView(int entry, const std::string& focus_key) : entry_(entry), focus_key_(focus_key) {}

  std::string Heading() const override { return "Swap list entry " + std::to_string(entry_); }
  std::string KeyLine() const override {
    // The key line follows the mode: editing a name, moving in the names, or in the form.
    if (name_edit_) return "Type the name  Enter Keep  Esc Undo  \x18\x19 Keep and move  F2 Save  F10 Quit";
    if (in_names_) return "Enter Edit  Ins New  Del Remove  Ctrl+\x18\x19 Move  Tab Fields  Esc Back  F10 Quit";
    return "Tab/\x18\x19 Next field  \x1b\x1a Choose/move  Tab at the end: names  Esc Back  F10 Quit";
  }
  std::string Help() const override {
    return "The fields of one target screen, and below them its names.\n"
           "Fields: type to change a text or a number; \x1b \x1a or Space step\n"
           "through a choice; Tab, Enter and the arrows go to the next field,\n"
           "Tab at the last one to the names.\n"
           "Names: up to 100 alternative screens, each without its extension\n"
           "(8 characters). Enter or typing edits the chosen name; Enter keeps it,\n"
           "Esc undoes it. Ins puts an empty name before the chosen one, Del\n"
           "removes it (after asking), Ctrl+Up and Ctrl+Down move it.\n"
           "\x10 marks the rotation position (Position): a sequential rotation goes\n"
           "on with the name after it. The mark stays on its name when names are\n"
           "inserted, removed or moved.\n"
           "A run counts the names from position 1 up to the first gap.";
  }

  void Draw(Editor& editor) override {
    SwapEntry& e = Entry(editor);
    // The form is built only once, and the focus key is applied only then.
    if (form_.size() == 0) {
      BuildForm(e);
      if (focus_key_.rfind("SwapList", 0) == 0) {
        in_names_ = true;
        // The character after "SwapList" is skipped and the number after it read with atoi, so a
        // position of 5 selects index 4; a key with no number selects position 1.
        int position = focus_key_.size() > 9 ? std::atoi(focus_key_.c_str() + 9) : 1;
        names_.selected = position - 1;
      } else if (!focus_key_.empty()) {
        form_.FocusKey(focus_key_);
      }
    }
    int column = 0, row = 0;
    form_.Draw(TopRow(), kLabelWidth, !in_names_, &column, &row);
    // A column of 0 from the form leaves the cursor where it is.
    if (column > 0) editor.CursorAt(column, row);

    int count = Count(e);
    names_.Clamp(count, NameRows());
    // The legend of the rotation mark only while the mark is on a name of the list.
    bool marked = e.LastDone >= 1 && e.LastDone <= count;
    Put(kLeftColumn, NamesHeading(), InsideWidth(),
        "Names (" + std::to_string(LastUsedPosition(e)) + " positions used of 100" +
            (marked ? "; \x10 marks the rotation position)" : ")"),
        FieldAt());
    for (int r = 0; r < NameRows(); ++r) {
      int position = names_.top + r + 1;
      if (position > count) {
        Put(kLeftColumn, FirstNameRow() + r, InsideWidth(), "", NormalAt());
        continue;
      }
      bool chosen = in_names_ && position - 1 == names_.selected;
      std::string number = std::to_string(position);
      // The lead is 7 characters: the mark or a space, the number right-aligned in 4, and two
      // spaces; position 12 gives " " + "  12" + "  ".
      std::string lead = std::string(e.LastDone == position ? "\x10" : " ") + std::string(4 - number.size(), ' ') +
                         number + "  ";
      Put(kLeftColumn, FirstNameRow() + r, static_cast<int>(lead.size()), lead, NormalAt());
      int name_column = kLeftColumn + static_cast<int>(lead.size());
      if (chosen && name_edit_) {
        // While a name is being edited, the LineEdit draws itself in the 9-column name area and
        // returns the column for the cursor.
        editor.CursorAt(name_edit_->Draw(name_column, FirstNameRow() + r, 9, EditAt()), FirstNameRow() + r);
      } else {
        std::string name = e.Name(position).Text();
        // A blank before the last used position is a gap ("(empty)"); the one extra position after
        // it is the slot for a new name.
        if (name.empty()) name = position > LastUsedPosition(e) ? "(new)" : "(empty)";
        Put(name_column, FirstNameRow() + r, 9, name, chosen ? SelectedAt() : FieldAt());
      }
      // Blanks the rest of the row after the name.
      Put(name_column + 9, FirstNameRow() + r, InsideWidth() - static_cast<int>(lead.size()) - 9, "", NormalAt());
    }
    // Column 16 is just right of the 7-character lead and the 9-character name.
    DrawScrollMarks(kLeftColumn + 16, FirstNameRow(), NameRows(), names_.top, count);
  }

  void HandleKey(const Key& key, Editor& editor) override {
    if (in_names_) {
      NamesKey(key, editor);
      return;
    }
    // The form takes its keys first; the navigation keys it leaves move into the names.
    if (FormTakesKey(form_, key, editor)) return;
    if (key.IsControl(Tab) || key.IsControl(Enter) || key.Is(DownKey) || key.Is(ShftTab) || key.Is(UpKey)) {
      in_names_ = true;
      // Moving backward lands on the last shown position, the slot for a new name; moving forward
      // lands on the first.
      if (key.Is(ShftTab) || key.Is(UpKey)) names_.selected = Count(Entry(editor)) - 1;
      else names_.selected = 0;
    } else if (key.IsControl(Esc)) {
      editor.Pop();
    } else {
      editor.Beep();
    }
  }

  bool Reload(Editor&) override {
    // An open name edit is dropped without being kept, and the form takes its values again.
    name_edit_.reset();
    form_.Reload();
    return true;
  }

  void Commit(Editor& editor) override {
    // An open name edit is kept before the form is left, so its text is not lost.
    if (name_edit_) KeepName(editor);
    FormOutcome out = form_.Leave();
    if (!out.message.empty()) editor.Refuse(out.message);
  }

 private:
  SwapEntry& Entry(Editor& editor) { return editor.board().swap.Entry(entry_); }
  /// The positions shown: every one up to the last name, and one more for a new name.
  int Count(const SwapEntry& e) const { return std::min(SwapListMax, LastUsedPosition(e) + 1); }
  int Position() const { return names_.selected + 1; }

  void BuildForm(SwapEntry& e) {
    std::vector<FormField> fields;
    fields.push_back(TextField("Target screen", "TargetFile", e.TargetFile));
    fields.push_back(TextField("Directory", "TargetFilePath", e.TargetFilePath));
    fields.push_back(ChoiceField("Active", "OnOffSwitch", e.OnOffSwitch, {0, 1}, OnOff));
    fields.push_back(ChoiceField("Holidays", "HolidayFlag", e.HolidayFlag, {0, 1}, OnOff));
    fields.push_back(ChoiceField("Mode", "SequenceType", e.SequenceType, {0, 1},
                                 [](int v) { return SequenceName(static_cast<uint8_t>(v)); }));
    // 0 means no position; the list then shows no mark.
    fields.push_back(NumberField("Position", "LastDone", e.LastDone, 0, SwapListMax));
    form_.SetFields(std::move(fields));
  }

  void KeepName(Editor& editor) {
    Str<8>& name = Entry(editor).Name(Position());
    // The stored name is assigned only when the text differs, so an unchanged name keeps its
    // bytes.
    if (name_edit_->text() != name.Text()) {
      name.Assign(name_edit_->text());
    }
    name_edit_.reset();
  }

  void NamesKey(const Key& key, Editor& editor) {
    SwapEntry& e = Entry(editor);
    if (name_edit_) {
      if (key.IsControl(Esc)) {
        name_edit_.reset();
        return;
      }
      // Esc has already closed the edit above; a refused key leaves it open, a taken key stays in
      // it, and any other key keeps the name first: Enter stops there, and the rest fall through
      // to the list, so an arrow both keeps the name and moves.
      LineEdit::Result result = name_edit_->HandleKey(key);
      if (result == LineEdit::Result::kRefused) {
        editor.Refuse(key.IsRefused() ? "Only characters of code page 437 can be stored."
                      : key.IsTyped() ? "A name holds at most 8 characters."
                                      : "");
        return;
      }
      if (result == LineEdit::Result::kTaken) return;
      KeepName(editor);
      if (key.IsControl(Enter)) return;
    }
    int count = Count(e);
    if (names_.HandleKey(key, count, NameRows())) return;
    if (key.IsControl(Enter)) {
      // The edit starts from the stored name.
      name_edit_ = LineEdit(e.Name(Position()).Text(), Str<8>::kMax);
      name_edit_->Select();
    } else if (key.IsRefused()) {
      editor.Refuse("Only characters of code page 437 can be stored.");
    } else if (key.IsTyped()) {
      name_edit_ = LineEdit("", Str<8>::kMax);
      // The same key is handled again with the new empty edit open, so the typed character becomes
      // the name's first one.
      NamesKey(key, editor);
    } else if (key.Is(InsKey)) {
      // A new empty name goes in at the chosen position and is opened for typing at once; this
      // fails while position 100 holds a name.
      if (!InsertName(e, Position())) {
        editor.Refuse("Position 100 holds a name: remove one before inserting.");
        return;
      }
      name_edit_ = LineEdit("", Str<8>::kMax);
    } else if (key.Is(DelKey)) {
      // The slot after the last name holds nothing to remove.
      if (Position() > LastUsedPosition(e)) {
        editor.Refuse("There is no name here to remove.");
        return;
      }
      // Copied into the answer, which looks the entry up again through the Editor it is given, not
      // through this view.
      int entry = entry_, position = Position();
      editor.Push(Question("Remove a name", {"Remove the name " + e.Name(position).Text() + " at position " +
                                                 std::to_string(position) + " of entry " + std::to_string(entry) + "?",
                                             "The names after it move up one place."},
                           {{'Y', "Remove it",
                             [entry, position](Editor& again) {
                               DeleteName(again.board().swap.Entry(entry), position);
                             }},
                            {'N', "Keep it", nullptr}}));
    } else if (key.Is(CtrlUpKey) || key.Is(CtrlDownKey)) {
      int step = key.Is(CtrlUpKey) ? -1 : 1;
      // Moving down onto or past the new-name slot is refused; MoveName may refuse other moves,
      // and after a move the selection follows the name.
      if (Position() + step > count || !MoveName(e, Position(), step)) {
        editor.Beep();
        return;
      }
      names_.selected += step;
    } else if (key.IsControl(Tab)) {
      in_names_ = false;
      form_.Focus(0);
    } else if (key.Is(ShftTab)) {
      in_names_ = false;
      form_.Focus(static_cast<int>(form_.size()) - 1);
    } else if (key.IsControl(Esc)) {
      editor.Pop();
    } else {
      editor.Beep();
    }
  }

  // The swap entry number, counted from 1.
  int entry_;
  std::string focus_key_;
  Form form_;
  bool in_names_ = false;
  ListCursor names_;
  std::optional<LineEdit> name_edit_;
};

}  // namespace

std::unique_ptr<View> EntryScreen(int entry, const std::string& focus_key) {
  return std::make_unique<EntryView>(entry, focus_key);
}

}  // namespace dorvex::ctl::editor
