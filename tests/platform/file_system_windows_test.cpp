// The Windows file services, child programs and run lock against the real file system (under
// Wine in CI): the read-only attribute, Windows' own error numbers, replacing through a
// temporary file, what a killed run leaves, the lock between two holders, drive letters.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fakes/scratch_dir.h"
#include "platform/child_runner_windows.h"
#include "platform/dos_error.h"
#include "platform/files/file_system_windows.h"
#include "platform/files/run_lock.h"
#include "platform/win32_text.h"

namespace dorvex {
namespace {

using testing::Exists;
using testing::ReadText;
using testing::ScratchDir;
using testing::WriteText;

// Sets FILE_ATTRIBUTE_READONLY as the file's only attribute, replacing any others it had. An
// ASSERT inside a void helper only ends the helper, so a test that calls it goes on even if the
// attribute was not set.
void MakeReadOnly(const std::string& path) {
  ASSERT_TRUE(SetFileAttributesW(WideFromUtf8(path).c_str(), FILE_ATTRIBUTE_READONLY));
}

// Each way of writing the read-only file is refused with access denied, including making a
// temporary to replace it. A read-only open still works, and the bytes on disk stay "old".
TEST(WindowsFiles, ReadOnlyAttributeRefusesWritingErasingAndReplacing) {
  ScratchDir dir;
  WriteText(dir / "LOCKED.SCR", "old");
  MakeReadOnly(dir / "LOCKED.SCR");
  WindowsFileSystem files;
  FileHandle file = kNoFile;
  EXPECT_EQ(files.Open(dir / "LOCKED.SCR", OpenMode::kReadWrite, &file), kDosAccessDenied);
  EXPECT_EQ(files.Create(dir / "LOCKED.SCR", &file), kDosAccessDenied);
  EXPECT_EQ(files.CreateTemp(dir / "LOCKED.SCR", &file), kDosAccessDenied);
  EXPECT_EQ(files.CheckErase(dir / "LOCKED.SCR"), kDosAccessDenied);
  EXPECT_EQ(files.Erase(dir / "LOCKED.SCR"), kDosAccessDenied);
  EXPECT_EQ(files.Open(dir / "LOCKED.SCR", OpenMode::kRead, &file), kDosOk);
  EXPECT_EQ(files.Close(file), kDosOk);
  // ReadText reads around WindowsFileSystem, so this checks the file itself rather than what the
  // service reports.
  EXPECT_EQ(ReadText(dir / "LOCKED.SCR"), "old");
}

// The first four results come from the real file system. A missing file and a missing folder give
// different errors, and opening a folder as a file is access denied rather than not found. The
// last four call the translation directly with an operation: a full disk met while writing is a
// write fault, and a CRC error met while reading is a read fault.
TEST(WindowsFiles, ErrorNumbersAreWindowsOwn) {
  ScratchDir dir;
  WindowsFileSystem files;
  FileHandle file = kNoFile;
  EXPECT_EQ(files.Open(dir / "MISSING.SCR", OpenMode::kRead, &file), kDosFileNotFound);
  EXPECT_EQ(files.Open(dir / "NODIR/MISSING.SCR", OpenMode::kRead, &file), kDosPathNotFound);
  // dir.path() is the scratch folder itself, so this asks to open a directory as a file.
  EXPECT_EQ(files.Open(dir.path(), OpenMode::kRead, &file), kDosAccessDenied);
  EXPECT_EQ(files.GetAttributes(dir / "MISSING.SCR"), kDosFileNotFound);
  // These two are compared with bare numbers, so they pass only while the translation keeps
  // Windows' own value for these errors.
  EXPECT_EQ(DosErrorFromWin32(ERROR_SHARING_VIOLATION, DosOperation::kOpen), 32);
  EXPECT_EQ(DosErrorFromWin32(ERROR_LOCK_VIOLATION, DosOperation::kOpen), 33);
  EXPECT_EQ(DosErrorFromWin32(ERROR_DISK_FULL, DosOperation::kWrite), kDosWriteFault);
  EXPECT_EQ(DosErrorFromWin32(ERROR_CRC, DosOperation::kRead), kDosReadFault);
}

// Until CommitTemp the real file keeps its old text, so a reader never meets a half-written
// screen. After the commit the new text is in place and no temporary is left for
// RemoveLeftoverTemps to count.
TEST(WindowsFiles, ReplacingGoesThroughATemporaryFileAndLeavesNone) {
  ScratchDir dir;
  WriteText(dir / "WELCOME.SCR", "old screen");
  WindowsFileSystem files;
  FileHandle temp = kNoFile;
  // The target is spelled in lower case while the file on disk is upper case; the temporary is
  // still made for, and later replaces, that same file.
  ASSERT_EQ(files.CreateTemp(dir / "welcome.scr", &temp), kDosOk);
  ASSERT_EQ(files.Write(temp, "new screen", 10), kDosOk);
  EXPECT_EQ(ReadText(dir / "WELCOME.SCR"), "old screen");
  ASSERT_EQ(files.CommitTemp(temp, dir / "welcome.scr"), kDosOk);
  EXPECT_EQ(ReadText(dir / "WELCOME.SCR"), "new screen");
  EXPECT_EQ(files.RemoveLeftoverTemps(dir.path()), 0);

  // The second half checks that DiscardTemp also removes its temporary. It searches directly for
  // any ".dorvex-*" name, the prefix the leftover test below also uses.
  ASSERT_EQ(files.CreateTemp(dir / "WELCOME.SCR", &temp), kDosOk);
  files.DiscardTemp(temp);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(WideFromUtf8(dir / ".dorvex-*").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE);
  // The search handle must be closed even when the expectation fails, which is why EXPECT rather
  // than ASSERT is used above.
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

// Two WindowsFileSystem objects stand for two runs. The later run removes the stale
// ".dorvex-abc123.tmp" and keeps ".dorvex-other.txt", which starts the same but ends otherwise.
TEST(WindowsFiles, LeftoversOfAKilledRunGoButALiveWritersStays) {
  ScratchDir dir;
  WriteText(dir / ".dorvex-abc123.tmp", "half a screen");
  WriteText(dir / ".dorvex-other.txt", "not ours");
  WindowsFileSystem writer;
  FileHandle live = kNoFile;
  ASSERT_EQ(writer.CreateTemp(dir / "NEWS.SCR", &live), kDosOk);
  WindowsFileSystem next_run;
  // The count is 1, not 2: the temporary still open in the writer object is neither counted nor
  // removed.
  EXPECT_EQ(next_run.RemoveLeftoverTemps(dir.path()), 1);
  EXPECT_FALSE(Exists(dir / ".dorvex-abc123.tmp"));
  EXPECT_TRUE(Exists(dir / ".dorvex-other.txt"));
  // Writing and committing after the sweep proves the open temporary survived it.
  ASSERT_EQ(writer.Write(live, "whole", 5), kDosOk);
  ASSERT_EQ(writer.CommitTemp(live, dir / "NEWS.SCR"), kDosOk);
  EXPECT_EQ(ReadText(dir / "NEWS.SCR"), "whole");
}

// Erasing and creating again under a lower-case name leaves the directory entry spelled
// "WELCOME.SCR", as before.
TEST(WindowsFiles, AFileErasedAndCreatedAgainKeepsItsSpelling) {
  ScratchDir dir;
  WriteText(dir / "WELCOME.SCR", "old");
  WindowsFileSystem files;
  ASSERT_EQ(files.Erase(dir / "welcome.scr"), kDosOk);
  FileHandle file = kNoFile;
  ASSERT_EQ(files.Create(dir / "welcome.scr", &file), kDosOk);
  ASSERT_EQ(files.Close(file), kDosOk);
  WIN32_FIND_DATAW found;
  // FindFirstFileW matches names without regard to case, so the lower-case pattern finds the
  // entry, and cFileName gives its stored spelling.
  HANDLE search = FindFirstFileW(WideFromUtf8(dir / "welcome.scr").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  FindClose(search);
  EXPECT_EQ(Utf8FromWide(found.cFileName), "WELCOME.SCR");
}

// Only the seconds are compared after Set and Get on the same open handle; FileTime's second
// member is given 0 and never checked.
TEST(WindowsFiles, TimesSurviveARoundTrip) {
  ScratchDir dir;
  WriteText(dir / "DATED.SCR", "x");
  WindowsFileSystem files;
  FileHandle file = kNoFile;
  ASSERT_EQ(files.Open(dir / "DATED.SCR", OpenMode::kReadWrite, &file), kDosOk);
  ASSERT_EQ(files.SetTime(file, FileTime{812980800, 0}), kDosOk);  // 1995-10-06 12:00 UTC
  FileTime time;
  ASSERT_EQ(files.GetTime(file, &time), kDosOk);
  EXPECT_EQ(time.seconds, 812980800);
  ASSERT_EQ(files.Close(file), kDosOk);
}

// The first Take, with no timeout given, succeeds at once. The second holder waits 300 ms and gets
// the lock violation, then succeeds within the same wait once the first releases. Taking a folder
// that does not exist gives file not found, not a lock error.
TEST(WindowsRunLock, ASecondHolderWaitsThenGets33) {
  ScratchDir dir;
  DataDirectoryLock first;
  ASSERT_EQ(first.Take(dir.path()), kDosOk);
  DataDirectoryLock second;
  EXPECT_EQ(second.Take(dir.path(), std::chrono::milliseconds(300)), kDosLockViolation);
  first.Release();
  EXPECT_EQ(second.Take(dir.path(), std::chrono::milliseconds(300)), kDosOk);
  EXPECT_EQ(DataDirectoryLock().Take(dir / "MISSING"), kDosFileNotFound);
}

// The mapping sends letter C to the scratch folder "c", so "C:\BBS\MAIN.SCR" opens
// dir/c/BBS/MAIN.SCR. Once a mapping is given, a letter outside it, here Q, is an invalid drive.
TEST(WindowsDrives, MappedLettersNameFoldersAndOthersNoDrive) {
  ScratchDir dir;
  testing::MakeDirs(dir / "c/BBS");
  WriteText(dir / "c/BBS/MAIN.SCR", "mapped");
  DriveMapping drives;
  std::string real = dir / "c";
  drives.drives.push_back(Drive{'C', real, real});
  WindowsFileSystem files(drives);
  FileHandle file = kNoFile;
  ASSERT_EQ(files.Open("C:\\BBS\\MAIN.SCR", OpenMode::kRead, &file), kDosOk);
  // The buffer holds 8 bytes and "mapped" is 6, so one Read takes the whole file, and got says how
  // many bytes were filled.
  char buffer[8] = {};
  size_t got = 0;
  ASSERT_EQ(files.Read(file, buffer, sizeof buffer, &got), kDosOk);
  EXPECT_EQ(std::string(buffer, got), "mapped");
  ASSERT_EQ(files.Close(file), kDosOk);
  EXPECT_EQ(files.Open("Q:\\BBS\\MAIN.SCR", OpenMode::kRead, &file), kDosInvalidDrive);
}

// test-windows.sh gives Wine a drive letter on a scratch folder and names it here.
TEST(WindowsDrives, ARealDriveLetterIsTheDrive) {
  // The variable holds only the letter; each name is built by appending ":\".
  const char* letter = std::getenv("DORVEX_TEST_WINE_DRIVE");
  if (letter == nullptr) GTEST_SKIP() << "no Wine drive letter set up for the test (test-windows.sh sets one)";
  std::string name = std::string(letter) + ":\\DORVEX-DRIVE-TEST.TXT";
  WindowsFileSystem files;
  FileHandle file = kNoFile;
  ASSERT_EQ(files.Create(name, &file), kDosOk);
  ASSERT_EQ(files.Write(file, "on the drive", 12), kDosOk);
  ASSERT_EQ(files.Close(file), kDosOk);
  // The lower-case query finds the file created in upper case, so names on that drive match
  // without regard to case.
  EXPECT_EQ(files.GetAttributes(std::string(letter) + ":\\dorvex-drive-test.txt"), kDosOk);
  EXPECT_EQ(files.Erase(name), kDosOk);
  EXPECT_EQ(files.GetAttributes(name), kDosFileNotFound);
}

// Every argument joined by WindowsCommandLine must come back unchanged from CommandLineToArgvW,
// the system's own parser. The hard cases are blanks, an empty argument, a tab, an inner quote, a
// trailing backslash before the closing quote, doubled backslashes, a backslash before a quote,
// and shell characters. The program path holds a blank and must come back whole.
TEST(WindowsChildren, CommandLinesReadBackAsTheArgumentsGiven) {
  const std::vector<std::wstring> args = {L"plain", L"with blank", L"", L"tab\there", L"quote\"inside",
                                          L"C:\\dir with blanks\\", L"back\\\\slashes", L"end\\\"", L"&|<>^%"};
  std::wstring line = WindowsCommandLine(L"C:\\Program Files\\unzip.exe", args);
  int count = 0;
  wchar_t** read = CommandLineToArgvW(line.c_str(), &count);
  ASSERT_NE(read, nullptr);
  // The program name is argument zero, so the count is one more than args.
  ASSERT_EQ(count, static_cast<int>(args.size()) + 1);
  EXPECT_EQ(std::wstring(read[0]), L"C:\\Program Files\\unzip.exe");
  for (size_t i = 0; i < args.size(); ++i) EXPECT_EQ(std::wstring(read[i + 1]), args[i]) << "argument " << i;
  // CommandLineToArgvW returns one allocated block, freed with LocalFree.
  LocalFree(read);
}

// A program name that cannot be found, run with no arguments and a null third argument, is
// reported as file not found.
TEST(WindowsChildren, MissingProgramsAre2) {
  WindowsChildRunner children;
  EXPECT_EQ(children.Run("NO-SUCH-PROGRAM-HERE", {}, nullptr), kDosFileNotFound);
}

}  // namespace
}  // namespace dorvex
