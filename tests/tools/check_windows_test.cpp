#include <gtest/gtest.h>

#include <filesystem>

#include "ctl_test_support.h"
#include "fakes/host_files.h"

// What check says of files the run may not write, in Windows terms: the read-only attribute,
// which the run honours whoever runs it, and the attrib command that clears it.
namespace dorvex::testing {
namespace {

/// A path below `dir` as Windows writes it in full.
std::string WindowsPath(const ScratchDir& dir, const std::string& relative) {
  return std::filesystem::absolute(std::filesystem::path(dir / relative)).make_preferred().string();
}

/// The line of `out` that starts with `start`; empty when none does.
std::string LineStarting(const std::string& out, const std::string& start) {
  size_t at = ("\n" + out).find("\n" + start);
  if (at == std::string::npos) return "";
  return out.substr(at, out.find('\n', at) - at);
}

// The line names the file, the attribute as the cause, what the run does, and the command that
// clears the attribute.
TEST(Check, TheReadOnlyAttributeIsNamedWithTheAttribCommand) {
  struct Case {
    const char* file;
    std::string line_start;  // up to the cause in brackets
    std::string consequence;
  } const kCases[] = {
      {"DORVEX.SWP", "DORVEX.SWP: cannot be opened for reading and writing (",
       "); every run ends with a runtime error before doing anything (hint: as the user who runs dorvex: attrib -r "},
      {"BOARD/NEWS.SCR", "DORVEX.SWP entry 2 TargetFile: BOARD\\NEWS.SCR cannot be replaced by this user (",
       "); the run leaves NEWS as it was (hint: attrib -r "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    ScratchDir dir;
    std::filesystem::copy(DORVEX_SOURCE_DIR "/example/board", dir.path(), std::filesystem::copy_options::recursive);
    MakeReadOnly(dir / c.file);
    RunResult result = RunCtl({"check"}, dir.path());
    EXPECT_EQ(result.exit_code, 1);
    std::string line = LineStarting(result.out, c.line_start);
    ASSERT_FALSE(line.empty()) << result.out;
    size_t cause_end = line.find(c.consequence);
    ASSERT_NE(cause_end, std::string::npos) << line;
    EXPECT_NE(line.substr(c.line_start.size(), cause_end - c.line_start.size()).find("read-only attribute"),
              std::string::npos)
        << line;
    EXPECT_EQ(line.substr(cause_end + c.consequence.size()), "\"" + WindowsPath(dir, c.file) + "\")");
    EXPECT_NE(result.out.find("\n1 problem found.\n"), std::string::npos) << result.out;
  }
}

TEST(Check, AMissingHolidayFileBesideAReadOnlyOneIsAlsoNamed) {
  ScratchDir dir;
  BoardFixture::Good().Write(dir);
  MakeReadOnly(dir / "DORVEX.SWP");
  std::filesystem::remove(dir / "DORVEX.DAT");
  RunResult result = RunCtl({"check"}, dir.path());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.out.find("DORVEX.DAT: missing; a run with an active target stops"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("DORVEX.SWP: cannot be opened for reading and writing ("), std::string::npos) << result.out;
}

}  // namespace
}  // namespace dorvex::testing
