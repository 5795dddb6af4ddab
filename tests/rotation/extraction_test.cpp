// Screens taken out of real archives by the real unzip program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "fakes/fake_services.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "platform/child_runner_posix.h"
#include "platform/files/file_system_posix.h"
#include "rotation/copy_screens.h"
#include "rotation/unzip.h"

namespace dorvex {
namespace {

const std::string kLegacy = DORVEX_SOURCE_DIR "/tests/data/zip-legacy";

std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Screen(const std::string& name) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += name + " line " + std::to_string(i) + "\r\n";
  return text;
}

void Make(const std::string& program, const std::vector<std::string>& args, const std::string& cwd) {
  testing::RunResult r = testing::RunProgram(program, args, {.cwd = cwd});
  ASSERT_EQ(r.exit_code, 0) << program << ": " << r.out << r.err;
}

/// The real services, lines recorded.
struct RealDos {
  PosixFileSystem files;
  testing::RecordingConsole console;
  PosixChildRunner children;
  testing::CountingSpeaker speaker;
  DosServices dos{files, console, children, speaker};
};

class ExtractionTest : public ::testing::Test {
 protected:
  ExtractionTest() {
    testing::MakeDirs(dir / "SCREENS");
    testing::MakeDirs(dir / "STAGE");
  }
  /// Archives with Info-ZIP zip: XMAS.SCR stored, Newyear.scr deflated.
  void MakeInfoZip(const std::string& archive) {
    testing::WriteText(dir / "STAGE/XMAS.SCR", Screen("xmas"));
    testing::WriteText(dir / "STAGE/Newyear.scr", Screen("newyear"));
    Make("zip", {"-q", "-0", dir / archive, "XMAS.SCR"}, dir / "STAGE");
    Make("zip", {"-q", "-9", dir / archive, "Newyear.scr"}, dir / "STAGE");
  }
  /// Archives with Python's zipfile: valentin.scr stored, EASTER.SCR deflated, and a member
  /// whose stored name climbs out of the target directory.
  void MakePythonZip(const std::string& archive) {
    Make("python3",
         {"-c",
          "import sys, zipfile\n"
          "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
          "  z.writestr('valentin.scr', 'valentin\\r\\n' * 40, compress_type=zipfile.ZIP_STORED)\n"
          "  z.writestr('EASTER.SCR', 'easter\\r\\n' * 40, compress_type=zipfile.ZIP_DEFLATED)\n"
          "  z.writestr(zipfile.ZipInfo('../x.scr'), 'climbed out')\n"
          "  z.writestr(zipfile.ZipInfo('SUB/../../y.scr'), 'climbed out')\n",
          dir / archive},
         dir.path());
  }
  void Extract(const std::string& archive, const std::string& member) {
    ExtractScreen(real.dos, archive, member, "SCREENS\\", {});
  }
  /// Settings with the screens and the archive in SCREENS\ and the ANSI kind only.
  static INIStuff ArchiveSettings(const std::string& archive) {
    INIStuff ini;
    ini.SourcePath.Assign("SCREENS\\");
    ini.ArchiveFile.Assign(archive);
    ini.ANSIScreen.Assign("SCR");
    return ini;
  }
  /// Installs today's screen `code` on one active target, WELCOME in BOARD\.
  void InstallOnWelcome(const INIStuff& ini, const std::string& code) {
    SwapStuff swap;
    swap.Entry(1).TargetFile.Assign("WELCOME");
    swap.Entry(1).TargetFilePath.Assign("BOARD\\");
    swap.Entry(1).OnOffSwitch = 1;
    TypeOfDayList type_of_day{};
    type_of_day[0].HolidayCode.Assign(code);
    NightReport night;
    CopyScreens(real.dos, ini, swap, type_of_day, night);
  }

