// Real archives on Linux: a program a shell would run never runs, and links stored in an
// archive (made with Info-ZIP zip --symlinks).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "rotation/extraction_fixture.h"

namespace dorvex {
namespace {

using testing::ExtractionTest;
using testing::Listing;

void Make(const std::string& program, const std::vector<std::string>& args, const std::string& cwd) {
  testing::RunResult r = testing::RunProgram(program, args, {.cwd = cwd});
  ASSERT_EQ(r.exit_code, 0) << program << ": " << r.out << r.err;
}

TEST_F(ExtractionTest, AHolidayCodeWithShellCharactersRunsNothingButUnzip) {
  testing::MakeDirs(dir / "BIN");
  // What a shell would run from "a b;rm.SCR ...": a program "rm.SCR". It must never run.
  testing::WriteText(dir / "BIN/rm.SCR", "#!/bin/sh\ntouch \"$(dirname \"$0\")/RAN\"\n");
  chmod((dir / "BIN/rm.SCR").c_str(), 0755);
  std::string old_path = std::getenv("PATH");
  setenv("PATH", (dir / "BIN:" + old_path).c_str(), 1);
  CopyZip("INFO.ZIP", "SCREENS/HOLISCRN.ZIP");
  testing::MakeDirs(dir / "BOARD");
  InstallOnWelcome(ArchiveSettings("HOLISCRN.ZIP"), "a b;rm");
  setenv("PATH", old_path.c_str(), 1);
  EXPECT_FALSE(testing::Exists(dir / "BIN/RAN"));
  EXPECT_TRUE(Listing(dir / "BOARD").empty());
  EXPECT_EQ(Listing(dir / "SCREENS"), std::vector<std::string>{"HOLISCRN.ZIP"});
  EXPECT_EQ(real.console.lines, (std::vector<std::string>{"!WELCOME!", "Processing a b;rm.SCR",
                                                          "Archive:  SCREENS/HOLISCRN.ZIP",
                                                          "caution: filename not matched:  a b;rm.SCR"}));
}

// A link stored in the archive comes out as a link; it is never read or followed, only erased.
// Across two runs, a link member and a file member of the same name change nothing outside.
TEST_F(ExtractionTest, ALinkStoredInTheArchiveShowsNoneOfTheFileItPointsTo) {
  testing::MakeDirs(dir / "BOARD");
  const std::string secret = "root:$6$not-for-callers";
  testing::WriteText(dir / "secret", secret);
  auto archive = [&](const std::string& zip_name, bool link) {
    std::filesystem::remove_all(dir / "STAGE");
    testing::MakeDirs(dir / "STAGE");
    if (link) {
      ASSERT_EQ(symlink((dir / "secret").c_str(), (dir / "STAGE/XMAS.SCR").c_str()), 0);
    } else {
      testing::WriteText(dir / "STAGE/XMAS.SCR", "xmas ansi\r\n");
    }
    testing::WriteText(dir / "STAGE/XMAS.BBS", "xmas ascii\r\n");
    Make("zip", {"-q", "--symlinks", dir / ("SCREENS/" + zip_name), "XMAS.SCR", "XMAS.BBS"}, dir / "STAGE");
  };
  INIStuff ini = ArchiveSettings("HOLISCRN.ZIP");
  ini.ASCIIScreen.Assign("BBS");

  archive("HOLISCRN.ZIP", true);
  InstallOnWelcome(ini, "XMAS");
  EXPECT_EQ(Listing(dir / "BOARD"), std::vector<std::string>{"WELCOME.BBS"});
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.BBS"), "@CLS@xmas ascii\r\n");
  EXPECT_NE(std::find(real.console.lines.begin(), real.console.lines.end(), "Skipping XMAS.SCR: not a regular file"),
            real.console.lines.end());
  EXPECT_EQ(Listing(dir / "SCREENS"), std::vector<std::string>{"HOLISCRN.ZIP"});

  // A link left by a killed run, then a file member of the same name: written beside, not through.
  ASSERT_EQ(symlink((dir / "secret").c_str(), (dir / "SCREENS/XMAS.SCR").c_str()), 0);
  std::filesystem::remove(dir / "SCREENS/HOLISCRN.ZIP");
  archive("HOLISCRN.ZIP", false);
  InstallOnWelcome(ini, "XMAS");
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.SCR"), "@CLS@\x1b[0;1mxmas ansi\r\n");

  // And a link member after a file member: that kind goes, and nothing of the file shows.
  std::filesystem::remove(dir / "SCREENS/HOLISCRN.ZIP");
  archive("HOLISCRN.ZIP", true);
  InstallOnWelcome(ini, "XMAS");
  EXPECT_EQ(testing::ReadText(dir / "secret"), secret);
  for (const char* folder : {"BOARD", "SCREENS"}) {
    for (const auto& e : std::filesystem::directory_iterator(dir / std::string(folder))) {
      if (e.is_symlink()) ADD_FAILURE() << e.path() << " is a link";
      EXPECT_EQ(testing::ReadText(e.path()).find("root:"), std::string::npos) << e.path();
    }
  }
}

}  // namespace
}  // namespace dorvex
