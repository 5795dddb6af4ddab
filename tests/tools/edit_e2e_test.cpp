#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "ctl_test_support.h"
#include "fakes/scratch_dir.h"
#include "tmux_pane.h"

namespace dorvex::ctl {
namespace {

using testing::ReadBytes;
using testing::ReadText;
using testing::RunCtl;
using testing::ScratchDir;
using testing::TmuxPane;

const std::string kExample = DORVEX_SOURCE_DIR "/example/board";
const char* const kDataFiles[] = {"DORVEX.INI", "DORVEX.SWP", "DORVEX.DAT"};

void CopyExample(const ScratchDir& dir) {
  std::filesystem::copy(kExample, dir.path(), std::filesystem::copy_options::recursive);
}

/// The editor on the board of the current directory (given with -C) as a shell command; its
/// process id goes to the file "pid".
std::string EditCommand() {
  return "env ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 sh -c 'echo $$ > pid; exec \"" DORVEXCTL_BINARY
         "\" -C \"$PWD\" edit'";
}

/// Changes the example board through the document: export, a change of its text (`to`
/// added at the end when `from` is empty), import.
void ThroughTheDocument(const ScratchDir& dir, const std::string& from, const std::string& to) {
  ASSERT_EQ(RunCtl({"export", "board.toml"}, dir.path()).exit_code, 0);
  std::string document = ReadText(dir / "board.toml");
  size_t at = from.empty() ? document.size() : document.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  testing::WriteText(dir / "board.toml", document.replace(at, from.size(), to));
  testing::RunResult imported = RunCtl({"import", "board.toml"}, dir.path());
  ASSERT_EQ(imported.exit_code, 0) << imported.err;
}

class EditInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxPane::Installed()) GTEST_SKIP() << "tmux is not installed";
    CopyExample(edited_);
    CopyExample(expected_);
    pane_ = std::make_unique<TmuxPane>(edited_.path(), EditCommand());
    ASSERT_TRUE(pane_->WaitFor("Main menu")) << pane_->Capture();
  }
  void SaveAndQuit(const std::string& saved) {
    pane_->Keys({"F2"});
    ASSERT_TRUE(pane_->WaitFor("Saved " + saved + ".")) << pane_->Capture();
    pane_->Keys({"F10"});
    EXPECT_EQ(pane_->WaitForExit(), 0) << pane_->Capture();
    EXPECT_TRUE(pane_->CursorShown());
  }
  void ExpectFilesAsExpected() {
    for (const char* name : kDataFiles) EXPECT_EQ(ReadBytes(edited_ / name), ReadBytes(expected_ / name)) << name;
  }

  ScratchDir edited_, expected_;
  std::unique_ptr<TmuxPane> pane_;
};

TEST_F(EditInTmux, ASwapNameChangedInTheEditorGivesTheFileOfTheSameChangeInTheDocument) {
  pane_->Keys({"Down", "Enter"});
  ASSERT_TRUE(pane_->WaitFor("Swap list (DORVEX.SWP)")) << pane_->Capture();
  pane_->Keys({"Down", "Enter"});
  ASSERT_TRUE(pane_->WaitFor("Swap list entry 2")) << pane_->Capture();
  pane_->Keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Down"});
  pane_->Text("NEWS9");
  pane_->Keys({"Enter"});
  ASSERT_TRUE(pane_->WaitFor("2  NEWS9")) << pane_->Capture();
  SaveAndQuit("DORVEX.SWP");

  ThroughTheDocument(expected_, "SwapList = ['NEWS1', 'NEWS2', 'NEWS3']", "SwapList = ['NEWS1', 'NEWS9', 'NEWS3']");
  ExpectFilesAsExpected();
  EXPECT_EQ(ReadBytes(edited_ / "DORVEX.INI"), ReadBytes(kExample + "/DORVEX.INI"));
  EXPECT_EQ(ReadBytes(edited_ / "DORVEX.DAT"), ReadBytes(kExample + "/DORVEX.DAT"));
}

