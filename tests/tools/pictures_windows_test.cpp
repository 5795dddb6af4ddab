#include <gtest/gtest.h>

#include <filesystem>

#include "ctl_test_support.h"

// The Windows build draws no pictures: a page asked for is refused plainly, before anything is
// written, and the text commands work as without --html.
namespace dorvex::testing {
namespace {

TEST(Pictures, AskingForAPageIsRefusedPlainlyAndNothingIsWritten) {
  ScratchDir dir;
  std::filesystem::copy(DORVEX_SOURCE_DIR "/example/board", dir.path(), std::filesystem::copy_options::recursive);
  const std::vector<std::string> kCommands[] = {
      {"preview", "2026-12-25", "--html", dir / "page"},
      {"calendar", "2027", "--html", dir / "page"},
  };
  for (const std::vector<std::string>& args : kCommands) {
    SCOPED_TRACE(args.front());
    RunResult result = RunCtl(args, dir.path());
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "dorvexctl: pictures (--html) are not part of the Windows build: the picture library it draws with is "
              "not available for Windows. Make the pages with dorvexctl on Linux.\n");
    EXPECT_FALSE(Exists(dir / "page"));
    RunResult text = RunCtl({args[0], args[1]}, dir.path());
    EXPECT_EQ(text.exit_code, 0) << text.err;
  }
}

}  // namespace
}  // namespace dorvex::testing
