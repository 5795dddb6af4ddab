#include <gtest/gtest.h>

#include "ctl_test_support.h"

namespace dorvex::testing {
namespace {

// Whatever bytes the data files hold, every command ends with one of its own exit codes and
// without a fault, and only import changes a file.
TEST(Garbage, EveryCommandCopesWithRandomDataFiles) {
  const std::vector<std::vector<std::string>> kCommands = {
      {"show"}, {"check", "--year", "1995"}, {"calendar", "1995"}, {"calendar", "2026", "--json"},
      {"preview", "1995-10-13"}, {"preview", "1996-02-29"}, {"export"},
  };
  for (uint32_t seed = 11; seed < 15; ++seed) {
    ScratchDir dir;
    std::vector<uint8_t> ini = RandomBytes(300, seed);
    std::vector<uint8_t> swap = RandomBytes(20280, seed + 1);
    std::vector<uint8_t> dat = RandomBytes(64 * 40 + 7, seed + 2);
    WriteBytes(dir / "DORVEX.INI", ini);
    WriteBytes(dir / "DORVEX.SWP", swap);
    WriteBytes(dir / "DORVEX.DAT", dat);
    for (const std::vector<std::string>& command : kCommands) {
      SCOPED_TRACE(command[0] + " seed " + std::to_string(seed));
      RunResult result = RunCtl(command, dir.path());
      EXPECT_TRUE(result.exit_code == 0 || result.exit_code == 1) << result.exit_code << result.err;
      EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << result.err;
      EXPECT_EQ(result.err.find("runtime error"), std::string::npos) << result.err;
    }
    EXPECT_EQ(ReadBytes(dir / "DORVEX.INI"), ini);
    EXPECT_EQ(ReadBytes(dir / "DORVEX.SWP"), swap);
    EXPECT_EQ(ReadBytes(dir / "DORVEX.DAT"), dat);
  }
}

}  // namespace
}  // namespace dorvex::testing