TEST_F(EditInTmux, AConstantHolidayAppendedInTheEditorIsTheOneTheDocumentGivesAndTheCalendarListsIt) {
  pane_->Keys({"Down", "Down", "Enter"});
  ASSERT_TRUE(pane_->WaitFor("Holidays (DORVEX.DAT)")) << pane_->Capture();
  pane_->Keys({"End", "Enter"});
  ASSERT_TRUE(pane_->WaitFor("Offset (days)")) << pane_->Capture();  // the new record's form
  pane_->Text("Bastille Day");
  pane_->Keys({"Tab"});
  pane_->Text("BASTILLE");
  pane_->Keys({"Tab", "Tab", "Tab", "Right", "Right", "Right", "Right", "Right", "Right", "Tab", "BSpace"});
  pane_->Text("14");
  pane_->Keys({"Tab"});
  ASSERT_TRUE(pane_->WaitFor("07/14")) << pane_->Capture();
  SaveAndQuit("DORVEX.DAT");

  ThroughTheDocument(expected_, "",
                     "\n[[holiday]]\nHolidayName = 'Bastille Day'\nHolidayCode = 'BASTILLE'\nOnOffSwitch = 1\n"
                     "HolidayType = 1\nHData1 = 7\nHData2 = 14\n");
  ExpectFilesAsExpected();
  testing::RunResult calendar = RunCtl({"calendar", "2026"}, edited_.path());
  bool listed = false;
  std::istringstream lines(calendar.out);
  for (std::string line; std::getline(lines, line);) {
    listed = listed || (line.find("07/14") != std::string::npos && line.find("BASTILLE") != std::string::npos &&
                        line.find("Bastille Day") != std::string::npos);
  }
  EXPECT_TRUE(listed) << calendar.out;
}

// The sysop changes a name while the nightly run rotates twice: once before the save, once
// while the editor asks about it. Keeping the run's positions keeps those of the second run.
TEST_F(EditInTmux, KeepingTheRunsPositionsAfterTwoRunsKeepsTheSecondRunsPositions) {
  pane_->Keys({"Down", "Enter"});
  ASSERT_TRUE(pane_->WaitFor("Swap list (DORVEX.SWP)")) << pane_->Capture();
  pane_->Keys({"Down", "Enter"});
  ASSERT_TRUE(pane_->WaitFor("Swap list entry 2")) << pane_->Capture();
  pane_->Keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Down"});
  pane_->Text("NEWS9");
  pane_->Keys({"Enter"});
  ASSERT_TRUE(pane_->WaitFor("2  NEWS9")) << pane_->Capture();
  auto night = [&](const char* time) {
    testing::RunResult r = testing::RunDorvex({}, {.cwd = edited_.path(), .fake_time = time});
    ASSERT_EQ(r.exit_code, 0) << r.out;
  };
  night("2026-06-10 03:00:00");
  std::vector<uint8_t> first = ReadBytes(edited_ / "DORVEX.SWP");
  pane_->Keys({"F2"});
  ASSERT_TRUE(pane_->WaitFor("A run has moved the rotation")) << pane_->Capture();
  night("2026-06-11 03:00:00");
  std::vector<uint8_t> second = ReadBytes(edited_ / "DORVEX.SWP");
  ASSERT_NE(second, first) << "the second run rotated";
  pane_->Keys({"k"});
  ASSERT_TRUE(pane_->WaitFor("Saved DORVEX.SWP.")) << pane_->Capture();
  pane_->Keys({"F10"});
  EXPECT_EQ(pane_->WaitForExit(), 0) << pane_->Capture();

  // The file is the second run's with the sysop's name: the same change made through the
  // document on the second run's list.
  std::vector<uint8_t> saved = ReadBytes(edited_ / "DORVEX.SWP");
  testing::WriteBytes(expected_ / "DORVEX.SWP", second);
  ThroughTheDocument(expected_, "SwapList = ['NEWS1', 'NEWS2', 'NEWS3']", "SwapList = ['NEWS1', 'NEWS9', 'NEWS3']");
  EXPECT_EQ(saved, ReadBytes(expected_ / "DORVEX.SWP"));
}

