#include <gtest/gtest.h>

#include "editor/widgets/look.h"
#include "editor_support.h"

namespace dorvex::ctl::editor {
namespace {

using testing::BoardFixture;

constexpr uint16_t kShftTab = 0x0F00;

/// Main menu rows.
enum MenuRow { kSettings, kSwapList, kHolidays, kCheck, kPreview };

struct Size {
  int columns, rows;
};
const Size kSizes[] = {{80, 24}, {80, 25}, {132, 43}};

/// A board with more to show than an 80 x 25 screen holds: a season with impossible rule
/// data (its rule in words is long), Thanksgiving, and a holiday whose screens are missing.
BoardFixture Crowded() {
  BoardFixture board = BoardFixture::Good();
  board.holidays.push_back(BoardFixture::Holiday("Thanksgiving", "THANKS", kHolidayVariable, 11, 4, 4, 0));
  board.holidays.push_back(BoardFixture::Holiday("Odd season", "XMAS", kHolidayRange, 13, 40, 2, 1));
  for (int i = 2; i <= SwapMax; ++i) board.swap.Entry(i).TargetFile.Assign("T" + std::to_string(i));
  return board;
}

class EditorLayout : public EditorTest {
 protected:
  void OpenMenu(MenuRow row) {
    Press({wEsc, wEsc, wEsc, wHomeKey});
    for (int i = 0; i < row; ++i) Press({wDownKey});
    Press({wEnter});
  }

