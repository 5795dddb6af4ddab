/*
 * Drives PosixFileSystem against a real scratch directory that the fixture makes the working
 * directory, and checks what it returns as DOS error numbers. The tests cover lookup that ignores
 * letter case yet keeps the spelling already on disk, temporary files that replace their target
 * only when committed, refusal of links, FIFOs and extra hard links when only regular files may be
 * read, and a directory listing that sees the layer's own changes at once but a child program's
 * only after Forget. Files are set up and checked on disk with the scratch-dir helpers, beside the
 * layer.
 */
#include "platform/files/file_system_posix.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "fakes/scratch_dir.h"
#include "platform/dos_error.h"

namespace dorvex {
namespace {

// The ScratchDir member comes before ChangeDir, so the directory exists before the working
// directory moves into it, and on teardown the working directory is restored before the directory
// is removed.
class PosixFileSystemTest : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
  testing::ChangeDir cd{dir.path()};
  PosixFileSystem files;
};

TEST_F(PosixFileSystemTest, ErrorNumbersOfMissingNames) {
  testing::MakeDirs(dir / "SUB");
  // kDosFileNotFound for a missing file in an existing directory, kDosPathNotFound when a
  // directory on the way is missing.
  EXPECT_EQ(files.GetAttributes("SUB\\NONE.TXT"), kDosFileNotFound);
  EXPECT_EQ(files.GetAttributes("NODIR\\NONE.TXT"), kDosPathNotFound);
  EXPECT_EQ(files.GetAttributes("SUB"), kDosOk);
  FileHandle f;
  EXPECT_EQ(files.Open("NONE.TXT", OpenMode::kRead, &f), kDosFileNotFound);
  // A directory is found but cannot be opened or erased as a file, so both answer access denied
  // rather than not found.
  EXPECT_EQ(files.Open("SUB", OpenMode::kRead, &f), kDosAccessDenied);
  EXPECT_EQ(files.Erase("SUB"), kDosAccessDenied);
  EXPECT_EQ(files.Erase("NONE.TXT"), kDosFileNotFound);
  EXPECT_EQ(files.Create("NODIR\\NEW.TXT", &f), kDosPathNotFound);
}

// Cron may run the program as root; a file without write bits stays read-only all the same.
TEST_F(PosixFileSystemTest, ReadOnlyFilesRefuseWritingAndErasingEvenForRoot) {
  testing::WriteText(dir / "RO.DAT", "keep");
  // Mode 0444 alone must decide the answers below, since root can write such a file through the
  // kernel anyway.
  chmod((dir / "RO.DAT").c_str(), 0444);
  FileHandle f;
  EXPECT_EQ(files.Open("RO.DAT", OpenMode::kReadWrite, &f), kDosAccessDenied);
  EXPECT_EQ(files.Create("RO.DAT", &f), kDosAccessDenied);
  EXPECT_EQ(files.Erase("ro.dat"), kDosAccessDenied);
  // CreateTemp is refused too, since committing it would replace the read-only file.
  EXPECT_EQ(files.CreateTemp("RO.DAT", &f), kDosAccessDenied);
  ASSERT_EQ(files.Open("RO.DAT", OpenMode::kRead, &f), kDosOk);
  EXPECT_EQ(files.Close(f), kDosOk);
  // The unchanged contents show that none of the refused calls truncated or removed the file.
  EXPECT_EQ(testing::ReadText(dir / "RO.DAT"), "keep");
}

TEST_F(PosixFileSystemTest, ReadWriteSizeAndTime) {
  FileHandle f;
  ASSERT_EQ(files.Create("DATA.BIN", &f), kDosOk);
  ASSERT_EQ(files.Write(f, "hello world", 11), kDosOk);
  uint64_t size = 0;
  ASSERT_EQ(files.Size(f, &size), kDosOk);
  EXPECT_EQ(size, 11u);
  // The time set on the open handle is read back through a second open below, so it must outlast
  // the Close.
  ASSERT_EQ(files.SetTime(f, FileTime{1000000000, 0}), kDosOk);
  ASSERT_EQ(files.Close(f), kDosOk);

  // The lower-case name finds DATA.BIN through case-insensitive lookup.
  ASSERT_EQ(files.Open("data.bin", OpenMode::kReadWrite, &f), kDosOk);
  // Seeking to 6 skips "hello ", so the read gets only the last 5 bytes and got is 5 although the
  // buffer holds 16.
  ASSERT_EQ(files.Seek(f, 6), kDosOk);
  char buffer[16] = {};
  size_t got = 0;
  ASSERT_EQ(files.Read(f, buffer, sizeof buffer, &got), kDosOk);
  EXPECT_EQ(std::string(buffer, got), "world");
  FileTime time;
  ASSERT_EQ(files.GetTime(f, &time), kDosOk);
  EXPECT_EQ(time.seconds, 1000000000);
  EXPECT_EQ(files.Close(f), kDosOk);

  // The size of a file opened for reading is the one it has when asked: once reading has
  // begun, what another program added counts; the next file opened has its own.
  ASSERT_EQ(files.Open("DATA.BIN", OpenMode::kReadRegular, &f), kDosOk);
  ASSERT_EQ(files.Size(f, &size), kDosOk);
  EXPECT_EQ(size, 11u);
  ASSERT_EQ(files.Read(f, buffer, 5, &got), kDosOk);
  // The file grows from 11 to 18 bytes behind the open handle; Size must then answer 18, not the
  // size it gave before reading.
  testing::WriteText(dir / "DATA.BIN", "hello world, again");
  ASSERT_EQ(files.Size(f, &size), kDosOk);
  EXPECT_EQ(size, 18u);
  EXPECT_EQ(files.Close(f), kDosOk);
  testing::WriteText(dir / "SHORT.BIN", "abc");
  ASSERT_EQ(files.Open("SHORT.BIN", OpenMode::kRead, &f), kDosOk);
  ASSERT_EQ(files.Size(f, &size), kDosOk);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(files.Close(f), kDosOk);
}

// A board that looks for welcome.scr must still find it after WELCOME.SCR was installed.
TEST_F(PosixFileSystemTest, AReplacedFileKeepsItsSpelling) {
  testing::WriteText(dir / "welcome.scr", "old");
  testing::WriteText(dir / "menu.bbs", "old");
  // Erasing by the upper-case spelling removes welcome.scr and lets the Create that follows reuse
  // its spelling.
  ASSERT_EQ(files.Erase("WELCOME.SCR"), kDosOk);
  FileHandle f;
  ASSERT_EQ(files.Create("WELCOME.SCR", &f), kDosOk);
  ASSERT_EQ(files.Write(f, "new", 3), kDosOk);
  ASSERT_EQ(files.Close(f), kDosOk);
  EXPECT_EQ(testing::ReadText(dir / "welcome.scr"), "new");
  // No second, upper-case entry may appear beside it, as a case-sensitive host would otherwise
  // allow.
  EXPECT_FALSE(testing::Exists(dir / "WELCOME.SCR"));

  ASSERT_EQ(files.Erase("MENU.BBS"), kDosOk);
  // The same holds when the new file goes through CreateTemp and CommitTemp instead of Create.
  ASSERT_EQ(files.CreateTemp("MENU.BBS", &f), kDosOk);
  ASSERT_EQ(files.Write(f, "new", 3), kDosOk);
  ASSERT_EQ(files.CommitTemp(f, "MENU.BBS"), kDosOk);
  EXPECT_EQ(testing::ReadText(dir / "menu.bbs"), "new");
}

// However the directory is written, a file erased there and made again keeps its spelling.
TEST_F(PosixFileSystemTest, AnErasedNameIsRememberedByItsDirectory) {
  testing::MakeDirs(dir / "BOARD");
  struct Case {
    std::string erased_as, created_as;
    bool through_temp;
  };
  // Each case writes the directory differently between erase and create: with ".\", in lower case,
  // with forward slashes, or with a drive prefix and a doubled separator; all must land on
  // BOARD/NEWS.RIP.
  const std::vector<Case> cases = {{".\\BOARD\\NEWS.RIP", "BOARD\\news.rip", false},
                                   {"BOARD\\NEWS.RIP", ".\\board\\News.Rip", false},
                                   {"board/news.rip", "C:BOARD\\\\news.rip", false},
                                   {".\\BOARD\\NEWS.RIP", "board\\news.RIP", true}};
  for (const Case& c : cases) {
    // A fresh PosixFileSystem per case keeps a name remembered in one case from helping the next.
    PosixFileSystem fresh;
    testing::WriteText(dir / "BOARD/NEWS.RIP", "old");
    ASSERT_EQ(fresh.Erase(c.erased_as), kDosOk) << c.erased_as;
    FileHandle f;
    if (c.through_temp) {
      ASSERT_EQ(fresh.CreateTemp(c.created_as, &f), kDosOk);
      ASSERT_EQ(fresh.Write(f, "new", 3), kDosOk);
      ASSERT_EQ(fresh.CommitTemp(f, c.created_as), kDosOk);
    } else {
      ASSERT_EQ(fresh.Create(c.created_as, &f), kDosOk) << c.created_as;
      ASSERT_EQ(fresh.Write(f, "new", 3), kDosOk);
      ASSERT_EQ(fresh.Close(f), kDosOk);
    }
    EXPECT_EQ(testing::ReadText(dir / "BOARD/NEWS.RIP"), "new") << c.erased_as << " then " << c.created_as;
    // Exactly one entry in BOARD shows the new file replaced NEWS.RIP rather than sitting beside
    // it under another spelling.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir / "BOARD")) ++entries;
    EXPECT_EQ(entries, 1) << c.erased_as << " then " << c.created_as;
  }
}

// Directories are listed once per run; what the layer itself changes is seen at once, and what
// a child program wrote is seen once the directory is forgotten.
TEST_F(PosixFileSystemTest, LookUpsSeeEveryChangeOfTheLayerAndForgottenDirectories) {
  testing::MakeDirs(dir / "SUB");
  testing::WriteText(dir / "SUB/A.TXT", "a");
  // This lookup lists SUB before anything below changes it, so later results show which changes
  // the listing took in.
  EXPECT_EQ(files.GetAttributes("sub\\a.txt"), kDosOk);
  FileHandle f;
  ASSERT_EQ(files.Create("SUB\\New.Txt", &f), kDosOk);
  ASSERT_EQ(files.Close(f), kDosOk);
  // A file created through the layer is found at once with the spelling it was created with,
  // without a Forget.
  EXPECT_EQ(files.HostPath("sub\\NEW.TXT"), "SUB/New.Txt");
  ASSERT_EQ(files.Erase("sub\\new.txt"), kDosOk);
  // Erasing through the layer drops the name from the listing at once.
  EXPECT_EQ(files.GetAttributes("SUB\\NEW.TXT"), kDosFileNotFound);
  ASSERT_EQ(files.CreateTemp("SUB\\Made.Txt", &f), kDosOk);
  ASSERT_EQ(files.CommitTemp(f, "SUB\\Made.Txt"), kDosOk);
  EXPECT_EQ(files.HostPath("sub\\made.TXT"), "SUB/Made.Txt");
  ASSERT_EQ(files.CreateTemp("SUB\\GONE.TXT", &f), kDosOk);
  // A discarded temporary file never takes the target name, so GONE.TXT stays missing.
  files.DiscardTemp(f);
  EXPECT_EQ(files.GetAttributes("SUB\\GONE.TXT"), kDosFileNotFound);

  // A child program unpacks into SUB, and into a directory it makes itself.
  testing::WriteText(dir / "SUB/UNPACKED.SCR", "u");
  testing::MakeDirs(dir / "Made");
  testing::WriteText(dir / "Made/X.SCR", "x");
  files.Forget("SUB");
  // Forget is given MADE while the host spells the directory Made, and the lookup below still
  // finds Made/X.SCR.
  files.Forget("MADE");
  EXPECT_EQ(files.HostPath("SUB\\unpacked.scr"), "SUB/UNPACKED.SCR");
  EXPECT_EQ(files.HostPath("made\\x.scr"), "Made/X.SCR");
  // Forgetting SUB loses nothing that was there before: A.TXT is still found.
  EXPECT_EQ(files.GetAttributes("Sub\\A.TXT"), kDosOk);
}

TEST_F(PosixFileSystemTest, TemporaryFilesReplaceOnlyWhenCommitted) {
  testing::WriteText(dir / "SCREEN.SCR", "old");
  FileHandle f;
  ASSERT_EQ(files.CreateTemp("SCREEN.SCR", &f), kDosOk);
  ASSERT_EQ(files.Write(f, "partial", 7), kDosOk);
  // Discarding after a partial write leaves SCREEN.SCR as it was.
  files.DiscardTemp(f);
  EXPECT_EQ(testing::ReadText(dir / "SCREEN.SCR"), "old");

  ASSERT_EQ(files.CreateTemp("screen.scr", &f), kDosOk);
  ASSERT_EQ(files.Write(f, "new", 3), kDosOk);
  // Committing by the lower-case name replaces SCREEN.SCR in place and keeps its upper-case
  // spelling.
  ASSERT_EQ(files.CommitTemp(f, "screen.scr"), kDosOk);
  EXPECT_EQ(testing::ReadText(dir / "SCREEN.SCR"), "new");
  struct stat st;
  ASSERT_EQ(stat((dir / "SCREEN.SCR").c_str(), &st), 0);
  // Bit 0200 is the owner's write permission; the committed file must have it.
  EXPECT_NE(st.st_mode & 0200, 0u) << "an installed screen is a normal, writable file";
  // Nothing but the screen is left in the directory.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  // A single entry shows that neither the discarded nor the committed temporary file left a name
  // behind.
  EXPECT_EQ(entries, 1);
}

TEST_F(PosixFileSystemTest, ReadingOnlyRegularFilesNeverFollowsALinkOrWaitsAtAFifo) {
  testing::WriteText(dir / "PLAIN.SCR", "plain");
  testing::MakeDirs(dir / "DIR.SCR");
  // LINK.SCR is a relative symbolic link to PLAIN.SCR; FIFO.SCR is a named pipe, which a plain
  // open for reading blocks on until a writer appears.
  ASSERT_EQ(symlink("PLAIN.SCR", (dir / "LINK.SCR").c_str()), 0);
  ASSERT_EQ(mkfifo((dir / "FIFO.SCR").c_str(), 0644), 0);
  FileHandle f = kNoFile;
  ASSERT_EQ(files.Open("plain.scr", OpenMode::kReadRegular, &f), kDosOk);
  char byte = 0;
  size_t got = 0;
  EXPECT_EQ(files.Read(f, &byte, 1, &got), kDosOk);
  EXPECT_EQ(byte, 'p');
  files.Close(f);
  // A second name of a file (planted beside the screens) is not a plain file either.
  testing::WriteText(dir / "PRIVATE", "mode 0600");
  chmod((dir / "PRIVATE").c_str(), 0600);
  // HARD.SCR is a second name for a 0600 file, so its link count is 2; kReadRegular refuses it
  // although it is a regular file.
  ASSERT_EQ(link((dir / "PRIVATE").c_str(), (dir / "HARD.SCR").c_str()), 0);
  for (const char* name : {"LINK.SCR", "FIFO.SCR", "DIR.SCR", "HARD.SCR"}) {
    EXPECT_EQ(files.Open(name, OpenMode::kReadRegular, &f), kDosAccessDenied) << name;
    // On refusal the handle is set to kNoFile, not left holding the value from the last open.
    EXPECT_EQ(f, kNoFile);
  }
  for (const char* name : {"LINK.SCR", "HARD.SCR"}) {
    // kRead follows the symbolic link and accepts a second name; only kReadRegular is strict about
    // these.
    EXPECT_EQ(files.Open(name, OpenMode::kRead, &f), kDosOk) << name << ": plain reading follows links";
    files.Close(f);
  }
  // No mode waits at a FIFO or opens anything but a regular file.
  for (OpenMode mode : {OpenMode::kRead, OpenMode::kReadWrite}) {
    for (const char* name : {"FIFO.SCR", "DIR.SCR"}) {
      // The FIFO and the directory are refused under kRead and kReadWrite alike, so no open blocks
      // at a pipe.
      EXPECT_EQ(files.Open(name, mode, &f), kDosAccessDenied) << name;
      EXPECT_EQ(f, kNoFile);
    }
  }

  bool regular = true;
  // GetLinkAttributes judges the entry itself, so a symbolic link and a file with two names both
  // come out not regular.
  EXPECT_EQ(files.GetLinkAttributes("LINK.SCR", &regular), kDosOk);
  EXPECT_FALSE(regular);
  EXPECT_EQ(files.GetLinkAttributes("HARD.SCR", &regular), kDosOk);
  EXPECT_FALSE(regular);
  EXPECT_EQ(files.GetLinkAttributes("Plain.Scr", &regular), kDosOk);
  EXPECT_TRUE(regular);
  struct Followed {
    const char* name;
    int error;
    bool regular;
  } followed[] = {{"LINK.SCR", kDosOk, true},  {"HARD.SCR", kDosOk, true},        {"FIFO.SCR", kDosOk, false},
                  {"DIR.SCR", kDosOk, false},  {"NONE.SCR", kDosFileNotFound, false}};
  for (const Followed& c : followed) {
    // regular is preset to the opposite of the expected answer, so each check proves the call
    // wrote it, including false for a name that is not found.
    regular = !c.regular;
    // GetFollowedAttributes goes through the link, so LINK.SCR and HARD.SCR count as regular while
    // the FIFO and the directory exist but do not.
    EXPECT_EQ(files.GetFollowedAttributes(c.name, &regular), c.error) << c.name;
    EXPECT_EQ(regular, c.regular) << c.name;
  }
  ASSERT_EQ(symlink("NOWHERE", (dir / "DANGLING.SCR").c_str()), 0);
  // A dangling link still exists as an entry at link level, so it is found and can be erased.
  EXPECT_EQ(files.GetLinkAttributes("DANGLING.SCR", &regular), kDosOk) << "a dangling link is there to be erased";
  EXPECT_EQ(files.GetLinkAttributes("NONE.SCR", &regular), kDosFileNotFound);
}

// In a directory a child program wrote into, names are asked of the disk one by one; the
// answer that found a name also decides the operation on it, which follows a link or not as
// it always does.
TEST_F(PosixFileSystemTest, NamesAskedOfTheDiskAreJudgedLikeListedOnes) {
  testing::MakeDirs(dir / "SUB/DIR.SCR");
  testing::WriteText(dir / "SUB/PLAIN.SCR", "plain");
  testing::WriteText(dir / "SUB/RO.SCR", "keep");
  chmod((dir / "SUB/RO.SCR").c_str(), 0444);
  ASSERT_EQ(symlink("PLAIN.SCR", (dir / "SUB/LINK.SCR").c_str()), 0);
  ASSERT_EQ(symlink("RO.SCR", (dir / "SUB/ROLINK.SCR").c_str()), 0);
  ASSERT_EQ(symlink("NOWHERE", (dir / "SUB/DANGLING.SCR").c_str()), 0);
  bool regular = false;
  FileHandle f = kNoFile;
  // Folds the answer into one int: the DOS error when the call fails, else 100 for regular and 101
  // for not, so the table compares a single number.
  auto link_attributes = [&](const std::string& name) {
    int err = files.GetLinkAttributes(name, &regular);
    return err != kDosOk ? err : regular ? 100 : 101;
  };
  // Closes again on success, so only the error is compared and no handle stays open between cases.
  auto open_for_writing = [&](const std::string& name) {
    int err = files.Open(name, OpenMode::kReadWrite, &f);
    if (err == kDosOk) files.Close(f);
    return err;
  };
  // Discards on success for the same reason, so no temporary file is left in SUB.
  auto create_temp = [&](const std::string& name) {
    int err = files.CreateTemp(name, &f);
    if (err == kDosOk) files.DiscardTemp(f);
    return err;
  };
  constexpr int kRegular = 100, kNotRegular = 101;
  // ROLINK.SCR may be erased because that removes the link, not read-only RO.SCR, while Open and
  // CreateTemp through it are refused because they would write RO.SCR.
  struct Case {
    const char* operation;
    std::function<int(const std::string&)> run;
    const char* name;
    int expected;
  } cases[] = {
      {"GetAttributes", [&](const std::string& n) { return files.GetAttributes(n); }, "LINK.SCR", kDosOk},
      {"GetAttributes", [&](const std::string& n) { return files.GetAttributes(n); }, "DANGLING.SCR", kDosFileNotFound},
      {"GetAttributes", [&](const std::string& n) { return files.GetAttributes(n); }, "NONE.SCR", kDosFileNotFound},
      {"GetLinkAttributes", link_attributes, "PLAIN.SCR", kRegular},
      {"GetLinkAttributes", link_attributes, "DANGLING.SCR", kNotRegular},
      {"GetLinkAttributes", link_attributes, "DIR.SCR", kNotRegular},
      {"CheckErase", [&](const std::string& n) { return files.CheckErase(n); }, "RO.SCR", kDosAccessDenied},
      {"CheckErase", [&](const std::string& n) { return files.CheckErase(n); }, "ROLINK.SCR", kDosOk},
      {"CheckErase", [&](const std::string& n) { return files.CheckErase(n); }, "DIR.SCR", kDosAccessDenied},
      {"Erase", [&](const std::string& n) { return files.Erase(n); }, "RO.SCR", kDosAccessDenied},
      {"Open", open_for_writing, "ROLINK.SCR", kDosAccessDenied},
      {"Open", open_for_writing, "DIR.SCR", kDosAccessDenied},
      {"CreateTemp", create_temp, "ROLINK.SCR", kDosAccessDenied},
      {"CreateTemp", create_temp, "DIR.SCR", kDosAccessDenied},
      {"CreateTemp", create_temp, "LINK.SCR", kDosOk},
  };
  for (const Case& c : cases) {
    // Forgetting SUB before each case makes every name be asked of the disk one by one, the path
    // this test is about.
    files.Forget("SUB");
    EXPECT_EQ(c.run(std::string("SUB\\") + c.name), c.expected) << c.operation << " " << c.name;
  }
  // RO.SCR still holds its contents, so no case above wrote through it or removed it.
  EXPECT_EQ(testing::ReadText(dir / "SUB/RO.SCR"), "keep");

  // Replaced through a link there, the file it points to gets the new contents.
  files.Forget("SUB");
  ASSERT_EQ(files.CreateTemp("SUB\\LINK.SCR", &f), kDosOk);
  ASSERT_EQ(files.Write(f, "new", 3), kDosOk);
  // Forgetting between CreateTemp and CommitTemp makes the commit look LINK.SCR up on disk again
  // rather than from CreateTemp's listing.
  files.Forget("SUB");
  ASSERT_EQ(files.CommitTemp(f, "SUB\\LINK.SCR"), kDosOk);
  // The new contents reach PLAIN.SCR, the link's target, and lstat shows LINK.SCR is still a
  // symbolic link, not replaced by a plain file.
  EXPECT_EQ(testing::ReadText(dir / "SUB/PLAIN.SCR"), "new");
  struct stat st;
  ASSERT_EQ(lstat((dir / "SUB/LINK.SCR").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Temporary files have names no one else makes, and only those nobody is writing any more
// count as left over.
TEST_F(PosixFileSystemTest, LeftoverTemporaryFilesAreThoseNoLiveWriterHolds) {
  FileHandle live = kNoFile;
  ASSERT_EQ(files.CreateTemp("SCREEN.SCR", &live), kDosOk);
  std::string name;
  // Only the temporary file exists yet, so the loop leaves its name in name.
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) name = e.path().filename();
  // 18 is 8 for ".dorvex-", 6 characters after it and 4 for ".tmp", which therefore starts at
  // index 14.
  EXPECT_EQ(name.size(), 18u) << name;
  EXPECT_EQ(name.rfind(".dorvex-", 0), 0u) << name;
  EXPECT_EQ(name.substr(14), ".tmp");
  // A name of the same shape that no live writer holds stands for a file left by a killed run.
  testing::WriteText(dir / ".dorvex-Q1w2E3.tmp", "left by a killed run");
  // The count of 1 means the planted file was removed and the one still being written was spared.
  EXPECT_EQ(files.RemoveLeftoverTemps(""), 1);
  EXPECT_TRUE(testing::Exists(dir / name)) << "still being written";
  EXPECT_FALSE(testing::Exists(dir / ".dorvex-Q1w2E3.tmp"));
  ASSERT_EQ(files.CommitTemp(live, "SCREEN.SCR"), kDosOk);
  // After the commit the temporary name is gone, so nothing counts as left over and SCREEN.SCR
  // stays.
  EXPECT_EQ(files.RemoveLeftoverTemps(""), 0);
  EXPECT_TRUE(testing::Exists(dir / "SCREEN.SCR"));
}

}  // namespace
}  // namespace dorvex
