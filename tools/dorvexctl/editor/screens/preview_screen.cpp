/*
 * Shows what a run on a typed date would install, by calling PreviewBoard on the editor's current
 * in-memory files and capturing what it writes. A LineEdit holds the date. On the first Draw it is
 * filled with the host's current date and the preview runs at once; later, Enter or a Reload runs
 * it again. Run parses the date with DateOf, sends the command's normal and error output into
 * string streams, and splits them into lines converted to code page 437. Draw wraps those lines to
 * the box's width at every drawing, marks "NOT FOUND" lines for the alert colour, and scrolls them
 * by top_.
 */
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "board/resolved_holidays.h"
#include "calendar/date_math.h"
#include "commands/commands.h"
#include "editor/editor.h"
#include "editor/widgets/line_edit.h"
#include "editor/widgets/list_cursor.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"
#include "text/code_page.h"

namespace dorvex::ctl::editor {

namespace {

int FirstRow() { return TopRow() + 2; }
// Rows from FirstRow through BottomRow inclusive, hence the +1.
int ListRows() { return BottomRow() - FirstRow() + 1; }

std::optional<TodayDate> DateOf(const std::string& text) {
  unsigned year = 0, month = 0, day = 0;
  char tail = 0;
  // The trailing %c catches any character after the day, so a count of exactly 3 plus the length
  // of 10 demand the bare YYYY-MM-DD form. Example: "1995-1-255" is 10 long but scans month 1 and
  // day 25, then %c takes the '5', so the count is 4 and it is refused.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4u-%2u-%2u%c", &year, &month, &day, &tail) != 3) return {};
  // Years outside 1583..9999 are refused, as are days IsDayOfYear rejects, before GetDOW is asked
  // about the date.
  if (year < 1583 || year > 9999 ||
      !IsDayOfYear(static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day))) {
    return {};
  }
  TodayDate today{static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day), 0};
  // The day of the week is worked out afterwards from the date itself, with the time fields at
  // zero.
  today.DDOW = GetDOW(DateTime{today.DYear, today.DMonth, today.DDay, 0, 0, 0});
  return today;
}