TEST_F(EditInTmux, RandomKeysThenQuitWithoutSavingLeaveEveryFileAsItWas) {
  // A change first, so that the menu's Quit asks rather than ends the editor midway.
  pane_->Keys({"Enter"});
  pane_->Text("x");
  pane_->Keys({"Escape"});
  // Every key but those that save or quit (F2, F10, Ctrl+C and the answers y and n).
  const std::vector<std::string> kKeys = {
      "Up", "Down", "Left", "Right", "PageUp", "PageDown", "Home", "End", "Enter", "Escape", "Tab", "BTab",
      "IC", "DC", "BSpace", "F1", "C-Up", "C-Down", "Space", "a", "Z", "7", "-", "\\", "~", "é", "€", "F5"};
  std::mt19937 random(20261212);
  for (int sent = 0; sent < 2000; sent += 100) {
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) keys.push_back(kKeys[random() % kKeys.size()]);
    pane_->Keys(keys);
  }
  // The menu's Quit may have asked already: the answer comes once every key is taken.
  ASSERT_TRUE(pane_->WaitUntilStill(1.5)) << pane_->Capture();
  pane_->Keys({"Escape", "Escape", "Escape", "Escape", "Escape", "Escape", "F10"});
  ASSERT_TRUE(pane_->WaitFor("Some changes are not saved.")) << pane_->Capture();
  ASSERT_TRUE(pane_->WaitUntilStill(0.5)) << pane_->Capture();
  pane_->Keys({"n"});
  EXPECT_EQ(pane_->WaitForExit(), 0) << pane_->Capture();
  EXPECT_TRUE(pane_->CursorShown());
  for (const char* name : kDataFiles) EXPECT_EQ(ReadBytes(edited_ / name), ReadBytes(kExample + "/" + name)) << name;
}

TEST_F(EditInTmux, CtrlCAsksLikeQuitWhileEndingSignalsGiveTheTerminalBackAndChangeNoFile) {
  // Ctrl+C is a key: with a change not saved it asks as Quit does, and N leaves.
  pane_->Keys({"Down", "Enter", "Enter", "End"});
  pane_->Text("X");
  ASSERT_TRUE(pane_->WaitFor("WELCOMEX")) << pane_->Capture();
  pane_->Keys({"C-c"});
  ASSERT_TRUE(pane_->WaitFor("Some changes are not saved.")) << pane_->Capture();
  pane_->Keys({"Escape", "C-z"});  // the change taken back: Ctrl+C leaves at once
  ASSERT_TRUE(pane_->WaitFor("Undone: the records are as they were read.")) << pane_->Capture();
  pane_->Keys({"C-c"});
  EXPECT_EQ(pane_->WaitForExit(), 0) << pane_->Capture();
  for (const char* name : kDataFiles) EXPECT_EQ(ReadBytes(edited_ / name), ReadBytes(kExample + "/" + name)) << name;
  std::filesystem::remove(edited_ / ".exit_code");

  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    pane_ = std::make_unique<TmuxPane>(edited_.path(), EditCommand());
    ASSERT_TRUE(pane_->WaitFor("Main menu")) << pane_->Capture();
    pane_->Keys({"Down", "Enter", "Enter", "End"});
    pane_->Text("X");
    ASSERT_TRUE(pane_->WaitFor("WELCOMEX")) << pane_->Capture();
    ASSERT_EQ(kill(std::stoi(ReadText(edited_ / "pid")), sig), 0);
    EXPECT_EQ(pane_->WaitForExit(), 128 + sig) << sig;
    EXPECT_TRUE(pane_->CursorShown()) << sig;
    EXPECT_EQ(pane_->Capture().find("Main menu"), std::string::npos) << "the normal screen is back";
    for (const char* name : kDataFiles) EXPECT_EQ(ReadBytes(edited_ / name), ReadBytes(kExample + "/" + name)) << name;
    std::filesystem::remove(edited_ / ".exit_code");
  }
}

