// Whole runs of the built binary that install screens of several megabytes: each arrives whole,
// the unchanged ones byte for byte with their date and time.
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/host_files.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "rotation/screen_art.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"

namespace dorvex {
namespace {

/// Every byte value, in an order that repeats only after far more than a megabyte.
std::string Binary(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 31 + i / 65521);
  return bytes;
}

TEST(LargeScreens, InstallWholeAndUnchangedOnesByteForByte) {
  const std::string art = testing::AnsiArtwork(7500) + "last row without a line end";
  const std::string tail = "\x1a" + testing::SauceRecord();
  const std::string rip = Binary(3 * 1024 * 1024 + 7);
  ASSERT_GT(art.size(), 3u * 1024 * 1024);
  struct Case {
    uint8_t clear_screen_type;
    std::string ansi, ascii;  // the installed screens
  };
  const std::vector<Case> cases = {
      {0, "@CLS@\x1b[0;1m" + art + "\r\n" + tail, "@CLS@" + art + "\r\n" + tail},
      {1, art + tail, art + tail},  // no codes: nothing to finish
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.clear_screen_type));
    testing::ScratchDir dir;
    INIStuff ini;
    ini.SourcePath.Assign("SCREENS\\");
    ini.ANSIScreen.Assign("SCR");
    ini.ASCIIScreen.Assign("BBS");
    ini.GraphicScreen.Assign("RIP");
    ini.ClrScrType = c.clear_screen_type;
    INIImage ini_image = EncodeINI(ini);
    testing::WriteBytes(dir / "DORVEX.INI", {ini_image.begin(), ini_image.end()});
    SwapStuff swap;
    SwapEntry& e = swap.Entry(1);
    e.TargetFile.Assign("WELCOME");
    e.TargetFilePath.Assign("BOARD\\");
    e.OnOffSwitch = 1;
    e.Name(1).Assign("HARBOUR");
    SwapImage swap_image = EncodeSwap(swap);
    testing::WriteBytes(dir / "DORVEX.SWP", {swap_image.begin(), swap_image.end()});
    testing::MakeDirs(dir / "SCREENS");
    testing::MakeDirs(dir / "BOARD");
    testing::WriteText(dir / "SCREENS/HARBOUR.SCR", art + tail);
    testing::WriteText(dir / "SCREENS/HARBOUR.BBS", art + tail);
    testing::WriteText(dir / "SCREENS/HARBOUR.RIP", rip);
    testing::SetModifiedTime(dir / "SCREENS/HARBOUR.RIP", 811000000);
    for (const char* old : {"BOARD/WELCOME.SCR", "BOARD/WELCOME.BBS", "BOARD/WELCOME.RIP"}) {
      testing::WriteText(dir / old, "old");
    }

    // No fake clock: it would shift the file dates the run reads as well.
    testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path()});
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_TRUE(testing::ReadText(dir / "BOARD/WELCOME.SCR") == c.ansi);
    EXPECT_TRUE(testing::ReadText(dir / "BOARD/WELCOME.BBS") == c.ascii);
    EXPECT_TRUE(testing::ReadText(dir / "BOARD/WELCOME.RIP") == rip);
    EXPECT_EQ(testing::ModifiedTime(dir / "BOARD/WELCOME.RIP"), 811000000);
    int entries = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dir / "BOARD")) ++entries;
    EXPECT_EQ(entries, 3) << "the three screens and no temporary file";
  }
}

}  // namespace
}  // namespace dorvex