  /// The frame is whole: the title box, the work box's edges on every row and its corners;
  /// the key line names F10 and ends inside the screen.
  void ExpectFrame(const std::string& where, bool keys = true) {
    int columns = EditorCanvas().columns(), rows = EditorCanvas().rows();
    int top = rows >= 25 ? 4 : 3;
    SCOPED_TRACE(where + " at " + std::to_string(columns) + " x " + std::to_string(rows) + "\n" + Dump());
    EXPECT_EQ(EditorCanvas().Ch(top, 1), '\xC9');
    EXPECT_EQ(EditorCanvas().Ch(top, columns), '\xBB');
    EXPECT_EQ(EditorCanvas().Ch(rows - 2, 1), '\xC8');
    EXPECT_EQ(EditorCanvas().Ch(rows - 2, columns), '\xBC');
    for (int row = top + 1; row < rows - 2; ++row) {
      EXPECT_EQ(EditorCanvas().Ch(row, 1), '\xBA') << "row " << row;
      EXPECT_EQ(EditorCanvas().Ch(row, columns), '\xBA') << "row " << row;
    }
    EXPECT_EQ(EditorCanvas().Ch(top - 1, 1), '\xC0') << "the title box's bottom edge";
    EXPECT_EQ(Row(top - 2).find("Dorvex v"), 2u);
    if (keys) {
      std::string key_line = Row(rows);
      EXPECT_NE(key_line.find("F10 Quit"), std::string::npos);
      EXPECT_LT(static_cast<int>(key_line.size()), columns) << "the key line is cut";
    }
  }
};

// Every screen, and its help, keeps the frame whole at the least size, the old size and a
// large one; the keys show F10 and are not cut.
TEST_F(EditorLayout, EveryScreenKeepsItsFrameAndItsKeysAtEachSize) {
  Open(Crowded());
  for (Size size : kSizes) {
    Resize(size.columns, size.rows);
    ExpectFrame("main menu");
    for (MenuRow row : {kSettings, kSwapList, kHolidays, kCheck, kPreview}) {
      OpenMenu(row);
      ExpectFrame("screen " + std::to_string(row));
      Press({wF1});
      ExpectFrame("help of screen " + std::to_string(row), false);
      Press({wEsc});
    }
    OpenMenu(kSwapList);
    Press({wEnter});
    ExpectFrame("entry 1");
    for (int i = 0; i < 6; ++i) Press({wTab});
    ExpectFrame("names of entry 1");
    Press({wEnter});
    ExpectFrame("a name being edited");
    Press({wEsc, wDelKey});
    ExpectFrame("the question before a name goes", false);
    Press({wEsc});
    OpenMenu(kHolidays);
    Press({wDownKey, wDownKey, wDownKey, wEnter});
    ExpectFrame("the odd season's record");
    Press({wEsc});
  }
  EXPECT_FALSE(editor_->unsaved());
}

// What shows whole at each size, and where the scroll marks are.
TEST_F(EditorLayout, ListsShowMoreRowsAndWiderColumnsOnALargerScreen) {
  Open(Crowded());
  const struct {
    Size size;
    int swap_rows;  // entries shown at once
  } kCases[] = {{{80, 24}, 17}, {{80, 25}, 17}, {{132, 43}, 35}};
  for (const auto& c : kCases) {
    Resize(c.size.columns, c.size.rows);
    SCOPED_TRACE(std::to_string(c.size.columns) + " x " + std::to_string(c.size.rows));
    int mark_column = c.size.columns - 2;
    int first = c.size.rows >= 25 ? 6 : 5;  // the first entry's row
    OpenMenu(kSwapList);
    bool scrolls = c.swap_rows < SwapMax;
    EXPECT_EQ(Shows(" 20 T20"), !scrolls) << Dump();
    EXPECT_EQ(EditorCanvas().Ch(first + std::min(c.swap_rows, SwapMax) - 1, mark_column), scrolls ? '\x19' : ' ')
        << Dump();
    Press({wEndKey});
    EXPECT_TRUE(Shows(" 20 T20")) << Dump();
    EXPECT_EQ(EditorCanvas().Ch(first, mark_column), scrolls ? '\x18' : ' ') << Dump();

    OpenMenu(kHolidays);
    // The rule column widens to show the longest rules whole.
    EXPECT_EQ(Shows("4th Thursday of November"), c.size.columns >= 132) << Dump();
    EXPECT_TRUE(Shows("4th Thursday of No")) << Dump();
  }
}

// Texts wrap inside their box: the detail of a problem with its whole hint, the rule of a
// record, a line of the preview; the help box stays inside the work box and scrolls.
TEST_F(EditorLayout, LongTextsWrapInsideTheirBoxes) {
  Open(Crowded());
  Resize(80, 25);
  OpenMenu(kCheck);
  auto chosen = [] {
    for (int row = 6; row <= 22; ++row) {
      if (At(row, 3) == 0x70) return Row(row);
    }
    return std::string();
  };
  for (int i = 0; i < 30 && chosen().find("Thanksgiving") == std::string::npos; ++i) Press({wDownKey});
  // The rows under the rule hold the chosen problem's detail.
  int rule = 0;
  for (int row = 6; row <= 22 && rule == 0; ++row) rule = Row(row).find("\xC4\xC4\xC4\xC4") != std::string::npos ? row : 0;
  ASSERT_GT(rule, 0) << Dump();
  std::string detail;
  for (int row = rule + 1; row <= 22; ++row) {
    std::string text = Row(row).substr(2);
    text = text.substr(0, text.find_last_not_of(" \xBA") + 1);
    if (!text.empty()) detail += (detail.empty() ? "" : " ") + text;
  }
  EXPECT_NE(detail.find("HolidayCode: no screen THANKS.SCR, THANKS.BBS, THANKS.RIP in \"SCREENS\\\"; the target is "
                        "left without such a screen (hint: add the screen file, or remove the name)"),
            std::string::npos)
      << Dump();

  OpenMenu(kHolidays);
  Press({wDownKey, wDownKey, wDownKey, wEnter});
  EXPECT_TRUE(Shows("Rule               every day from 13/40 to 02/01 (impossible data: never")) << Dump();
  EXPECT_TRUE(Shows("                   falls)")) << Dump();
  Press({wEsc});
  EXPECT_TRUE(Shows("Record 4: every day from 13/40 to 02/01 (impossible data: never falls); in")) << Dump();
  EXPECT_TRUE(Shows(" 2026: no date")) << Dump();
  Resize(132, 43);
  EXPECT_TRUE(Shows("Record 4: every day from 13/40 to 02/01 (impossible data: never falls); in 2026: no date")) << Dump();
}

// A field entered holds its text selected: the first character replaces it; the arrows or
// Backspace first edit in place. The date of Preview takes typing the same way.
TEST_F(EditorLayout, EnteringAFieldSelectsItsText) {
  Open(BoardFixture::Good());
  OpenMenu(kHolidays);
  Press({wEnter});  // Christmas
  for (int i = 0; i < 5; ++i) Press({wTab});
  ASSERT_TRUE(Shows("Day                25")) << Dump();
  Type("14");
  EXPECT_TRUE(Shows("Day                14")) << Dump();
  Press({wTab, kShftTab, wEndKey});  // back, then on past the selection
  Type("0");
  Press({wTab});
  EXPECT_EQ(editor_->board().holidays[0].HData2, 14) << "140 is no day: the field keeps 14";
  Press({kShftTab, wBackSpace});
  Type("5");
  Press({wTab});
  EXPECT_EQ(editor_->board().holidays[0].HData2, 15);
  Press({kShftTab, kShftTab, kShftTab, kShftTab, kShftTab, kShftTab});  // the name
  Type("Yule");
  EXPECT_EQ(editor_->board().holidays[0].HolidayName.Text(), "Yule");
  EXPECT_EQ(beeps_, 1);

  OpenMenu(kPreview);
  Type("2026-12-25");
  Press({wEnter});
  EXPECT_TRUE(Shows("A run on 2026-12-25 (Friday):")) << Dump();
}

// Ctrl+Z takes back one change at a time, a run of typing in a field as one, back to the
// files as read; "not saved" goes whenever the records are the ones read.
TEST_F(EditorLayout, CtrlZUndoesChangesOneByOneBackToTheFilesAsRead) {
  Open(BoardFixture::Good());
  OpenMenu(kSwapList);
  Press({wEnter});
  for (int i = 0; i < 2; ++i) Press({wTab});  // Active
  for (int i = 0; i < 60; ++i) Press({wRightKey});
  EXPECT_FALSE(editor_->unsaved()) << "an even number of steps is where it began";
  EXPECT_FALSE(Shows("not saved yet")) << Dump();
  Press({wRightKey, kShftTab, kShftTab});
  Type("OTHER");
  Press({wBackSpace});
  Type("S1");
  EXPECT_EQ(editor_->board().swap.Entry(1).TargetFile.Text(), "OTHES1");
  EXPECT_TRUE(Shows("not saved yet")) << Dump();
  EXPECT_EQ(editor_->undo_depth(), 62u);

  Press({wCtrlZ});
  EXPECT_EQ(editor_->board().swap.Entry(1).TargetFile.Text(), "MAIN") << "the typing is one change";
  EXPECT_TRUE(Shows("Target screen      MAIN")) << Dump();
  Press({wCtrlZ});
  EXPECT_EQ(editor_->board().swap.Entry(1).OnOffSwitch, 1);
  EXPECT_FALSE(editor_->unsaved());
  for (int i = 0; i < 60; ++i) Press({wCtrlZ});
  EXPECT_TRUE(Shows("Undone: the records are as they were read.")) << Dump();
  EXPECT_EQ(beeps_, 0);
  Press({wCtrlZ});
  EXPECT_EQ(beeps_, 1);
  EXPECT_TRUE(Shows("Nothing to undo")) << Dump();

  // An undo that takes away the record on the screen goes back to the list.
  OpenMenu(kHolidays);
  Press({wEndKey, wEnter});
  EXPECT_NE(Row(4).find("Holiday record 3"), std::string::npos) << Dump();
  EXPECT_EQ(editor_->board().holidays.size(), 3u);
  Press({wCtrlZ});
  EXPECT_EQ(editor_->board().holidays.size(), 2u);
  EXPECT_NE(Row(4).find("Holidays (DORVEX.DAT)"), std::string::npos) << Dump();
}

// Del asks before a record goes; Ctrl+C asks like Quit when changes are not saved.
TEST_F(EditorLayout, DelAndCtrlCAskFirst) {
  Open(BoardFixture::Good());
  OpenMenu(kHolidays);
  Press({wDelKey});
  EXPECT_TRUE(Shows("Remove record 1 (Christmas)?")) << Dump();
  Press({'n'});
  EXPECT_EQ(editor_->board().holidays.size(), 2u);
  Press({wDelKey, 'y'});
  ASSERT_EQ(editor_->board().holidays.size(), 1u);
  EXPECT_EQ(editor_->board().holidays[0].HolidayCode.Text(), "MEMDAY");
  Press({wCtrlZ});
  ASSERT_EQ(editor_->board().holidays.size(), 2u);
  EXPECT_EQ(editor_->board().holidays[0].HolidayCode.Text(), "XMAS");

  Press({wDelKey, 'y', wCtrlC});
  EXPECT_TRUE(Shows("Some changes are not saved.")) << Dump();
  Press({wEsc});
  EXPECT_FALSE(editor_->done());
  Press({wCtrlC, 'n'});
  EXPECT_TRUE(editor_->done());
  EXPECT_EQ(Bytes("DORVEX.DAT").size(), 128u);

  Start();
  Press({wCtrlC});
  EXPECT_TRUE(editor_->done()) << "nothing to lose: Ctrl+C leaves at once";
}

// The legend of the rotation mark only when the mark is shown; a screen not found stands out
// in the preview.
TEST_F(EditorLayout, TheMarkLegendAndNotFoundShowOnlyWhenTheyApply) {
  BoardFixture board = BoardFixture::Good();
  board.swap.Entry(1).Name(2).Assign("GONE");
  board.Write(dir_, {"MAIN1", "XMAS", "MEMDAY"});
  Start();
  OpenMenu(kSwapList);
  Press({wEnter});
  EXPECT_TRUE(Shows("Names (2 positions used of 100)")) << Dump();
  EXPECT_FALSE(Shows("marks the rotation position")) << Dump();
  for (int i = 0; i < 5; ++i) Press({wTab});
  Type("1");
  Press({wTab});
  EXPECT_TRUE(Shows("Names (2 positions used of 100; \x10 marks the rotation position)")) << Dump();

  OpenMenu(kPreview);
  int found = 0;
  for (int row = 1; row <= 25; ++row) {
    if (Row(row).find("NOT FOUND") == std::string::npos) continue;
    if (found == 0) found = row;
    EXPECT_EQ(At(row, 3), AlertAt()) << Dump();
  }
  ASSERT_GT(found, 0) << Dump();
  EXPECT_EQ(At(found - 1, 3), NormalAt()) << Dump();
}

TEST(WrapText, BreaksAtBlanksCutsLongWordsAndKeepsLineBreaks) {
  const struct {
    const char* text;
    size_t width;
    std::vector<std::string> lines;
  } kCases[] = {
      {"", 10, {""}},
      {"exactly ten", 11, {"exactly ten"}},
      {"one two three four", 9, {"one two", "three", "four"}},
      {"abcdefghijkl mn", 5, {"abcde", "fghij", "kl mn"}},
      {"first\n\nthird line here", 10, {"first", "", "third line", "here"}},
  };
  for (const auto& c : kCases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace dorvex::ctl::editor