/// The rows of a capture.
std::vector<std::string> Rows(const std::string& capture) {
  std::vector<std::string> rows;
  std::istringstream in(capture);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// The smallest terminal the editor takes, and a large one: the swap list scrolls to entry 20
// on 24 rows and shows all 20 on 43; a resize draws the screen again at the new size.
TEST(EditInTmuxSizes, TheEditorTakesTheTerminalsSizeAndARedrawFollowsAResize) {
  if (!TmuxPane::Installed()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  CopyExample(dir);
  TmuxPane pane(dir.path(), EditCommand(), 80, 24);
  ASSERT_TRUE(pane.WaitFor("Main menu")) << pane.Capture();
  pane.Keys({"Down", "Enter"});
  ASSERT_TRUE(pane.WaitFor("4 BULLETIN")) << pane.Capture();
  std::vector<std::string> rows = Rows(pane.Capture());
  ASSERT_EQ(rows.size(), 24u) << pane.Capture();
  EXPECT_NE(rows[23].find("F10 Quit"), std::string::npos) << pane.Capture();
  EXPECT_NE(rows[20].find("\u2193"), std::string::npos) << "a scroll mark on the last row\n" << pane.Capture();
  EXPECT_EQ(pane.Capture().find(" 20 "), std::string::npos) << pane.Capture();
  pane.Keys({"End"});
  ASSERT_TRUE(pane.WaitFor(" 20    ")) << pane.Capture();

  pane.Tmux({"resize-window", "-t", "run", "-x", "132", "-y", "43"});
  // Drawn again at the new size: the directory column widened, all 20 entries and no
  // scroll mark.
  ASSERT_TRUE(pane.WaitFor("  1 WELCOME  BOARD\\" + std::string(40, ' '))) << pane.Capture();
  rows = Rows(pane.Capture());
  ASSERT_EQ(rows.size(), 43u) << pane.Capture();
  EXPECT_NE(rows[42].find("F10 Quit"), std::string::npos) << pane.Capture();
  EXPECT_NE(rows[24].find(" 20 "), std::string::npos) << pane.Capture();
  EXPECT_EQ(rows[40].substr(rows[40].size() - 3), "\u255d") << "the frame's corner\n" << pane.Capture();
  for (size_t row = 4; row < 41; ++row) EXPECT_EQ(rows[row].find("\u2193"), std::string::npos) << pane.Capture();
  pane.Keys({"Escape", "Down", "Enter"});
  ASSERT_TRUE(pane.WaitFor("Holidays (DORVEX.DAT)")) << pane.Capture();
  EXPECT_TRUE(pane.WaitFor("4th Thursday of November")) << pane.Capture();
  pane.Keys({"F10"});
  EXPECT_EQ(pane.WaitForExit(), 0) << pane.Capture();
}

TEST(EditWithoutAScreen, NoTerminalOrOneSmallerThan80x24EndsWithExitCode2) {
  ScratchDir dir;
  CopyExample(dir);
  testing::RunResult piped = RunCtl({"edit"}, dir.path());
  EXPECT_EQ(piped.exit_code, 2);
  EXPECT_NE(piped.err.find("needs a terminal"), std::string::npos) << piped.err;

  if (!TmuxPane::Installed()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane small(dir.path(), EditCommand(), 80, 23);
  EXPECT_EQ(small.WaitForExit(), 2);
  EXPECT_NE(small.Capture().find("the editor needs at least 80 x 24"), std::string::npos) << small.Capture();
  for (const char* name : kDataFiles) EXPECT_EQ(ReadBytes(dir / name), ReadBytes(kExample + "/" + name)) << name;
}

}  // namespace
}  // namespace dorvex::ctl
