#include <gtest/gtest.h>

#include <filesystem>

#include "ctl_test_support.h"

// The sysop's first steps on the example board, on every host: the same text as the Linux
// build gives (kept in data/), and an export that imports back to the same bytes. (That check
// finds no problem there is Check.ExampleBoardHasNoProblems.)
namespace dorvex::testing {
namespace {

const std::string kExpected = DORVEX_SOURCE_DIR "/tests/tools/data/example-board/";

class ExampleBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(DORVEX_SOURCE_DIR "/example/board", dir_.path(), std::filesystem::copy_options::recursive);
  }
  ScratchDir dir_;
};

TEST_F(ExampleBoard, ShowAndCalendarSayWhatTheLinuxBuildSays) {
  struct Command {
    std::vector<std::string> args;
    const char* expected;  // the file of the output
  } const kCommands[] = {
      {{"show", "swap"}, "show-swap.txt"},
      {{"show", "holidays"}, "show-holidays.txt"},
      {{"calendar", "2027"}, "calendar-2027.txt"},
      {{"calendar", "2027", "--json"}, "calendar-2027.json"},
  };
  for (const Command& c : kCommands) {
    SCOPED_TRACE(c.expected);
    RunResult result = RunCtl(c.args, dir_.path());
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, ReadText(kExpected + c.expected));
  }
}

TEST_F(ExampleBoard, ExportImportsBackToTheSameBytesAndAChangeLandsInItsField) {
  const char* kFiles[] = {"DORVEX.INI", "DORVEX.SWP", "DORVEX.DAT"};
  std::vector<std::vector<uint8_t>> before;
  for (const char* file : kFiles) before.push_back(ReadBytes(dir_ / file));

  RunResult exported = RunCtl({"export", "board.toml"}, dir_.path());
  ASSERT_EQ(exported.exit_code, 0) << exported.err;
  EXPECT_EQ(ReadText(dir_ / "board.toml"), ReadText(kExpected + "export.toml"));
  RunResult imported = RunCtl({"import", "board.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, 0) << imported.err;
  EXPECT_EQ(imported.out, "DORVEX.INI: unchanged\nDORVEX.SWP: unchanged\nDORVEX.DAT: unchanged\n");
  for (size_t i = 0; i < std::size(kFiles); ++i) EXPECT_EQ(ReadBytes(dir_ / kFiles[i]), before[i]) << kFiles[i];

  // The first swap entry's LastDone, changed in the document, is the one byte that changes.
  std::string document = ReadText(dir_ / "board.toml");
  size_t at = document.find("\nLastDone = ", document.find("[[swap]]"));
  ASSERT_NE(at, std::string::npos);
  size_t end = document.find('\n', at + 1);
  WriteText(dir_ / "board.toml", document.replace(at + 1, end - at - 1, "LastDone = 2"));
  imported = RunCtl({"import", "board.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, 0) << imported.err;
  EXPECT_EQ(imported.out, "DORVEX.INI: unchanged\nDORVEX.DAT: unchanged\nDORVEX.SWP: replaced (20280 bytes)\n"
                          "See what a run will meet with: dorvexctl check\n");
  std::vector<uint8_t> swap = ReadBytes(dir_ / "DORVEX.SWP");
  ASSERT_EQ(swap.size(), before[1].size());
  size_t changed = 0;
  for (size_t i = 0; i < swap.size(); ++i) changed += swap[i] != before[1][i] ? 1 : 0;
  EXPECT_EQ(changed, 1u);
  EXPECT_NE(RunCtl({"export"}, dir_.path()).out.find("\nLastDone = 2"), std::string::npos);
}

}  // namespace
}  // namespace dorvex::testing
