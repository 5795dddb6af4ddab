#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "ctl_test_support.h"
#include "host.h"
#include "import_command.h"

// Import and export among what only POSIX hosts have: devices, FIFOs, symbolic links, modes
// and owners, a full disk.
namespace dorvex::ctl {
namespace {

using testing::ReadBytes;
using testing::RunCtl;
using testing::ScratchDir;
using testing::WriteText;

// `dorvexctl import /dev/zero` must not read until memory runs out, nor a pipe hold it.
TEST_F(ImportCommand, DevicesLinksToThemAndPipesAreNotRead) {
  ASSERT_EQ(mkfifo((dir_ / "pipe.toml").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", (dir_ / "zero.toml").c_str()), 0);
  const Case kCases[] = {
      {"/dev/zero", 2, "dorvexctl: cannot read /dev/zero" + kNotRegular},
      {"zero.toml", 2, "dorvexctl: cannot read zero.toml" + kNotRegular},
      {"pipe.toml", 2, "dorvexctl: cannot read pipe.toml" + kNotRegular},
  };
  ExpectRefusals(kCases);
}

TEST(ReadDocument, KernelFilesAndDevices) {
  std::string text;
  // A file of the kernel's tells its size as 0 and has more.
  EXPECT_EQ(ReadDocument("/proc/self/status", 16, text), DocumentRead::kTooLarge);
  EXPECT_EQ(ReadDocument("/dev/null", 10, text), DocumentRead::kNotRegularFile);
}

// The nightly run may be another user than the one who imports (often root): a replaced
// data file must stay writable for it.
TEST_F(ImportCommand, ReplacedFileKeepsItsPermissionsAndOwner) {
  std::string document = RunCtl({"export"}, dir_.path()).out;
  WriteText(dir_ / "edit.toml", SetKey(document, "LastDone", "3"));
  std::string swap = dir_ / "DORVEX.SWP";
  ASSERT_EQ(chmod(swap.c_str(), 0660), 0);
  bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(swap.c_str(), 4321, 4321), 0);
  }
  testing::RunResult imported = RunCtl({"import", "edit.toml"}, dir_.path());
  ASSERT_EQ(imported.exit_code, kRandomValuesImported) << imported.err;
  ASSERT_NE(imported.out.find("DORVEX.SWP: replaced"), std::string::npos) << imported.out;
  struct stat st;
  ASSERT_EQ(stat(swap.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  if (root) {
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4321u);
  }
}

// A sysop may keep the data files elsewhere and link them into the board's directory.
TEST_F(ImportCommand, LinkedDataFileIsWrittenThroughTheLink) {
  std::string document = RunCtl({"export"}, dir_.path()).out;
  WriteText(dir_ / "edit.toml", SetKey(document, "ClrScrType", "5"));
  testing::MakeDirs(dir_ / "shared");
  ASSERT_EQ(rename((dir_ / "DORVEX.INI").c_str(), (dir_ / "shared/DORVEX.INI").c_str()), 0);
  ASSERT_EQ(symlink("shared/DORVEX.INI", (dir_ / "DORVEX.INI").c_str()), 0);
  testing::RunResult imported = RunCtl({"import", "edit.toml"}, dir_.path());
  ASSERT_EQ(imported.exit_code, kRandomValuesImported) << imported.err;
  struct stat st;
  ASSERT_EQ(lstat((dir_ / "DORVEX.INI").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
  std::vector<uint8_t> expected = ini_;
  expected[199] = 5;
  EXPECT_EQ(ReadBytes(dir_ / "shared/DORVEX.INI"), expected);
}

// A script that keeps `calendar --json > dates.json` must learn that the disk was full.
TEST(CtlUsage, OutputThatCannotBeWrittenIsAnError) {
  ScratchDir dir;
  testing::BoardFixture::Good().Write(dir);
  for (const char* command : {"show", "export", "calendar --json", "check", "preview 1995-12-25"}) {
    SCOPED_TRACE(command);
    std::string line = std::string("'") + DORVEXCTL_BINARY + "' " + command + " > /dev/full";
    testing::RunResult result = testing::RunProgram("sh", {"-c", line}, {dir.path(), "", {}});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find("dorvexctl: cannot write the output"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace dorvex::ctl