class PreviewView : public View {
 public:
  std::string Heading() const override { return "Preview"; }
  std::string KeyLine() const override {
    return "Type a date  Enter Show  \x18\x19 PgUp PgDn Scroll  Esc Back  F1 Help  F10 Quit";
  }
  std::string Help() const override {
    return "What a run on the date would install, with the files as they are in the\n"
           "editor (saved or not), as dorvexctl preview shows it. Nothing is written.\n"
           "Type the date as YYYY-MM-DD and press Enter.";
  }
  void Draw(Editor& editor) override {
    if (!ran_) {
      char text[16];
      // The % 10000 and % 100 keep each value within the digits the format asks for, so the text
      // stays at 10 characters.
      std::snprintf(text, sizeof text, "%04u-%02u-%02u", editor.host().ctx.now.year % 10000u, editor.host().ctx.now.month % 100u,
                    editor.host().ctx.now.day % 100u);
      date_ = LineEdit(text, 10);
      date_.Select();
      // Run sets ran_, so this happens only at the first drawing.
      Run(editor);
    }
    Put(kLeftColumn, TopRow(), 6, "Date", NormalAt());
    // date_.Draw returns the column for the cursor, which the editor places on the date row.
    editor.CursorAt(date_.Draw(kLeftColumn + 6, TopRow(), 11, EditAt()), TopRow());
    Put(kLeftColumn + 18, TopRow(), InsideWidth() - 18, "(YYYY-MM-DD, Enter shows it)", NormalAt());
    // The lines wrap at the box's width, a continuation indented under its line's text; a
    // line that tells of a screen not found stands out, with its continuation.
    shown_.clear();
    alert_.clear();
    size_t width = static_cast<size_t>(InsideWidth() - 1);
    for (const std::string& line : lines_) {
      // Continuations are indented two past the line's own leading spaces, with the indent capped
      // at 20. Example: a line with 4 leading spaces has its rest wrapped at width-6, each piece
      // prefixed by 6 spaces.
      size_t indent = std::min<size_t>(line.find_first_not_of(' ') == std::string::npos ? 0 : line.find_first_not_of(' '), 20);
      bool alert = line.find("NOT FOUND") != std::string::npos;
      std::vector<std::string> pieces = WrapText(line, width);
      shown_.push_back(pieces.empty() ? "" : pieces[0]);
      alert_.push_back(alert);
      std::string rest;
      // The pieces after the first are joined again and rewrapped, because the first wrap used the
      // full width and not the narrower width of an indented continuation.
      for (size_t i = 1; i < pieces.size(); ++i) rest += (rest.empty() ? "" : " ") + pieces[i];
      if (rest.empty()) continue;
      for (const std::string& piece : WrapText(rest, width - indent - 2)) {
        shown_.push_back(std::string(indent + 2, ' ') + piece);
        alert_.push_back(alert);
      }
    }
    // The wrapped list can be shorter than at the last drawing, so top_ is pulled back to keep the
    // last page full. Example: 30 lines in 20 rows allow top_ from 0 to 10.
    top_ = std::clamp(top_, 0, std::max(0, static_cast<int>(shown_.size()) - ListRows()));
    for (int r = 0; r < ListRows(); ++r) {
      size_t index = static_cast<size_t>(top_ + r);
      bool shown = index < shown_.size();
      Put(kLeftColumn, FirstRow() + r, InsideWidth() - 1, shown ? shown_[index] : "",
          shown && alert_[index] ? AlertAt() : NormalAt());
    }
    DrawScrollMarks(kLeftColumn + InsideWidth() - 1, FirstRow(), ListRows(), top_, static_cast<int>(shown_.size()));
  }
  bool Reload(Editor& editor) override {
    // Runs again only when a preview was already made, so it reflects records changed since;
    // before that, Draw makes the first run.
    if (ran_) Run(editor);
    return true;
  }
  void HandleKey(const Key& key, Editor& editor) override {
    int count = static_cast<int>(shown_.size());
    // The arrows move one line and PgUp/PgDn one page; any other key gives 0 and falls through.
    // count is the number of wrapped lines from the last drawing.
    int step = key.Is(UpKey) ? -1 : key.Is(DownKey) ? 1 : key.Is(PgUp) ? -ListRows() : key.Is(PgDown) ? ListRows() : 0;
    if (step != 0) {
      top_ = std::clamp(top_ + step, 0, std::max(0, count - ListRows()));
      return;
    }
    if (key.IsControl(Enter)) {
      Run(editor);
      return;
    }
    if (key.IsControl(Esc)) {
      editor.Pop();
      return;
    }
    // The remaining keys edit the date; a key the LineEdit does not take beeps.
    if (date_.HandleKey(key) != LineEdit::Result::kTaken) editor.Beep();
  }

 private:
  void Run(Editor& editor) {
    ran_ = true;
    top_ = 0;
    lines_.clear();
    std::optional<TodayDate> today = DateOf(date_.text());
    if (!today) {
      // The old lines were already cleared, so the list stays empty beside the refusal.
      editor.Refuse(date_.text() + " is not a date: write it as YYYY-MM-DD, for example 1995-12-25.");
      return;
    }
    std::ostringstream out, err;
    const CtlContext& board = editor.host().ctx;
    // A copy of the host context with out and err swapped for local streams, so the command writes
    // into them and not to the host's output.
    CtlContext ctx{board.files,       out,          err, board.now, board.list_archive, board.read_member,
                   board.output, board.drives, board.drives_problem};
    PreviewBoard(ctx, editor.board().AsFiles(), *today);
    // Error lines come after the normal ones.
    std::istringstream text(out.str() + err.str());
    // A line that cannot be converted to code page 437 is shown as it came.
    for (std::string line; std::getline(text, line);) lines_.push_back(Utf8ToCp437(line).value_or(line));
  }

  bool ran_ = false;
  LineEdit date_;
  std::vector<std::string> lines_;
  std::vector<std::string> shown_;  // the lines as wrapped at the last drawing
  std::vector<bool> alert_;         // which of them tell of a screen not found
  int top_ = 0;
};

}  // namespace

std::unique_ptr<View> PreviewScreen() { return std::make_unique<PreviewView>(); }

}  // namespace dorvex::ctl::editor
