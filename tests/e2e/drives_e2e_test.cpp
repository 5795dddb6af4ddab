// Whole runs of the built binary on a board kept inside a DOS emulator's drive folder, with
// DORVEX_DRIVES mapping its drive letter: the settings name C:\BBS\... and the files lie in
// folders spelled in another letter case.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"
#include "platform/files/drives.h"

namespace dorvex {
namespace {

using testing::ReadText;

/// Every file and folder below `root` with a file's contents, named with "/" on every host;
/// "/" for a folder. The run lock's file, which a run on Windows keeps in the data folder, is
/// not among them.
std::map<std::string, std::string> Tree(const std::string& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().filename() == ".dorvex.lock") continue;
    std::string name = std::filesystem::relative(entry.path(), root).generic_string();
    tree[name] = entry.is_directory() ? "/" : ReadText(entry.path().string());
  }
  return tree;
}

class DrivesE2eTest : public ::testing::Test {
 protected:
  DrivesE2eTest() {
    testing::MakeDirs(dir / "c/Bbs/Screens");
    testing::MakeDirs(dir / "c/Bbs/display");
    testing::MakeDirs(dir / "c/Escape");
    testing::MakeDirs(dir / "c/Bbs/dorvex");
    testing::WriteText(dir / "c/Bbs/Screens/Main1.scr", "main one\r\n");
    testing::WriteText(dir / "c/Bbs/display/welcome.scr", "old welcome\r\n");
  }

  /// Settings with the screens in SourcePath and the ANSI kind only.
  void WriteBoard(const std::string& board, const std::string& source_path,
                  const std::vector<std::pair<std::string, std::string>>& targets) {
    INIStuff ini;
    ini.SourcePath.Assign(source_path);
    ini.ANSIScreen.Assign("SCR");
    INIImage ini_image = EncodeINI(ini);
    testing::WriteBytes(board + "/DORVEX.INI", std::vector<uint8_t>(ini_image.begin(), ini_image.end()));
    SwapStuff swap;
    for (size_t i = 0; i < targets.size(); ++i) {
      SwapEntry& e = swap.Entry(static_cast<int>(i + 1));
      e.TargetFilePath.Assign(targets[i].first);
      e.TargetFile.Assign(targets[i].second);
      e.OnOffSwitch = 1;
      e.SequenceType = 1;
      e.Name(1).Assign("MAIN1");
    }
    SwapImage swap_image = EncodeSwap(swap);
    testing::WriteBytes(board + "/DORVEX.SWP", std::vector<uint8_t>(swap_image.begin(), swap_image.end()));
  }

  testing::RunResult Run(const std::string& cwd, const std::string& drives) {
    return testing::RunDorvex({}, {.cwd = cwd, .fake_time = "2026-06-10 03:00:00", .env = {"DORVEX_DRIVES=" + drives}});
  }

  testing::ScratchDir dir;
};

TEST_F(DrivesE2eTest, ABoardInsideTheDriveFolderInstallsThroughDriveLetters) {
  const std::string board = dir / "c/Bbs/dorvex";
  WriteBoard(board, "C:\\BBS\\SCREENS\\",
             {{"C:\\BBS\\DISPLAY\\", "WELCOME"},     // the folders are Bbs/ and Bbs/display/
              {"\\bbs\\DISPLAY\\", "NEWS"},          // no letter: the first drive
              {"C:\\..\\..\\ESCAPE\\", "GOODBYE"},   // ".." stops at the drive's folder
              {"..\\..\\..\\..\\ESCAPE\\", "FAREWELL"},  // from the board's folder, two up is C:'s root
              {"E:\\X\\", "BULLETIN"}});             // E: is not mapped
  std::map<std::string, std::string> before = Tree(dir.path());

  testing::RunResult r = Run(board, "C=" + dir.path() + "/c");
  EXPECT_EQ(r.exit_code, 99) << r.out << r.err;
  EXPECT_EQ(r.err,
            "dorvex: BULLETIN left as it was (E:\\X\\BULLETIN.SCR: its drive letter is not listed in DORVEX_DRIVES)\n");

  std::map<std::string, std::string> after = Tree(dir.path());
  for (const char* installed : {"c/Bbs/display/welcome.scr", "c/Bbs/display/NEWS.SCR", "c/Escape/GOODBYE.SCR",
                                "c/Escape/FAREWELL.SCR"}) {
    ASSERT_TRUE(after.count(installed)) << installed;
    EXPECT_NE(after[installed].find("main one\r\n"), std::string::npos) << installed;
    after.erase(installed);
    before.erase(installed);
  }
  // Besides the screens only the rotation positions changed: nothing else was written, and
  // nothing at all outside the scratch folder's drive.
  EXPECT_NE(after["c/Bbs/dorvex/DORVEX.SWP"], before["c/Bbs/dorvex/DORVEX.SWP"]);
  after.erase("c/Bbs/dorvex/DORVEX.SWP");
  before.erase("c/Bbs/dorvex/DORVEX.SWP");
  EXPECT_EQ(after, before);
  EXPECT_FALSE(testing::Exists("/BBS/DISPLAY"));
}

