/*
 * Shows the board's holiday records one per line, with a last line for a new record, and lets the
 * user open, insert, delete and reorder them. Draw computes this year's dates and each record's
 * Internal place for the whole list on every draw. It lays out columns whose name and rule widths
 * grow with the window, dims records at or past HoliArrayLimit, and writes a two-line detail of
 * the chosen line below a rule. HandleKey changes editor.board().holidays directly; Enter or Ins
 * pushes the holiday screen for the chosen index, and a delete waits for a Yes to the question it
 * asks.
 */
#include "board/names.h"
#include "editor/editor.h"
#include "editor/holiday_dates.h"
#include "editor/widgets/list_cursor.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"
#include "text/code_page.h"
#include "text/holiday_words.h"

namespace dorvex::ctl::editor {

namespace {

int FirstRow() { return TopRow() + 1; }
/// The list's rows; below them a rule and two rows for the chosen record's detail.
int ListRows() { return BottomRow() - 3 - FirstRow() + 1; }

/// A new record: switched on, a Constant holiday on 1 January.
HolidayStuff NewHoliday() {
  HolidayStuff h;
  h.OnOffSwitch = 1;
  h.HolidayType = kHolidayConstant;
  h.HData1 = 1;
  h.HData2 = 1;
  return h;
}

/// ASCII words in code page 437 (they are the same bytes); other text as far as it goes.
std::string Cp437(const std::string& utf8) { return Utf8ToCp437(utf8).value_or(utf8); }

class HolidayListView : public View {
 public:
  // The index may be past the list; Draw clamps it before it is used.
  explicit HolidayListView(size_t select) { cursor_.selected = static_cast<int>(select); }
  std::string Heading() const override { return "Holidays (DORVEX.DAT)"; }
  std::string KeyLine() const override {
    return "Enter Open  Ins New  Del Delete  Ctrl+\x18\x19 Move  Esc Back  F1 Help  F10 Quit";
  }
  std::string Help() const override {
    return "The holiday records in file order, a line each: the switch, the kind, the\n"
           "code (the holiday's screen name), the name, the rule in words and the date\n"
           "this year. The last line adds a new record.\n"
           "Enter opens a record. Ins puts a new record before the chosen one,\n"
           "Del removes the chosen one (after asking), Ctrl+Up and Ctrl+Down move it.\n"
           "Order matters: Internal records take the Internal dates in file order, and\n"
           "when several holidays fall on a day the later record wins a target.\n"
           "A run reads the first 700 records; the others are shown as not used.";
  }
  void Draw(Editor& editor) override {
    std::vector<HolidayStuff>& records = editor.board().holidays;
    // One more than the records, for the new-record line.
    int count = static_cast<int>(records.size()) + 1;
    cursor_.Clamp(count, ListRows());
    // Both vectors are indexed by record, as the rows below read them.
    std::vector<std::string> dates = DatesInYear(records, editor.host().ctx.now.year);
    std::vector<int> places = InternalPlaces(records);
    // A wider screen widens the name column up to the longest name, and the rule column
    // takes the rest but the date's 11 characters; the last column is kept for the scroll
    // marks.
    int width = InsideWidth() - 1;
    // The name column is 16 wide up to an inside width of 76, and up to 30 from 90 on. The rule
    // takes the rest after 28 columns of number, switch, kind and code, two spaces and the
    // 11-character date, at least 18. At inside width 80: width 79, name 20, rule 79 - 28 - 20 - 2
    // - 11 = 18.
    size_t name_width = 16 + static_cast<size_t>(std::clamp(InsideWidth() - 76, 0, 14));
    size_t rule_width = static_cast<size_t>(std::max(18, width - 28 - static_cast<int>(name_width) - 2 - 11));
    Put(kLeftColumn, TopRow(), width,
        Fit("    #", 6) + Fit("On", 4) + Fit("Kind", 9) + Fit("Code", 9) + Fit("Name", name_width + 1) +
            Fit("Rule", rule_width + 1) + "Date",
        FieldAt());
    for (int r = 0; r < ListRows(); ++r) {
      int index = cursor_.top + r;
      uint8_t attr = index == cursor_.selected ? SelectedAt() : NormalAt();
      if (index >= count) {
        Put(kLeftColumn, FirstRow() + r, width, "", NormalAt());
      } else if (index == count - 1) {
        Put(kLeftColumn, FirstRow() + r, width, "      (a new record: Enter or Ins)", attr);
      } else {
        const HolidayStuff& h = records[static_cast<size_t>(index)];
        std::string number = std::to_string(index + 1);
        // The number is right-aligned in 5 columns; the min keeps the pad from underflowing for
        // longer numbers.
        std::string line = Fit(std::string(5 - std::min<size_t>(5, number.size()), ' ') + number, 6) +
                           Fit(h.OnOffSwitch == 1 ? "On" : "Off", 4) + Fit(Cp437(KindName(h.HolidayType)), 9) +
                           Fit(h.HolidayCode.Text(), 9) + Fit(h.HolidayName.Text(), name_width) + " " +
                           Fit(Cp437(RuleInWords(h, places[static_cast<size_t>(index)])), rule_width) + " " +
                           Cp437(dates[static_cast<size_t>(index)]);
        // Records a run does not read are dimmed, but not the selected one.
        if (index >= HoliArrayLimit && attr == NormalAt()) attr = DimAt();
        Put(kLeftColumn, FirstRow() + r, width, line, attr);
      }
    }
    // The last column of the inside, kept free for the marks.
    DrawScrollMarks(kLeftColumn + width, FirstRow(), ListRows(), cursor_.top, count);
    std::string detail;
    // On the new-record line the detail gives the record count instead, with a note when the list
    // is past the limit.
    if (cursor_.selected < count - 1) {
      size_t index = static_cast<size_t>(cursor_.selected);
      detail = "Record " + std::to_string(index + 1) + ": " + Cp437(RuleInWords(records[index], places[index])) +
               "; in " + std::to_string(editor.host().ctx.now.year) + ": " + Cp437(dates[index]);
    } else {
      detail = std::to_string(records.size()) + " records" +
               (records.size() > static_cast<size_t>(HoliArrayLimit) ? "; a run reads the first 700" : "");
    }
    Put(kLeftColumn, BottomRow() - 2, InsideWidth(), std::string(InsideWidth(), '\xC4'), NormalAt());
    std::vector<std::string> lines = WrapText(detail, static_cast<size_t>(InsideWidth()));
    for (int i = 0; i < 2; ++i) {
      Put(kLeftColumn, BottomRow() - 1 + i, InsideWidth(), i < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(i)] : "",
          FieldAt());
    }
  }
  void HandleKey(const Key& key, Editor& editor) override {
    std::vector<HolidayStuff>& records = editor.board().holidays;
    int count = static_cast<int>(records.size()) + 1;
    if (cursor_.HandleKey(key, count, ListRows())) return;
    size_t index = static_cast<size_t>(cursor_.selected);
    if (key.IsControl(Enter) || key.Is(InsKey)) {
      // Ins anywhere, or Enter on the new-record line, puts a new record at the chosen index,
      // moving the later ones down, and opens it; Enter on a record opens that record.
      if (key.Is(InsKey) || index == records.size()) {
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(index), NewHoliday());
      }
      editor.Push(HolidayScreen(index));
    } else if (key.Is(DelKey)) {
      if (index >= records.size()) {
        editor.Refuse("There is no record here to remove.");
        return;
      }
      const HolidayStuff& h = records[index];
      std::string name = h.HolidayName.Text().empty() ? h.HolidayCode.Text() : h.HolidayName.Text();
      editor.Push(Question("Remove a record", {"Remove record " + std::to_string(index + 1) + " (" + name + ")?",
                                               "The records after it move up one place."},
                           {{'Y', "Remove it",
                             [index](Editor& again) {
                               std::vector<HolidayStuff>& all = again.board().holidays;
                               // The list may have changed before the answer comes, so the index
                               // is checked again.
                               if (index >= all.size()) return;
                               all.erase(all.begin() + static_cast<std::ptrdiff_t>(index));
                             }},
                            {'N', "Keep it", nullptr}}));
    } else if (key.Is(CtrlUpKey) || key.Is(CtrlDownKey)) {
      int step = key.Is(CtrlUpKey) ? -1 : 1;
      int other = cursor_.selected + step;
      // Only records move, among themselves: the new-record line does not move, and no record
      // moves onto it.
      if (index >= records.size() || other < 0 || other >= static_cast<int>(records.size())) {
        editor.Beep();
        return;
      }
      std::swap(records[index], records[static_cast<size_t>(other)]);
      cursor_.selected = other;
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

std::unique_ptr<View> HolidayListScreen(size_t select) { return std::make_unique<HolidayListView>(select); }

}  // namespace dorvex::ctl::editor
