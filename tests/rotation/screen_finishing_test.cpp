#include "rotation/screen_finishing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/fake_services.h"
#include "fakes/scratch_dir.h"
#include "rotation/board_codes.h"

namespace dorvex {
namespace {

using Op = testing::FaultyFileSystem::Op;

std::string NumberedLines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

class AddAdditionalInfoTest : public ::testing::Test {
 protected:
  AddAdditionalInfoTest() {
    testing::MakeDirs(dir / "BOARD");
    ini.ANSIScreen.Assign("SCR");
    ini.ASCIIScreen.Assign("BBS");
    ini.GraphicScreen.Assign("RIP");
    entry.TargetFile.Assign("WELCOME");
    entry.TargetFilePath.Assign("BOARD\\");
  }
  /// Finishes BOARD/WELCOME.<ext> holding `text` and returns what it holds afterwards.
  std::string Finish(const std::string& text, const std::string& ext) {
    testing::WriteText(dir / ("BOARD/WELCOME." + ext), text);
    AddAdditionalInfo(fake.dos, ini, entry, "XMAS", ext);
    return testing::ReadText(dir / ("BOARD/WELCOME." + ext));
  }

  testing::ScratchDir dir;
  testing::ChangeDir cd{dir.path()};
  testing::FakeDos fake;
  INIStuff ini;
  SwapEntry entry;
};

TEST_F(AddAdditionalInfoTest, EveryBoardSoftwarePutsItsCodesInFrontOfLineOne) {
  struct Case {
    uint8_t type;
    std::string ascii_line;  // line 1 of an ASCII screen "Hi"
    std::string ansi_line;   // line 1 of an ANSI screen "Hi"
  };
  const std::string reset = "\x1b[0;1m";
  const std::vector<Case> cases = {
      {0, "@CLS@Hi", "@CLS@" + reset + "Hi"},
      {2, "@CLS@@0F@Hi", "@CLS@" + reset + "Hi"},
      {3, "%CL|15|16Hi", "%CL" + reset + "Hi"},
      {4, "\x1b[2J@x0FHi", "\x1b[2J" + reset + "Hi"},
      {5, "@cls@@x0FHi", "@cls@" + reset + "Hi"},
      {6, "{CSHi", "{CS" + reset + "Hi"},
      {7, "@CLSHi", "@CLS" + reset + "Hi"},
      {8, "@CLS@Hi", "@CLS@" + reset + "Hi"},
      {255, "@CLS@Hi", "@CLS@" + reset + "Hi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ini.ClrScrType = c.type;
    EXPECT_EQ(Finish("Hi\r\nthere\r\n", "BBS"), c.ascii_line + "\r\nthere\r\n");
    EXPECT_EQ(Finish("Hi\r\nthere\r\n", "SCR"), c.ansi_line + "\r\nthere\r\n");
  }
  EXPECT_EQ(fake.console.lines.size(), 4 * cases.size());
  EXPECT_EQ(fake.console.lines[0], "One moment please...");
  EXPECT_EQ(fake.console.lines[1], "Adding Additional Info to XMAS.BBS");
  EXPECT_EQ(fake.console.lines[3], "Adding Additional Info to XMAS.SCR");
}

TEST_F(AddAdditionalInfoTest, DisplayNamesAreAsTheSettingsShowThem) {
  EXPECT_STREQ(ClrScrNames[4], "ANSI Normal    \x1b[2J");
  EXPECT_STREQ(ClrScrNames[7], "GAP            @CLS");
  EXPECT_STREQ(PauseScrNames[3], "PCBoard        @PAUSE@");
  for (const char* name : ClrScrNames) EXPECT_LE(std::string(name).size(), 26u);
  for (const char* name : PauseScrNames) EXPECT_LE(std::string(name).size(), 22u);
}

TEST_F(AddAdditionalInfoTest, WithoutClearOrPauseCodeNothingIsPrintedOrTouched) {
  ini.ClrScrType = 1;
  for (uint8_t pause : {0, 1, 4, 255}) {
    ini.PauseScrType = pause;
    EXPECT_EQ(Finish("lf only\nno CR", "BBS"), "lf only\nno CR");
  }
  EXPECT_TRUE(fake.console.lines.empty());
}

TEST_F(AddAdditionalInfoTest, APauseCodeCutsTheScreenTo22LinesAndEndsIt) {
  ini.ClrScrType = 2;
  for (uint8_t pause : {2, 3}) {
    ini.PauseScrType = pause;
    EXPECT_EQ(Finish(NumberedLines(1, 30), "BBS"), "@CLS@@0F@" + NumberedLines(1, 22) + "@PAUSE@\r\n");
    EXPECT_EQ(Finish(NumberedLines(1, 3), "BBS"), "@CLS@@0F@" + NumberedLines(1, 3) + "@PAUSE@\r\n");
  }
  ini.ClrScrType = 1;
  EXPECT_EQ(Finish("", "BBS"), "@PAUSE@\r\n") << "an empty screen holds only the pause line";
}

TEST_F(AddAdditionalInfoTest, WithoutPauseCodeLine75HoldsTheLastLine) {
  EXPECT_EQ(Finish(NumberedLines(1, 100), "BBS"), "@CLS@" + NumberedLines(1, 74) + "line 100\r\n");
  EXPECT_EQ(Finish(NumberedLines(1, 75), "BBS"), "@CLS@" + NumberedLines(1, 75));
  EXPECT_EQ(Finish("", "BBS"), "") << "no line 1, so no clear code";
}

TEST_F(AddAdditionalInfoTest, LineEndsCtrlZAndLongLinesAreReadAsTheConsoleRuntimeDoes) {
  struct Case {
    std::string text;
    std::string finished;
  };
  const std::string long_line(300, 'x');
  const std::vector<Case> cases = {
      {"one\r\ntwo\x1a three\r\nfour\r\n", "@CLS@one\r\ntwo\r\n"},
      {"\x1a all gone", ""},
      {"a\nb\nc\n", "@CLS@a\nb\nc\n\r\n"},
      {"a\rb\r\n\r\nc", "@CLS@a\r\nb\r\n\r\nc\r\n"},
      {"last\r", "@CLS@last\r\n"},
      {long_line + "\r\nnext", "@CLS@" + std::string(250, 'x') + "\r\nnext\r\n"},
      {"\n" + long_line, "@CLS@\n" + std::string(249, 'x') + "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Finish(c.text, "BBS"), c.finished) << c.text.substr(0, 20);
}

TEST_F(AddAdditionalInfoTest, ExtensionsAreComparedTrimmedAndInCapitals) {
  ini.ASCIIScreen.Assign(" bb");
  ini.ANSIScreen.Assign("ans");
  ini.ClrScrType = 2;
  EXPECT_EQ(Finish("x\r\n", "BB"), "@CLS@@0F@x\r\n");
  EXPECT_EQ(Finish("x\r\n", "Ans"), "@CLS@\x1b[0;1mx\r\n");
  EXPECT_EQ(Finish("x\r\n", "RIP"), "x\r\n") << "neither kind: line 1 stays";
  ini.ANSIScreen.Assign("BB ");
  EXPECT_EQ(Finish("x\r\n", "BB"), "@CLS@@0F@x\r\n") << "ASCII wins when both match";
}

TEST_F(AddAdditionalInfoTest, TheFinishedScreenKeepsItsNameAndAMissingOneIsReported) {
  testing::WriteText(dir / "BOARD/welcome.bbs", "hello\r\n");
  AddAdditionalInfo(fake.dos, ini, entry, "XMAS", "BBS");
  EXPECT_EQ(testing::ReadText(dir / "BOARD/welcome.bbs"), "@CLS@hello\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "BOARD"), {}), 1);

  fake.console.lines.clear();
  AddAdditionalInfo(fake.dos, ini, entry, "XMAS", "SCR");
  EXPECT_EQ(fake.console.lines,
            (std::vector<std::string>{"One moment please...", "Adding Additional Info to XMAS.SCR",
                                      "You are missing your screen from", "HOLISCRN.ZIP or your screens subdirectory!"}));
  EXPECT_FALSE(testing::Exists(dir / "BOARD/WELCOME.SCR"));
}

TEST_F(AddAdditionalInfoTest, AFailedRewriteEndsTheRunAndLeavesTheScreenWhole) {
  testing::WriteText(dir / "BOARD/WELCOME.BBS", "hello\r\n");
  fake.files.FailNext(Op::kWrite, "WELCOME.BBS", 101);
  EXPECT_EXIT(AddAdditionalInfo(fake.dos, ini, entry, "XMAS", "BBS"), ::testing::ExitedWithCode(101),
              "");
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.BBS"), "hello\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "BOARD"), {}), 1) << "no temporary file left";
}

}  // namespace
}  // namespace dorvex