  testing::ScratchDir dir;
  testing::ChangeDir cd{dir.path()};
  RealDos real;
};

TEST_F(ExtractionTest, MembersComeOutOfInfoZipAndPythonArchivesInAnyLetterCase) {
  MakeInfoZip("SCREENS/INFO.ZIP");
  MakePythonZip("SCREENS/py.zip");
  struct Case {
    std::string archive, member, file, text;
  };
  const std::vector<Case> cases = {
      {"SCREENS\\INFO.ZIP", "XMAS.SCR", "XMAS.SCR", Screen("xmas")},
      {"screens\\info.zip", "NEWYEAR.SCR", "Newyear.scr", Screen("newyear")},
      {"SCREENS\\PY.ZIP", "VALENTIN.SCR", "valentin.scr", [] { std::string t; for (int i = 0; i < 40; ++i) t += "valentin\r\n"; return t; }()},
      {"SCREENS\\PY.ZIP", "easter.scr", "EASTER.SCR", [] { std::string t; for (int i = 0; i < 40; ++i) t += "easter\r\n"; return t; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    Extract(c.archive, c.member);
    EXPECT_EQ(testing::ReadText(dir / ("SCREENS/" + c.file)), c.text);
    std::filesystem::remove(dir / ("SCREENS/" + c.file));
  }
  // What unzip printed reaches the console as lines, with nothing raw in them.
  ASSERT_FALSE(real.console.lines.empty());
  for (const std::string& line : real.console.lines) {
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        << line;
  }
}

TEST_F(ExtractionTest, ShrunkAndImplodedMembersOfOldPkzipArchivesComeOut) {
  for (const char* name : {"legacy-shrink.zip", "legacy-implode.zip", "SHRUNK.ZIP", "imploding-4Kdict-2trees.zip"}) {
    std::filesystem::copy_file(kLegacy + "/" + name, dir / ("SCREENS/" + std::string(name)));
  }
  const std::string first = testing::ReadText(kLegacy + "/first.txt");
  Extract("SCREENS\\LEGACY-SHRINK.ZIP", "first.txt");
  EXPECT_EQ(testing::ReadText(dir / "SCREENS/FIRST.TXT"), first);
  Extract("SCREENS\\legacy-implode.zip", "FIRST.TXT");
  EXPECT_EQ(testing::ReadText(dir / "SCREENS/first.txt"), first);
  Extract("SCREENS\\SHRUNK.ZIP", "test2.xml");
  EXPECT_EQ(std::filesystem::file_size(dir / "SCREENS/TEST2.XML"), 81u);
  Extract("SCREENS\\imploding-4Kdict-2trees.zip", "header.txt");
  EXPECT_EQ(std::filesystem::file_size(dir / "SCREENS/HEADER.TXT"), 818u);
  EXPECT_FALSE(testing::Exists(dir / "SCREENS/TEST1.XML")) << "only the member asked for";
}

TEST_F(ExtractionTest, AMemberWhoseStoredNameClimbsOutLandsNowhereOutside) {
  MakePythonZip("SCREENS/PY.ZIP");
  Extract("SCREENS\\PY.ZIP", "x.scr");
  Extract("SCREENS\\PY.ZIP", "y.scr");
  EXPECT_FALSE(testing::Exists(dir / "x.scr"));
  EXPECT_FALSE(testing::Exists(dir / "y.scr"));
  EXPECT_EQ(Listing(dir / "SCREENS"), std::vector<std::string>{"PY.ZIP"});
}

TEST_F(ExtractionTest, AWholeInstallationFromAnArchiveLeavesOnlyTheBoardsScreens) {
  testing::MakeDirs(dir / "BOARD");
  testing::WriteText(dir / "STAGE/xmas.scr", "xmas ansi\r\n");
  testing::WriteText(dir / "STAGE/XMAS.BBS", "xmas ascii\r\n");
  Make("zip", {"-q", dir / "SCREENS/HOLISCRN.ZIP", "xmas.scr", "XMAS.BBS"}, dir / "STAGE");
  testing::WriteText(dir / "BOARD/welcome.scr", "old");
  INIStuff ini = ArchiveSettings("HOLISCRN.ZIP");
  ini.ASCIIScreen.Assign("BBS");
  ini.GraphicScreen.Assign("RIP");
  InstallOnWelcome(ini, "XMAS");
  EXPECT_EQ(Listing(dir / "BOARD"), (std::vector<std::string>{"WELCOME.BBS", "welcome.scr"}));
  EXPECT_EQ(testing::ReadText(dir / "BOARD/welcome.scr"), "@CLS@\x1b[0;1mxmas ansi\r\n");
  EXPECT_EQ(testing::ReadText(dir / "BOARD/WELCOME.BBS"), "@CLS@xmas ascii\r\n");
  EXPECT_EQ(Listing(dir / "SCREENS"), std::vector<std::string>{"HOLISCRN.ZIP"});
}

TEST_F(ExtractionTest, AHolidayCodeWithShellCharactersRunsNothingButUnzip) {
  testing::MakeDirs(dir / "BIN");
  // What a shell would run from "a b;rm.SCR ...": a program "rm.SCR". It must never run.
  testing::WriteText(dir / "BIN/rm.SCR", "#!/bin/sh\ntouch \"$(dirname \"$0\")/RAN\"\n");
  chmod((dir / "BIN/rm.SCR").c_str(), 0755);
  std::string old_path = std::getenv("PATH");
  setenv("PATH", (dir / "BIN:" + old_path).c_str(), 1);
  MakeInfoZip("SCREENS/HOLISCRN.ZIP");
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

TEST_F(ExtractionTest, AMissingArchiveGivesItsLineAndNoChild) {
  testing::MakeDirs(dir / "BOARD");
  InstallOnWelcome(ArchiveSettings("GONE.ZIP"), "XMAS");
  EXPECT_EQ(real.console.lines,
            (std::vector<std::string>{"!WELCOME!", "Processing XMAS.SCR",
                                      "You are missing HOLISCRN.ZIP from the DORVEX screens directory.    Error!"}));
  // Given straight to the unzip program, a missing archive extracts nothing and says so itself.
  Extract("SCREENS\\GONE.ZIP", "XMAS.SCR");
  EXPECT_TRUE(Listing(dir / "SCREENS").empty());
  EXPECT_GT(real.console.lines.size(), 3u) << "unzip's own lines";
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
