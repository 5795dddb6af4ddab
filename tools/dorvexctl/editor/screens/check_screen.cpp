/*
 * Lists the problems the board checks find in the editor's current files and lets the user jump
 * from a problem to the screen holding the field it names. CheckView runs CheckBoard on the
 * editor's board, saved or not, on its first draw, on Resume and on Reload, so a problem fixed in
 * a field screen is gone on return. Draw splits the inside into a heading line, a scrolling list,
 * a rule and a detail area sized for the longest wrapped problem. Enter parses the chosen
 * problem's place text in ScreenOfPlace and pushes the entry, holiday or settings screen with the
 * field name as its focus key.
 */
#include <algorithm>
#include <cstdlib>

#include "board/board_view.h"
#include "board/screen_finder.h"
#include "checks/check.h"
#include "editor/editor.h"
#include "editor/widgets/list_cursor.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"
#include "text/code_page.h"

namespace dorvex::ctl::editor {

namespace {

/// The inside's rows below the heading line: the list, a rule, and the chosen problem's
/// detail, which takes the rows its wrapped text needs (at least 2, at most half of them).
int InsideRows() { return BottomRow() - TopRow(); }
int DetailRows(size_t lines) { return std::clamp(static_cast<int>(lines), 2, InsideRows() / 2); }

// Text that has no code page 437 form is shown as its UTF-8 bytes.
std::string Cp437(const std::string& utf8) { return Utf8ToCp437(utf8).value_or(utf8); }

/// The screen that shows the field a problem's place names: "DORVEX.SWP entry 3 TargetFile",
/// "DORVEX.DAT record 12 (Christmas) HData2", "DORVEX.INI SourcePath".
std::unique_ptr<View> ScreenOfPlace(const std::string& place) {
  // Returns the text from index at on, skipping one leading space, or empty when at is past the
  // end; for "DORVEX.SWP entry 3 TargetFile", strtol stops at the space after 3 and this yields
  // "TargetFile".
  auto field_after = [&](size_t at) { return at < place.size() ? place.substr(at + (place[at] == ' ' ? 1 : 0)) : ""; };
  const std::string swap = "DORVEX.SWP entry ";
  const std::string dat = "DORVEX.DAT record ";
  if (place.rfind(swap, 0) == 0) {
    char* end = nullptr;
    long entry = std::strtol(place.c_str() + swap.size(), &end, 10);
    // Entries outside 1..SwapMax give no screen; text with no digits parses as 0 and is caught
    // here too.
    if (entry < 1 || entry > SwapMax) return nullptr;
    return EntryScreen(static_cast<int>(entry), field_after(static_cast<size_t>(end - place.c_str())));
  }
  if (place.rfind(dat, 0) == 0) {
    char* end = nullptr;
    long record = std::strtol(place.c_str() + dat.size(), &end, 10);
    // Record numbers in the place text count from 1, the holiday screen takes a 0-based index,
    // hence record - 1 below; no upper bound is checked here.
    if (record < 1) return nullptr;
    // The holiday's name in parentheses comes before the field.
    size_t close = place.rfind(')');
    std::string field = close == std::string::npos ? "" : field_after(close + 1);
    return HolidayScreen(static_cast<size_t>(record - 1), field);
  }
  // "DORVEX.INI" is 10 characters, so field_after(10) skips the space and yields the field name,
  // or empty for the bare file name.
  if (place == "DORVEX.INI" || place.rfind("DORVEX.INI ", 0) == 0) return SettingsScreen(field_after(10));
  return nullptr;
}

class CheckView : public View {
 public:
  std::string Heading() const override { return "Check"; }
  std::string KeyLine() const override {
    return "\x18\x19 PgUp PgDn Choose  Enter Go to the field  Esc Back  F1 Help  F10 Quit";
  }
  std::string Help() const override {
    return "The problems a run would meet or hide with the files as they are in the\n"
           "editor (saved or not), as dorvexctl check finds them; the screens and\n"
           "directories are looked up on the disk.\n"
           "Enter on a problem opens the field it names.";
  }
  void Resume(Editor& editor) override { Run(editor); }
  bool Reload(Editor& editor) override {
    Run(editor);
    return true;
  }
  void Draw(Editor& editor) override {
    // Runs the check when Draw comes before any Resume or Reload.
    if (!ran_) Run(editor);
    int count = static_cast<int>(problems_.size());
    if (count == 0) {
      Put(kLeftColumn, TopRow(), InsideWidth(), "No problems found.", FieldAt());
      return;
    }
    // The detail's rows fit the longest problem, so that the list keeps its height.
    size_t longest = 0;
    for (const Problem& p : problems_) {
      longest = std::max(longest, WrapText(Cp437(FormatProblem(p)), static_cast<size_t>(InsideWidth())).size());
    }
    // Inside rows less the rule less the detail; with 20 inside rows and a longest problem of 3
    // wrapped lines, DetailRows is clamp(3, 2, 10) = 3 and the list gets 16 rows.
    list_rows_ = InsideRows() - 1 - DetailRows(longest);
    // Clamped to the current count before selected is used as an index on the next line.
    cursor_.Clamp(count, list_rows_);
    std::vector<std::string> lines = WrapText(Cp437(FormatProblem(problems_[static_cast<size_t>(cursor_.selected)])),
                     static_cast<size_t>(InsideWidth()));
    Put(kLeftColumn, TopRow(), InsideWidth(),
        std::to_string(count) + (count == 1 ? " problem" : " problems") + " found:", FieldAt());
    for (int r = 0; r < list_rows_ && cursor_.top + r < count; ++r) {
      const Problem& p = problems_[static_cast<size_t>(cursor_.top + r)];
      // One column narrower than the inside, so the scroll marks drawn after the loop have the
      // last column.
      Put(kLeftColumn, TopRow() + 1 + r, InsideWidth() - 1, Cp437(p.place + ": " + p.what),
          cursor_.top + r == cursor_.selected ? SelectedAt() : NormalAt());
    }
    DrawScrollMarks(kLeftColumn + InsideWidth() - 1, TopRow() + 1, list_rows_, cursor_.top, count);
    int detail_row = TopRow() + 1 + list_rows_;
    // Equals DetailRows(longest), so the detail lines end exactly on BottomRow.
    int detail_rows = BottomRow() - detail_row;
    Put(kLeftColumn, detail_row, InsideWidth(), std::string(static_cast<size_t>(InsideWidth()), '\xC4'), NormalAt());
    for (int i = 0; i < detail_rows && i < static_cast<int>(lines.size()); ++i) {
      std::string line = lines[static_cast<size_t>(i)];
      // A detail longer than its rows ends in an ellipsis; the rows grow with the window.
      if (i == detail_rows - 1 && static_cast<int>(lines.size()) > detail_rows) line = Fit(line, static_cast<size_t>(InsideWidth() - 3)) + "...";
      Put(kLeftColumn, detail_row + 1 + i, InsideWidth(), line, FieldAt());
    }
  }
  void HandleKey(const Key& key, Editor& editor) override {
    int count = static_cast<int>(problems_.size());
    // At least one row is passed as the page size, since list_rows_ can fall below 1 in a very
    // small window.
    if (cursor_.HandleKey(key, count, std::max(1, list_rows_))) return;
    // With no problems there is no selected index to look up.
    if (key.IsControl(Enter) && count > 0) {
      std::unique_ptr<View> target = ScreenOfPlace(problems_[static_cast<size_t>(cursor_.selected)].place);
      // Places with no known prefix, or with an entry out of range, name no screen.
      if (!target) {
        editor.Refuse("This problem names no field of the editor.");
        return;
      }
      editor.Push(std::move(target));
    } else if (key.IsControl(Esc)) {
      editor.Pop();
    } else {
      editor.Beep();
    }
  }

 private:
  // Checks a copy of the board built from the editor's state, so unsaved edits count; screens and
  // directories are looked up through the host's files, and the current year is passed along.
  void Run(Editor& editor) {
    ran_ = true;
    BoardFiles files = editor.board().AsFiles();
    BoardView board = ViewBoard(files);
    ScreenFinder screens(board.ini, editor.host().ctx.files, editor.host().ctx.list_archive);
    CheckScope scope{board, editor.host().ctx.files, screens, editor.host().ctx.now.year};
    problems_ = CheckBoard(scope);
  }

  bool ran_ = false;
  // Set by Draw and used by HandleKey as the page size.
  int list_rows_ = 1;
  Problems problems_;
  ListCursor cursor_;
};

}  // namespace

std::unique_ptr<View> CheckScreen() { return std::make_unique<CheckView>(); }

}  // namespace dorvex::ctl::editor
