/*
 * Shows the board's swap entries as a scrolling table, one fixed-width line per entry, and opens
 * an entry's own screen on Enter. A ListCursor holds the chosen row (0-based) and the first
 * visible row, while the table numbers entries from 1, matching swap.Entry and EntryScreen. The
 * Directory column takes whatever width the box leaves. The header and every line are built from
 * the same Fit widths, so they stay aligned.
 */
#include <algorithm>

#include "board/names.h"
#include "editor/editor.h"
#include "editor/widgets/list_cursor.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"

namespace dorvex::ctl::editor {

namespace {

int FirstRow() { return TopRow() + 1; }
// Rows from FirstRow through BottomRow inclusive.
int ListRows() { return BottomRow() - FirstRow() + 1; }

// Counts the non-empty names in the entry's list, wherever they sit in it.
int NameCount(const SwapEntry& e) {
  int count = 0;
  for (const auto& name : e.SwapList) count += name.IsEmpty() ? 0 : 1;
  return count;
}

/// The directory column's width: what is left of the table's width (75 characters at the
/// least, and a column for the scroll marks).
size_t DirectoryWidth() { return static_cast<size_t>(std::max(20, InsideWidth() - 56)); }

/// One line of the table.
std::string EntryLine(int i, const SwapEntry& e) {
  // The number is right-aligned in three characters: entry 7 gives "  7" and entry 20 gives " 20".
  std::string number = std::to_string(i);
  // These widths must match the header's in Draw: 4, 9, the directory width, 7, 9, 11, 9 and 6.
  // OnOffSwitch and HolidayFlag read On only when they are exactly 1.
  return Fit(std::string(3 - number.size(), ' ') + number, 4) + Fit(e.TargetFile.Text(), 9) +
         Fit(e.TargetFilePath.Text(), DirectoryWidth()) + Fit(e.OnOffSwitch == 1 ? "On" : "Off", 7) +
         Fit(e.HolidayFlag == 1 ? "On" : "Off", 9) + Fit(SequenceName(e.SequenceType), 11) +
         Fit(std::to_string(e.LastDone), 9) + Fit(std::to_string(NameCount(e)), 6);
}

class SwapListView : public View {
 public:
  // select is 1-based, as in the table; the cursor keeps it 0-based.
  explicit SwapListView(int select) { cursor_.selected = select - 1; }
  std::string Heading() const override { return "Swap list (DORVEX.SWP)"; }
  std::string KeyLine() const override { return "\x18\x19 PgUp PgDn Choose  Enter Open entry  Esc Back  F1 Help  F2 Save  F10 Quit"; }
  std::string Help() const override {
    return "The 20 target screens a run replaces, one line each:\n"
           "Target    the board's screen (its name without extension); empty: none\n"
           "Directory where the target lies, ending with a backslash\n"
           "Active    On: the run rotates this target\n"
           "Holidays  On: on a holiday the target takes the holiday's screen\n"
           "Mode      Random or Sequential rotation\n"
           "Position  the name the last rotation chose (0: none yet)\n"
           "Names     how many alternative screens the entry has (up to 100)\n"
           "Enter opens an entry to edit its fields and its names.";
  }
  void Draw(Editor& editor) override {
    // Clamping first keeps the selection and the top within SwapMax entries and the current page
    // size, which changes with the box.
    cursor_.Clamp(SwapMax, ListRows());
    Put(kLeftColumn, TopRow(), InsideWidth(),
        Fit("  #", 4) + Fit("Target", 9) + Fit("Directory", DirectoryWidth()) + Fit("Active", 7) + Fit("Holidays", 9) +
            Fit("Mode", 11) + Fit("Position", 9) + "Names", FieldAt());
    // Stops at the last entry when the page has more rows than entries remain.
    for (int r = 0; r < ListRows() && cursor_.top + r < SwapMax; ++r) {
      int i = cursor_.top + r + 1;
      Put(kLeftColumn, FirstRow() + r, InsideWidth() - 1, EntryLine(i, editor.board().swap.Entry(i)),
          i - 1 == cursor_.selected ? SelectedAt() : NormalAt());
    }
    DrawScrollMarks(kLeftColumn + InsideWidth() - 1, FirstRow(), ListRows(), cursor_.top, SwapMax);
  }
  void HandleKey(const Key& key, Editor& editor) override {
    if (cursor_.HandleKey(key, SwapMax, ListRows())) return;
    if (key.IsControl(Enter)) {
      // selected + 1 turns the cursor's 0-based row into the entry number that EntryScreen takes.
      editor.Push(EntryScreen(cursor_.selected + 1));
    } else if (key.IsControl(Esc)) {
      editor.Pop();
    } else {
      editor.Beep();
    }
  }

 private:
  ListCursor cursor_;
};

}  // namespace

std::unique_ptr<View> SwapListScreen(int select) { return std::make_unique<SwapListView>(select); }

}  // namespace dorvex::ctl::editor