// The data files on the second listed drive: names taken from there climb no higher than that
// drive's folder either, for the screens read and for the screens written.
TEST_F(DrivesE2eTest, ABoardOnTheSecondDriveNeverClimbsOutOfIt) {
  testing::MakeDirs(dir / "d/Bbs/dorvex");
  testing::MakeDirs(dir / "d/outside");
  testing::MakeDirs(dir / "outside");
  testing::WriteText(dir / "outside/MAIN1.SCR", "from outside every drive\r\n");
  testing::WriteText(dir / "d/outside/MAIN1.SCR", "from the second drive\r\n");
  const std::string board = dir / "d/Bbs/dorvex";
  WriteBoard(board, "..\\..\\..\\outside\\", {{"..\\..\\..\\outside\\", "WELCOME"}});
  std::map<std::string, std::string> before = Tree(dir.path());

  testing::RunResult r = Run(board, "C=" + dir.path() + "/c;D=" + dir.path() + "/d");
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(ReadText(dir / "outside/MAIN1.SCR"), "from outside every drive\r\n");
  std::map<std::string, std::string> after = Tree(dir.path());
  ASSERT_TRUE(after.count("d/outside/WELCOME.SCR")) << r.out;
  EXPECT_NE(after["d/outside/WELCOME.SCR"].find("from the second drive\r\n"), std::string::npos);
  after.erase("d/outside/WELCOME.SCR");
  after.erase("d/Bbs/dorvex/DORVEX.SWP");
  before.erase("d/Bbs/dorvex/DORVEX.SWP");
  EXPECT_EQ(after, before) << "nothing but the screen and the positions changed";
}

TEST_F(DrivesE2eTest, ScreensComeOutOfAnArchiveOnTheMappedDrive) {
  if (!IsAbsoluteHostDir("/")) GTEST_SKIP() << "the archive is made by the Linux zip program";
  testing::MakeDirs(dir / "stage");
  testing::WriteText(dir / "stage/MAIN1.SCR", "from the archive\r\n");
  testing::RunResult zip = testing::RunProgram("zip", {"-q", dir / "c/Bbs/Screens/Holiscrn.Zip", "MAIN1.SCR"},
                                               {.cwd = dir / "stage"});
  ASSERT_EQ(zip.exit_code, 0) << zip.err;
  std::filesystem::remove(dir / "c/Bbs/Screens/Main1.scr");
  const std::string board = dir / "board";  // the data files outside the drive
  testing::MakeDirs(board);
  WriteBoard(board, "C:\\BBS\\SCREENS\\", {{"C:\\BBS\\DISPLAY\\", "WELCOME"}});
  INIStuff ini;
  ini.SourcePath.Assign("C:\\BBS\\SCREENS\\");
  ini.ArchiveFile.Assign("HOLISCRN.ZIP");
  ini.ANSIScreen.Assign("SCR");
  INIImage image = EncodeINI(ini);
  testing::WriteBytes(board + "/DORVEX.INI", std::vector<uint8_t>(image.begin(), image.end()));

  testing::RunResult r = Run(board, "C=" + dir.path() + "/c/");
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_NE(ReadText(dir / "c/Bbs/display/welcome.scr").find("from the archive\r\n"), std::string::npos) << r.out;
  // The unpacked screen is erased again once installed.
  EXPECT_FALSE(testing::Exists(dir / "c/Bbs/Screens/MAIN1.SCR"));
  EXPECT_FALSE(testing::Exists(board + "/MAIN1.SCR"));
}

TEST_F(DrivesE2eTest, AMalformedMappingStopsTheRunBeforeAnyFile) {
  testing::WriteText(dir / "c/FILE.TXT", "x");
  const std::string board = dir / "empty";  // a run here would create DORVEX.INI and DORVEX.SWP
  testing::MakeDirs(board);
  const std::string c = dir / "c";
  struct Case {
    std::string value;
    std::string problem;
  } cases[] = {
      {"C" + c, "\"C" + c + "\" has no \"=\""},
      {"C=relative", "the host directory \"relative\" is not an absolute path"},
      {"C=c", "the host directory \"c\" is not an absolute path"},
      {"C=" + c + ";c=" + c, "drive C is given twice"},
      {"C=" + dir.path() + "/missing", "the host directory " + dir.path() + "/missing does not exist"},
      {"C=" + c + "/FILE.TXT", c + "/FILE.TXT is not a directory"},
      {"C=", "no host directory for drive C"},
      {"CC=" + c, "\"CC\" is not a drive letter"},
  };
  std::map<std::string, std::string> before = Tree(dir.path());
  for (const Case& k : cases) {
    testing::RunResult r = Run(board, k.value);
    EXPECT_EQ(r.exit_code, 2) << k.value;
    EXPECT_EQ(r.out, "") << k.value;
    EXPECT_EQ(r.err.rfind("dorvex: DORVEX_DRIVES: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(k.problem), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
  }
  EXPECT_EQ(Tree(dir.path()), before);
}

}  // namespace
}  // namespace dorvex
