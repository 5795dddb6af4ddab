/*
 * Drives the editor's screens with key words through EditorTest, whose Press draws after every
 * key, then checks the screen text, the three data files' bytes and the count of beeps. Each
 * screen test writes a BoardFixture into the scratch directory, builds the editor with Open or
 * Start, and steers it from the main menu with OpenMenu and OpenNames. Nothing reaches the disk
 * before a save (F2, the Save row or a yes to Quit), so the tests compare file bytes before and
 * after. They also cover a run rotating positions, a file changed by another program, an injected
 * file failure and a held directory lock. Free tests check the name list helpers, BufferedDisplay
 * and the fields of each holiday kind.
 */
#include <gtest/gtest.h>

#include "console/recording_display.h"
#include "editor/widgets/buffered_display.h"
#include "editor/holiday_kinds.h"
#include "editor/widgets/name_list.h"
#include "editor_support.h"
#include "platform/files/run_lock.h"

namespace dorvex::ctl::editor {
namespace {

using testing::BoardFixture;

// Key words the key names leave out.
constexpr uint16_t kShftTab = 0x0F00;
// The key code goes in the high byte and 0xE0 in the low byte, as kShftTab also keeps its code in
// the high byte.
constexpr uint16_t kCtrlDown = CtrlDownKey * 256 + 0xE0;

/// Main menu rows.
enum MenuRow { kSettings, kSwapList, kHolidays, kCheck, kPreview, kSave, kQuit };

class EditorScreens : public EditorTest {
 protected:
  // Home puts the bar on the first row, so an enum value is the count of Down presses: kSave is
  // five. It only works while the main menu shows, so callers press Esc back to it first.
  void OpenMenu(MenuRow row) {
    Press({wHomeKey});
    for (int i = 0; i < row; ++i) Press({wDownKey});
    Press({wEnter});
  }
  /// Opens swap entry `entry` and goes to its names (the first one chosen).
  void OpenNames(int entry) {
    // Entries are 1-based: entry 3 takes two Down presses. The six Tabs lead from the entry's
    // first field to its names.
    OpenMenu(kSwapList);
    for (int i = 1; i < entry; ++i) Press({wDownKey});
    Press({wEnter});
    for (int i = 0; i < 6; ++i) Press({wTab});
  }
};

TEST_F(EditorScreens, EveryMenuItemOpensItsScreenAndEscGoesBack) {
  Open(BoardFixture::Good());
  const struct {
    MenuRow row;
    const char* heading;
    const char* shown;
  } kCases[] = {
      {kSettings, "Settings (DORVEX.INI)", "Screens directory    SCREENS\\"},
      {kSwapList, "Swap list (DORVEX.SWP)", "  1 MAIN     BOARD\\              On     On       Sequential 0        2"},
      {kHolidays, "Holidays (DORVEX.DAT)", "Memorial Day     last Monday of May 05/25"},
      {kCheck, "Check", "problem"},
      {kPreview, "Preview", "A run on 2026-07-01 (Wednesday):"},
  };
  // After F1 the help title repeats the screen heading. After 'x' and one Esc, row 4 reads "Main
  // menu" again. The beep count checked after the loop shows that no key in it was refused.
  for (const auto& c : kCases) {
    OpenMenu(c.row);
    EXPECT_NE(Row(4).find(c.heading), std::string::npos) << Dump();
    EXPECT_TRUE(Shows(c.shown)) << c.shown << "\n" << Dump();
    Press({wF1});
    EXPECT_TRUE(Shows(std::string("Help: ") + c.heading)) << Dump();
    Press({'x', wEsc});
    EXPECT_NE(Row(4).find("Main menu"), std::string::npos) << Dump();
  }
  EXPECT_EQ(beeps_, 0);
  EXPECT_FALSE(editor_->unsaved());
}

TEST_F(EditorScreens, ANameChangeIsSavedInItsOwnBytesOnly) {
  BoardFixture board = BoardFixture::Good();
  // Bytes a run never reads: behind a name's length, in the reserved field, after the list.
  SwapEntry& e = board.swap.Entry(1);
  // MAIN2 keeps its length of 5, so 'X', 'Y' and 'Z' sit behind the name where a run never reads
  // them.
  e.Name(2).chars = {'M', 'A', 'I', 'N', '2', 'X', 'Y', 'Z'};
  e.Filler0[7] = 0x5A;
  board.Write(dir_, {});
  std::vector<uint8_t> swap = Bytes("DORVEX.SWP");
  // Three bytes past the list's end must survive the save as well.
  swap.insert(swap.end(), {1, 2, 3});
  testing::WriteBytes(dir_ / "DORVEX.SWP", swap);
  std::vector<uint8_t> ini = Bytes("DORVEX.INI"), dat = Bytes("DORVEX.DAT");
  Start();

  OpenNames(1);
  Press({wDownKey});
  Type("NEWS9");
  Press({wEnter});
  EXPECT_TRUE(Shows("    2  NEWS9")) << Dump();
  EXPECT_EQ(Bytes("DORVEX.SWP"), swap) << "nothing is written before Save";
  Press({wF2});
  EXPECT_TRUE(Shows("Saved DORVEX.SWP.")) << Dump();

  std::vector<uint8_t> expected = swap;
  // Entry 1's first name has its length byte at 64 (the Quit test finds 7 there for OTHERS1)
  // followed by 8 character bytes. Position 2 therefore starts 9 bytes later, at 73.
  const size_t name2 = 64 + 9;  // entry 1, SwapList position 2
  expected[name2] = 5;
  std::copy_n("NEWS9", 5, expected.begin() + name2 + 1);  // 'X', 'Y', 'Z' stay behind it
  EXPECT_EQ(Bytes("DORVEX.SWP"), expected);
  EXPECT_EQ(Bytes("DORVEX.INI"), ini);
  EXPECT_EQ(Bytes("DORVEX.DAT"), dat);
  EXPECT_FALSE(editor_->unsaved());
}

TEST_F(EditorScreens, FieldsRefuseWhatTheirRecordCannotHold) {
  Open(BoardFixture::Good());
  OpenMenu(kSwapList);
  Press({wEnter, wEndKey});
  // Target screen holds 8 characters, so the fifth typed letter is the first refused one and gives
  // beep 1.
  Type("ABCD");  // TargetFile "MAIN" + 4 = 8 characters: full
  EXPECT_EQ(beeps_, 0);
  Type("E");
  EXPECT_EQ(beeps_, 1);
  EXPECT_TRUE(Shows("Target screen holds at most 8 characters.")) << Dump();
  Press({kRefusedCharacter});
  EXPECT_EQ(beeps_, 2);
  EXPECT_TRUE(Shows("Only characters of code page 437")) << Dump();
  EXPECT_EQ(editor_->board().swap.Entry(1).TargetFile.Text(), "MAINABCD");

  // Position (LastDone): digits only, and only 0..100 is taken.
  for (int i = 0; i < 5; ++i) Press({wTab});
  Type("x");
  EXPECT_EQ(beeps_, 3);
  Press({wBackSpace});
  Type("150");
  Press({wTab});
  EXPECT_EQ(beeps_, 4);
  EXPECT_TRUE(Shows("Position takes a number from 0 to 100; it keeps 0.")) << Dump();
  EXPECT_EQ(editor_->board().swap.Entry(1).LastDone, 0);
  Press({wBackSpace});  // the field stayed, showing the stored 0
  Type("2");
  Press({kShftTab});
  EXPECT_EQ(editor_->board().swap.Entry(1).LastDone, 2);

  // A refused character on a name starts no edit that could empty it.
  Press({wTab, wTab, kRefusedCharacter, wEnter, wEnter});
  EXPECT_EQ(beeps_, 5);
  EXPECT_EQ(editor_->board().swap.Entry(1).Name(1).Text(), "MAIN1");
}

TEST_F(EditorScreens, NamesAreInsertedRemovedAndMovedWithThePositionMarkOnItsName) {
  BoardFixture board = BoardFixture::Good();
  board.swap.Entry(1).Name(3).Assign("MAIN3");
  board.swap.Entry(1).LastDone = 2;  // MAIN2
  Open(board);
  OpenNames(1);
  // \x10 marks LastDone's name. Inserting at position 1 pushes every name down one, and LastDone
  // follows from 2 to 3.
  EXPECT_TRUE(Shows("\x10   2  MAIN2")) << Dump();
  Press({wInsKey});
  Type("NEW");
  Press({wEnter});
  const SwapEntry& e = editor_->board().swap.Entry(1);
  EXPECT_EQ(e.Name(1).Text(), "NEW");
  EXPECT_EQ(e.Name(2).Text(), "MAIN1");
  EXPECT_EQ(e.LastDone, 3);
  EXPECT_TRUE(Shows("\x10   3  MAIN2")) << Dump();
  // Ctrl+Down swaps MAIN2 from position 3 to 4, and LastDone moves with it.
  Press({wDownKey, wDownKey, kCtrlDown});  // MAIN2 down to position 4
  EXPECT_EQ(e.Name(4).Text(), "MAIN2");
  EXPECT_EQ(e.LastDone, 4);
  Press({wHomeKey, wDelKey});  // NEW goes, once the sysop says so
  EXPECT_TRUE(Shows("Remove the name NEW at position 1 of entry 1?")) << Dump();
  Press({'n'});
  EXPECT_EQ(e.Name(1).Text(), "NEW");
  // Deleting position 1 pulls the names up one, so MAIN2 returns to 3 and LastDone to 3.
  Press({wDelKey, 'y'});
  EXPECT_EQ(e.Name(1).Text(), "MAIN1");
  EXPECT_EQ(e.Name(3).Text(), "MAIN2");
  EXPECT_EQ(e.LastDone, 3);
  EXPECT_EQ(beeps_, 0);
  Press({wEndKey, wDelKey});  // the row for a new name holds nothing to remove
  EXPECT_EQ(beeps_, 1);
}

TEST(NameList, AFullListTakesNoInsertAndTheLastPositionEmptiesOnDelete) {
  SwapEntry e;
  // Fills all SwapListMax positions and marks the last one, so no free slot remains for an insert.
  for (int k = 1; k <= SwapListMax; ++k) e.Name(k).Assign("N" + std::to_string(k));
  e.LastDone = 100;
  EXPECT_FALSE(InsertName(e, 1));
  EXPECT_EQ(e.Name(1).Text(), "N1");
  // Removing the marked last name leaves position 100 empty and LastDone at 99. The insert at 1
  // then pushes N99 into 100 and LastDone back to 100.
  DeleteName(e, 100);
  EXPECT_TRUE(e.Name(100).IsEmpty());
  EXPECT_EQ(e.LastDone, 99);
  EXPECT_TRUE(InsertName(e, 1));
  EXPECT_EQ(e.Name(100).Text(), "N99");
  EXPECT_EQ(e.LastDone, 100);
  // Both moves would leave the list, at its end and at its start, and are refused.
  EXPECT_FALSE(MoveName(e, 100, 1));
  EXPECT_FALSE(MoveName(e, 1, -1));
}

TEST_F(EditorScreens, QuitAsksOnlyWithUnsavedChangesAndQuittingWritesNothing) {
  Open(BoardFixture::Good());
  std::vector<uint8_t> swap = Bytes("DORVEX.SWP");
  Press({wF10});
  EXPECT_TRUE(editor_->done()) << "nothing changed: no question";

  // Start reopens the editor on the files as they stand, without writing the fixture again.
  Start();
  OpenNames(1);
  Type("OTHERS1");
  Press({wEnter, wF10});
  EXPECT_TRUE(Shows("Some changes are not saved.")) << Dump();
  Press({wEsc});
  EXPECT_FALSE(editor_->done());
  // 'n' quits without saving, so the swap file keeps its bytes from before the edit.
  Press({wF10, 'n'});
  EXPECT_TRUE(editor_->done());
  EXPECT_EQ(Bytes("DORVEX.SWP"), swap);
}

TEST_F(EditorScreens, AQuestionFromTheMenuGuardsSaveAndQuit) {
  Open(BoardFixture::Good());
  std::vector<uint8_t> swap = Bytes("DORVEX.SWP");
  OpenNames(1);
  Type("OTHERS1");
  Press({wEnter, wEsc, wEsc});
  // Save asks first from the menu and names the files it would write. 'n' writes nothing.
  OpenMenu(kSave);
  EXPECT_TRUE(Shows("They are: DORVEX.SWP.")) << Dump();
  Press({'n'});
  EXPECT_EQ(Bytes("DORVEX.SWP"), swap);
  // Quit is the row after Save. A 'y' to its question saves, so byte 64 holds 7, the length of
  // OTHERS1.
  Press({wDownKey, wEnter});  // Quit
  EXPECT_TRUE(Shows("Some changes are not saved.")) << Dump();
  Press({'y'});
  EXPECT_TRUE(editor_->done());
  EXPECT_EQ(Bytes("DORVEX.SWP")[64], 7);
  EXPECT_EQ(Bytes("DORVEX.SWP")[65], 'O');
}

TEST_F(EditorScreens, APositionMovedByARunMeanwhileIsKeptOrOverwrittenAsTheSysopSays) {
  const struct {
    uint16_t answer;
    uint8_t last_done;  // entry 1's position in the file afterwards
    bool saved;
  } kCases[] = {{'k', 2, true}, {'o', 0, true}, {wEsc, 2, false}};
  for (const auto& c : kCases) {
    Open(BoardFixture::Good());
    OpenNames(1);
    Type("OTHERS1");
    Press({wEnter});
    std::vector<uint8_t> run = Bytes("DORVEX.SWP");
    // Only entry 1's LastDone byte changes on the disk, after the editor read the file.
    run[63] = 2;  // the nightly run rotated entry 1
    testing::WriteBytes(dir_ / "DORVEX.SWP", run);
    Press({wF2});
    EXPECT_TRUE(Shows("A run has moved the rotation positions (LastDone) in DORVEX.SWP")) << Dump();
    EXPECT_TRUE(Shows("O  Overwrite them with the positions shown here")) << Dump();
    // The key line is compared whole; the answers' words appear only in the box.
    EXPECT_EQ(Row(25), " K O  Answer (see the box)   Esc Cancel") << "the answers' words do not fit the key line";
    Press({c.answer});
    std::vector<uint8_t> now = Bytes("DORVEX.SWP");
    EXPECT_EQ(now[63], c.last_done);
    EXPECT_EQ(now[64] == 7, c.saved);
    EXPECT_EQ(editor_->unsaved(), !c.saved);
  }
}

// A second run between the question and the answer: the positions kept are those on the disk
// when the list is written, and a position the sysop set stays his.
TEST_F(EditorScreens, KeepingTheRunsPositionsTakesThemAsTheyAreWhenTheListIsWritten) {
  BoardFixture board = BoardFixture::Good();
  board.swap.Entry(2) = board.swap.Entry(1);
  board.swap.Entry(2).TargetFile.Assign("NEWS");
  Open(board);
  OpenNames(1);
  Type("OTHERS1");
  Press({wEnter});
  std::vector<uint8_t> run = Bytes("DORVEX.SWP");
  run[63] = 1;  // the first run rotated entries 1 and 2
  // Each swap entry takes 1014 bytes, so byte 63 of entry 2 is at 1014 + 63.
  run[1014 + 63] = 1;
  testing::WriteBytes(dir_ / "DORVEX.SWP", run);
  Press({wF2});
  EXPECT_TRUE(Shows("A run has moved the rotation positions (LastDone) in DORVEX.SWP")) << Dump();
  run[63] = 2;  // a second run, while the question waited
  run[1014 + 63] = 2;
  testing::WriteBytes(dir_ / "DORVEX.SWP", run);
  // 'k' must take the 2s written after the question, not the 1s seen when it was asked.
  Press({'k'});
  std::vector<uint8_t> now = Bytes("DORVEX.SWP");
  EXPECT_EQ(now[63], 2);
  EXPECT_EQ(now[1014 + 63], 2);
  EXPECT_EQ(now[64], 7);  // the sysop's change is saved
  EXPECT_FALSE(editor_->unsaved());
  EXPECT_EQ(editor_->board().swap.Entry(1).LastDone, 2) << "the editor shows the positions written";
}

TEST_F(EditorScreens, AFileChangedOtherwiseIsOverwrittenOnlyWhenTheSysopSaysSo) {
  Open(BoardFixture::Good());
  OpenMenu(kHolidays);
  Press({wDelKey, 'y'});
  std::vector<uint8_t> other = Bytes("DORVEX.DAT");
  // A byte inside the first record changes, so the file no longer matches what was read.
  other[1] = 'c';  // another program changed a name
  testing::WriteBytes(dir_ / "DORVEX.DAT", other);
  Press({wF2});
  EXPECT_TRUE(Shows("DORVEX.DAT changed on the disk since the editor read it")) << Dump();
  Press({wEsc});
  EXPECT_EQ(Bytes("DORVEX.DAT"), other);
  Press({wF2, 'o'});
  // 'o' overwrites with the one record left after the delete: 64 bytes.
  EXPECT_EQ(Bytes("DORVEX.DAT").size(), 64u);
}

TEST_F(EditorScreens, AFailedSaveChangesNoFileAndKeepsTheChanges) {
  Open(BoardFixture::Good());
  std::vector<uint8_t> swap = Bytes("DORVEX.SWP");
  OpenNames(1);
  Type("OTHERS1");
  Press({wEnter});
  // Only the next temp-file creation for DORVEX.SWP fails, so the second F2 goes through.
  files_.FailNext(testing::FaultyFileSystem::Op::kCreateTemp, "DORVEX.SWP", 5);
  Press({wF2});
  EXPECT_TRUE(Shows("Cannot save DORVEX.SWP: access denied")) << Dump();
  EXPECT_EQ(Bytes("DORVEX.SWP"), swap);
  EXPECT_TRUE(editor_->unsaved());
  EXPECT_EQ(beeps_, 1);
  Press({wF2});
  EXPECT_TRUE(Shows("Saved DORVEX.SWP.")) << Dump();
}

TEST_F(EditorScreens, ARunHoldingTheDirectoryStopsASaveWithNoFileChanged) {
  Open(BoardFixture::Good());
  std::vector<uint8_t> swap = Bytes("DORVEX.SWP");
  OpenNames(1);
  Type("OTHERS1");
  Press({wEnter});
  DataDirectoryLock run;
  // The test holds the directory lock itself, as a run would, until Release.
  ASSERT_EQ(run.Take(dir_.path()), 0);
  Press({wF2});
  // Longer than the message line: whole, wrapped in a box over the foot of the work box.
  EXPECT_TRUE(Shows("A run is working in this directory, so nothing was saved. Save again")) << Dump();
  EXPECT_TRUE(Shows("(F2) when it has ended.")) << Dump();
  EXPECT_EQ(Bytes("DORVEX.SWP"), swap);
  EXPECT_TRUE(editor_->unsaved());
  run.Release();
  Press({wF2});
  EXPECT_TRUE(Shows("Saved DORVEX.SWP.")) << Dump();
}

TEST_F(EditorScreens, AHolidaysFieldsFollowItsKind) {
  Open(BoardFixture::Good());
  OpenMenu(kHolidays);
  Press({wEnter});  // Christmas
  EXPECT_TRUE(Shows("Day                25")) << Dump();
  EXPECT_TRUE(Shows("Rule               December 25")) << Dump();
  // Three Tabs reach Kind. Each Right press steps it on, and the shown rule fields change with it.
  for (int i = 0; i < 3; ++i) Press({wTab});
  Press({wRightKey});  // Kind: Variable
  EXPECT_TRUE(Shows("Weekday")) << Dump();
  EXPECT_TRUE(Shows("Week")) << Dump();
  EXPECT_FALSE(Shows("Day  ")) << Dump();
  Press({wRightKey});  // Internal: no rule fields
  EXPECT_FALSE(Shows("Month")) << Dump();
  EXPECT_TRUE(Shows("Rule               Internal date 1")) << Dump();
  Press({wRightKey});  // Range: a first and a last date
  EXPECT_TRUE(Shows("First month") && Shows("December")) << Dump();
  EXPECT_TRUE(Shows("Last day")) << Dump();
  Press({wRightKey});  // Weekly: a month (or every month) and a weekday
  EXPECT_TRUE(Shows("Weekday")) << Dump();
  EXPECT_FALSE(Shows("Last day")) << Dump();
  EXPECT_EQ(editor_->board().holidays[0].HData2, 25) << "the rule data stay until a field changes them";
}

TEST_F(EditorScreens, ANewConstantHolidayIsAppendedWithItsDate) {
  Open(BoardFixture::Good());
  std::vector<uint8_t> dat = Bytes("DORVEX.DAT");
  OpenMenu(kHolidays);
  Press({wEndKey, wEnter});
  Type("Bastille Day");
  Press({wTab});
  Type("BASTILLE");
  Press({wTab, wTab, wTab});
  // Six Right presses step the new record's kind to Constant. The Tab after them reaches Day.
  for (int i = 0; i < 6; ++i) Press({wRightKey});
  Press({wTab, wBackSpace});
  Type("14");
  Press({wTab});
  EXPECT_TRUE(Shows("In 2026            07/14")) << Dump();
  Press({wF2});
  std::vector<uint8_t> expected = dat;
  // The saved file must be the old bytes with this one encoded record appended.
  HolidayImage added = EncodeHoliday(testing::Holiday("Bastille Day", "BASTILLE", kHolidayConstant, 7, 14));
  expected.insert(expected.end(), added.begin(), added.end());
  EXPECT_EQ(Bytes("DORVEX.DAT"), expected);
}

TEST_F(EditorScreens, HolidaysAreMovedAndRecordsBeyond700AreShownAsNotUsed) {
  BoardFixture board = BoardFixture::Good();
  while (board.holidays.size() < 702) board.holidays.push_back(testing::Holiday("Spare", "SPARE", kHolidayConstant, 1, 2));
  Open(board);
  OpenMenu(kHolidays);
  // Ctrl+Down swaps the first record with the second, so XMAS becomes record 2.
  Press({kCtrlDown});
  EXPECT_EQ(editor_->board().holidays[1].HolidayCode.Text(), "XMAS");
  Press({wEndKey, wUpKey});
  EXPECT_TRUE(Shows("not used")) << Dump();
  EXPECT_TRUE(Shows("702 records") || Shows("Record 702")) << Dump();
}

TEST_F(EditorScreens, EnterOnAProblemOpensTheFieldItNames) {
  BoardFixture board = BoardFixture::Good();
  board.swap.Entry(1).LastDone = 9;  // beyond its two names
  Open(board);
  OpenMenu(kCheck);
  // Choose the LastDone problem: the chosen line is the one in reverse video.
  auto chosen = [] {
    // 0x70 is the attribute of the chosen row. Rows 6 to 19 are searched for it.
    for (int row = 6; row <= 19; ++row) {
      if (At(row, 3) == 0x70) return Row(row);
    }
    return std::string();
  };
  for (int i = 0; i < 20 && chosen().find("LastDone") == std::string::npos; ++i) Press({wDownKey});
  ASSERT_NE(chosen().find("DORVEX.SWP entry 1 LastDone"), std::string::npos) << Dump();
  // Enter opens entry 1 with the bar on Position. Backspace clears the 9 there, and the Tab
  // commits 1.
  Press({wEnter});
  EXPECT_NE(Row(4).find("Swap list entry 1"), std::string::npos) << Dump();
  Press({wBackSpace});
  Type("1");
  Press({wTab});
  EXPECT_EQ(editor_->board().swap.Entry(1).LastDone, 1);
}

TEST_F(EditorScreens, EveryScreenShowsFilesOfRandomBytesAndLeavesThemAsTheyWere) {
  // Random bytes give length bytes beyond a field's maximum, control characters, switches
  // other than 0 and 1, unknown kinds and rule data beyond every range.
  testing::WriteBytes(dir_ / "DORVEX.INI", testing::RandomBytes(333, 1));
  // 20280 is 20 entries of 1014 bytes, and 64 * 40 is 40 holiday records; each file gets a few
  // stray bytes past its last record.
  testing::WriteBytes(dir_ / "DORVEX.SWP", testing::RandomBytes(20280 + 7, 2));
  testing::WriteBytes(dir_ / "DORVEX.DAT", testing::RandomBytes(64 * 40 + 5, 3));
  std::vector<uint8_t> ini = Bytes("DORVEX.INI"), swap = Bytes("DORVEX.SWP"), dat = Bytes("DORVEX.DAT");
  Start();
  OpenMenu(kSettings);
  // Only moves between fields, with no edits, so any change counted here would come from reading
  // or drawing alone.
  for (int i = 0; i < 12; ++i) Press({wTab});
  Press({wEsc});
  OpenMenu(kSwapList);
  for (int entry = 1; entry <= SwapMax; ++entry) {
    Press({wEnter});
    for (int i = 0; i < 8; ++i) Press({wTab});
    Press({wPgDown, wEndKey, wEsc, wDownKey});
  }
  Press({wEsc});
  OpenMenu(kHolidays);
  for (int record = 0; record < 40; ++record) {
    Press({wEnter});
    for (int i = 0; i < 9; ++i) Press({wTab});
    Press({wEsc, wDownKey});
  }
  Press({wEsc});
  OpenMenu(kCheck);
  Press({wPgDown, wEnter, wEsc, wEsc});
  OpenMenu(kPreview);
  Press({wEnter, wPgDown, wEsc});
  EXPECT_FALSE(editor_->unsaved()) << Dump();
  Press({wF2});
  EXPECT_TRUE(Shows("Nothing to save")) << Dump();
  EXPECT_EQ(Bytes("DORVEX.INI"), ini);
  EXPECT_EQ(Bytes("DORVEX.SWP"), swap);
  EXPECT_EQ(Bytes("DORVEX.DAT"), dat);
}

TEST(BufferedDisplay, SendsOnlyTheRowsThatChangedAndEverythingAfterAResize) {
  testing::RecordingDisplay terminal;
  BufferedDisplay display(terminal);
  Canvas canvas;
  canvas.Resize(80, 25);
  // Put takes the column first: column 3, row 5 lands at index 4 * 80 + 2, with the attribute in
  // the high byte.
  canvas.Put(3, 5, 5, "HELLO", 0x70);
  display.Flush(canvas);
  EXPECT_EQ(terminal.draws, 25);
  EXPECT_EQ(terminal.shown[4 * 80 + 2], 0x7000 + 'H');
  // Only row 9 differs from the last frame, so one row is sent (26) and the cursor is hidden,
  // moved and shown again.
  canvas.Fill(0x07);  // a whole redraw that changes one row
  canvas.Put(3, 5, 5, "HELLO", 0x70);
  canvas.Put(1, 9, 3, "abc", 7);
  canvas.CursorAt(4, 9);
  terminal.cursor_calls.clear();
  display.Flush(canvas);
  EXPECT_EQ(terminal.draws, 26);
  EXPECT_EQ(terminal.shown[8 * 80], 0x0700 + 'a');
  EXPECT_EQ(terminal.cursor_calls, (std::vector<std::string>{"hide", "move 4 9", "show normal"}));
  // Invalidate forces all 25 rows out again: 26 + 25 = 51.
  display.Invalidate();
  display.Flush(canvas);
  EXPECT_EQ(terminal.draws, 51);
  // A new size sends every row of it.
  canvas.Resize(132, 43);
  display.Flush(canvas);
  // rows_shown counts every row the display sent: 25, 1, 25 and then the 43 of the new size.
  EXPECT_EQ(terminal.draws, 51 + 25) << "the recording shows the top left 80 x 25 only";
  EXPECT_EQ(terminal.rows_shown, 25 + 1 + 25 + 43);
  // A terminal smaller than the canvas gets its top left only.
  display.Clip(60, 20);
  display.Invalidate();
  display.Flush(canvas);
  EXPECT_EQ(terminal.rows_shown, 25 + 1 + 25 + 43 + 20);
  EXPECT_EQ(terminal.last_row_width, 60);
}

TEST(HolidayKinds, EachKindHasTheFieldsOfItsRuleData) {
  auto labels = [](uint8_t kind) {
    std::string joined;
    // Joins the labels of the kind's fields with ", ". A kind with no fields, including the
    // unknown 9, gives an empty string.
    for (const KindField& f : FieldsOfKind(kind)) joined += std::string(joined.empty() ? "" : ", ") + f.label;
    return joined;
  };
  EXPECT_EQ(labels(kHolidayDefault), "");
  EXPECT_EQ(labels(kHolidayConstant), "Month, Day, Offset (days)");
  EXPECT_EQ(labels(kHolidayVariable), "Month, Weekday, Week, Offset (days)");
  EXPECT_EQ(labels(kHolidayInternal), "");
  EXPECT_EQ(labels(4), "First month, First day, Last month, Last day");
  EXPECT_EQ(labels(5), "Month, Weekday");
  EXPECT_EQ(labels(9), "");
}

}  // namespace
}  // namespace dorvex::ctl::editor
