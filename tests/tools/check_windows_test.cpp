#include <gtest/gtest.h>

#include <filesystem>

#include "ctl_test_support.h"
#include "fakes/read_only_file.h"

// What check says of files the run may not write, in Windows terms: the read-only attribute,
// which the run honours whoever runs it, and the attrib command that clears it.
namespace dorvex::testing {
namespace {

/// A path below `dir` as Windows writes it in full.
std::string WindowsPath(const ScratchDir& dir, const std::string& relative) {
  return std::filesystem::absolute(std::filesystem::path(dir / relative)).make_preferred().string();
}

TEST(Check, ReadOnlyAttributeOfADataFileIsNamedWithAttrib) {
  ScratchDir dir;
  BoardFixture::Good().Write(dir);
  MakeReadOnly(dir / "DORVEX.SWP");
  std::filesystem::remove(dir / "DORVEX.DAT");
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.out.find("DORVEX.DAT: missing; a run with an active target stops"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("DORVEX.SWP: cannot be opened for reading and writing (the read-only attribute is set); "
                            "every run ends with a runtime error before doing anything (hint: as the user who runs "
                            "dorvex: attrib -r " + WindowsPath(dir, "DORVEX.SWP") + ")"),
            std::string::npos)
      << result.out;
}

TEST(Check, ABoardScreenWithTheReadOnlyAttributeIsNamedWithAttrib) {
  ScratchDir dir;
  std::filesystem::copy(DORVEX_SOURCE_DIR "/example/board", dir.path(), std::filesystem::copy_options::recursive);
  MakeReadOnly(dir / "BOARD/NEWS.SCR");
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.out, "DORVEX.SWP entry 2 TargetFile: BOARD\\NEWS.SCR cannot be replaced by this user (the read-only "
                        "attribute is set); the run leaves NEWS as it was (hint: attrib -r " +
                            WindowsPath(dir, "BOARD/NEWS.SCR") + ")\n1 problem found.\n");
}

}  // namespace
}  // namespace dorvex::testing
