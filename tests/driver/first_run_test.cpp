/*
 * Runs the built program in scratch directories and checks what it does to its data files: a first
 * run creates both with defaults and a second changes neither, short and long files keep their
 * size, a read-only swap list ends with error 5, and arguments are handled without touching any
 * file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fakes/host_file_state.h"
#include "fakes/host_files.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "settings/ini_file.h"
#include "settings/ini_record.h"

namespace dorvex {
namespace {

/// The names in a directory, sorted.
std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int CountEntries(const std::string& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST(DorvexRun, AFirstRunCreatesBothDataFilesAndASecondChangesNeither) {
  testing::ScratchDir dir;
  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path()});
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "dorvex: 0 targets, 0 screens installed; no problems\n");
  EXPECT_EQ(r.err,
            "dorvex: created DORVEX.INI and DORVEX.SWP with defaults; no target is active yet (dorvexctl edit adds "
            "one)\n");
  std::vector<uint8_t> ini = testing::ReadBytes(dir / "DORVEX.INI");
  // The settings file is a fixed 300-byte record; with none present the run writes the encoding of
  // the default settings.
  ASSERT_EQ(ini.size(), 300u);
  INIImage expected = EncodeINI(DefaultINIData());
  EXPECT_EQ(ini, std::vector<uint8_t>(expected.begin(), expected.end()));
  // Byte 70 holds the length of the string starting at byte 71, so exactly that many characters
  // are read as the screens path.
  EXPECT_EQ(std::string(ini.begin() + 71, ini.begin() + 71 + ini[70]), "C:\\WILDCAT\\DORVEX\\SCREENS\\");
  // The new swap list is 20280 zero bytes, so no entry counts as a target.
  EXPECT_EQ(testing::ReadBytes(dir / "DORVEX.SWP"), std::vector<uint8_t>(20280, 0));

  std::filesystem::file_time_type before = std::filesystem::last_write_time(dir / "DORVEX.SWP");
  r = testing::RunDorvex({}, {.cwd = dir.path()});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "") << "nothing was made this time";
  EXPECT_EQ(testing::ReadBytes(dir / "DORVEX.INI"), ini);
  EXPECT_EQ(std::filesystem::last_write_time(dir / "DORVEX.SWP"), before)
      << "the swap list is not written without a target";
  std::vector<std::string> expected_files = testing::FilesLeftByARun();
  // Besides the two data files, only the files FilesLeftByARun names may be left in the directory.
  expected_files.insert(expected_files.end(), {"DORVEX.INI", "DORVEX.SWP"});
  std::sort(expected_files.begin(), expected_files.end());
  EXPECT_EQ(Listing(dir.path()), expected_files);
}

TEST(DorvexRun, ShortAndLongDataFilesAreNotShortened) {
  testing::ScratchDir dir;
  std::vector<uint8_t> ini(150, 0);
  std::vector<uint8_t> swp(30000, 0);
  testing::WriteBytes(dir / "DORVEX.INI", ini);
  testing::WriteBytes(dir / "DORVEX.SWP", swp);
  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path()});
  // Both files keep their sizes: the INI is read with its missing 150 bytes as zero and is not
  // padded, and the longer swap list is not cut.
  EXPECT_EQ(r.exit_code, 99) << "read as it is, but not a good night: " << r.out;
  EXPECT_EQ(r.err, "dorvex: DORVEX.INI: holds 150 of its 300 bytes; the rest was taken as zero\n");
  EXPECT_EQ(testing::ReadBytes(dir / "DORVEX.INI").size(), 150u);
  EXPECT_EQ(testing::ReadBytes(dir / "DORVEX.SWP").size(), 30000u);
}

TEST(DorvexRun, AReadOnlySwapListEndsTheRunWithError5) {
  testing::ScratchDir dir;
  testing::WriteBytes(dir / "DORVEX.SWP", std::vector<uint8_t>(20280, 0));
  testing::MakeReadOnly(dir / "DORVEX.SWP");
  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path()});
  EXPECT_EQ(r.exit_code, 5);
  // The failure shows as a runtime error line naming LoadSwapData on standard output and exit code
  // 5, with the reason on standard error.
  EXPECT_EQ(r.out, "Runtime error 005 at LoadSwapData.\n");
  EXPECT_EQ(r.err, "dorvex: DORVEX.SWP: no write permission, " + testing::ReadOnlyWords() + "\n");
}

TEST(DorvexRun, ArgumentsNeverStartARun) {
  struct Case {
    std::vector<std::string> args;
    int code;
    bool usage_on_stderr;
  } cases[] = {
      {{"--help"}, 0, false},
      {{"--version"}, 0, false},
      {{"now"}, 2, true},
      {{"--help", "extra"}, 2, true},
      {{"-x"}, 2, true},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    testing::RunResult r = testing::RunDorvex(c.args, {.cwd = dir.path()});
    EXPECT_EQ(r.exit_code, c.code) << c.args[0];
    // A fresh scratch directory per case makes any file the run created show up as an entry.
    EXPECT_EQ(CountEntries(dir.path()), 0) << c.args[0] << ": no file may be touched";
    if (c.usage_on_stderr) {
      EXPECT_EQ(r.out, "");
      EXPECT_NE(r.err.find("usage: dorvex"), std::string::npos);
      // Usage errors write nothing to standard output and exactly one line to standard error.
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    } else {
      EXPECT_NE(r.out.find("dorvex"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace dorvex
