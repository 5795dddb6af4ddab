#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "ctl_test_support.h"
#include "fakes/lock_holder.h"
#include "host.h"
#include "board/data_files.h"
#include "fakes/scratch_dir.h"
#include "document/toml_export.h"
#include "document/toml_import.h"

namespace dorvex::ctl {
namespace {

using testing::RandomBytes;
using testing::ReadBytes;
using testing::ReadText;
using testing::RunCtl;
using testing::ScratchDir;
using testing::WriteBytes;
using testing::WriteText;

BoardFiles Board(std::vector<uint8_t> ini, std::vector<uint8_t> swap, std::vector<uint8_t> dat) {
  BoardFiles board;
  board.ini = {"DORVEX.INI", true, std::move(ini)};
  board.swap = {"DORVEX.SWP", true, std::move(swap)};
  board.dat = {"DORVEX.DAT", true, std::move(dat)};
  return board;
}

/// The document with the value of the first line that sets `key` replaced.
std::string SetKey(std::string document, const std::string& key, const std::string& value) {
  size_t at = document.find("\n" + key + " = ");
  EXPECT_NE(at, std::string::npos) << key;
  size_t end = document.find('\n', at + 1);
  return document.replace(at + 1, end - at - 1, key + " = " + value);
}

ImportedFiles RoundTrip(const BoardFiles& board) {
  std::string document = ExportDocument(board);
  Problems problems;
  ImportedFiles files = ParseDocument(document, "doc.toml", problems);
  for (const Problem& p : problems) ADD_FAILURE() << FormatProblem(p);
  return files;
}

TEST(ExportImport, RandomBytesInEveryFieldComeBackByteForByte) {
  // Random bytes put arbitrary length bytes (also beyond a string's maximum), control
  // characters, code page 437 graphics and non-zero reserved bytes into every field.
  struct Sizes {
    size_t ini, swap, dat;
  };
  const Sizes kCases[] = {
      {300, 20280, 64 * 25},   // whole records
      {300, 20280, 64 * 3 + 36},  // bytes after the last whole holiday
      {150, 1014, 64},          // files shorter than their record
      {412, 20300, 10},         // longer files; a holiday file without a whole record
      {0, 0, 0},                // empty files
      {300, 20280, 64 * 702},  // more holidays than a run reads
  };
  uint32_t seed = 1;
  for (const Sizes& sizes : kCases) {
    for (int round = 0; round < 3; ++round, ++seed) {
      BoardFiles board = Board(RandomBytes(sizes.ini, seed), RandomBytes(sizes.swap, seed + 100),
                               RandomBytes(sizes.dat, seed + 200));
      ImportedFiles back = RoundTrip(board);
      ASSERT_TRUE(back.ini && back.swap && back.dat) << "seed " << seed;
      EXPECT_EQ(*back.ini, board.ini.bytes) << "seed " << seed;
      EXPECT_EQ(*back.swap, board.swap.bytes) << "seed " << seed;
      EXPECT_EQ(*back.dat, board.dat.bytes) << "seed " << seed;
    }
  }
}

TEST(ExportImport, ShortFileWithZerosBeyondItsEndRoundTrips) {
  std::vector<uint8_t> ini(150, 0);
  ini[70] = 3;  // SourcePath "AB\"
  ini[71] = 'A';
  ini[72] = 'B';
  ini[73] = '\\';
  ImportedFiles back = RoundTrip(Board(ini, std::vector<uint8_t>(1014, 0), {}));
  ASSERT_TRUE(back.ini);
  EXPECT_EQ(*back.ini, ini);
  EXPECT_EQ(back.swap->size(), 1014u);
}

TEST(ExportImport, MissingFilesGetNoSectionAndStayUntouched) {
  BoardFiles board;
  board.swap = {"DORVEX.SWP", true, std::vector<uint8_t>(20280, 0)};
  std::string document = ExportDocument(board);
  EXPECT_EQ(document.find("\n[settings]"), std::string::npos);
  EXPECT_EQ(document.find("\n[[holiday]]"), std::string::npos);
  Problems problems;
  ImportedFiles back = ParseDocument(document, "doc.toml", problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_FALSE(back.ini);
  EXPECT_FALSE(back.dat);
  EXPECT_TRUE(back.swap);
}

TEST(ExportImport, FieldsLandAtTheirOffsets) {
  const char* document = R"(
[settings]
SysopName = 'Jo'
SourcePath = 'C:\BBS\SCREENS\'
ArchiveFile = "HOLI.ZIP"
ANSIScreen = "ANS"
Filler0 = -2
ClrScrType = 2
PauseScrType = 3
Filler = "ff0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"

[[swap]]
[[swap]]
TargetFile = "WELCOME"
TargetFilePath = 'C:\BBS\'
HolidayFlag = 1
OnOffSwitch = 1
SequenceType = 1
LastDone = 7
SwapList = ["W1", "", "Ç3"]

[[holiday]]
HolidayName = "Christmas"
HolidayCode = "XMAS"
Filler0 = "01020304"
AuthorLock = 9
OnOffSwitch = 1
HolidayType = 2
HData1 = 11
HData2 = 4
HData3 = 513
HData4 = -3
)";
  Problems problems;
  ImportedFiles files = ParseDocument(document, "doc.toml", problems);
  for (const Problem& p : problems) ADD_FAILURE() << FormatProblem(p);
  ASSERT_TRUE(files.ini && files.swap && files.dat);
  const std::vector<uint8_t>& ini = *files.ini;
  ASSERT_EQ(ini.size(), 300u);
  EXPECT_EQ(ini[0], 2);                            // SysopName length
  EXPECT_EQ(ini[1], 'J');
  EXPECT_EQ(ini[70], 15);                          // SourcePath length
  EXPECT_EQ(ini[71 + 2], '\\');
  EXPECT_EQ(ini[172], 8);                          // ArchiveFile
  EXPECT_EQ(ini[173], 'H');
  EXPECT_EQ(ini[185], 3);                          // ANSIScreen
  EXPECT_EQ(ini[186], 'A');
  EXPECT_EQ(ini[189], 0);                          // ASCIIScreen not given: empty
  EXPECT_EQ(ini[197], 0xFE);                       // Filler0 = -2, little-endian
  EXPECT_EQ(ini[198], 0xFF);
  EXPECT_EQ(ini[199], 2);                          // ClrScrType
  EXPECT_EQ(ini[200], 3);                          // PauseScrType
  EXPECT_EQ(ini[201], 0xFF);                       // Filler, first byte only

  const std::vector<uint8_t>& swap = *files.swap;
  ASSERT_EQ(swap.size(), 20280u);
  const size_t e = 1014;                           // entry 2
  EXPECT_EQ(swap[e + 0], 7);                       // TargetFile length
  EXPECT_EQ(swap[e + 1], 'W');
  EXPECT_EQ(swap[e + 9], 7);                       // TargetFilePath
  EXPECT_EQ(swap[e + 60], 1);                      // HolidayFlag
  EXPECT_EQ(swap[e + 61], 1);                      // OnOffSwitch
  EXPECT_EQ(swap[e + 62], 1);                      // SequenceType
  EXPECT_EQ(swap[e + 63], 7);                      // LastDone
  EXPECT_EQ(swap[e + 64], 2);                      // SwapList 1 "W1"
  EXPECT_EQ(swap[e + 64 + 9], 0);                  // SwapList 2 empty
  EXPECT_EQ(swap[e + 64 + 18], 2);                 // SwapList 3: "Ç3" is two bytes in code page 437
  EXPECT_EQ(swap[e + 64 + 19], 0x80);

  const std::vector<uint8_t>& dat = *files.dat;
  ASSERT_EQ(dat.size(), 64u);
  EXPECT_EQ(dat[0], 9);                            // HolidayName
  EXPECT_EQ(dat[31], 4);                           // HolidayCode
  EXPECT_EQ(dat[40], 1);                           // Filler0
  EXPECT_EQ(dat[43], 4);
  EXPECT_EQ(dat[44], 9);                           // AuthorLock
  EXPECT_EQ(dat[45], 1);                           // OnOffSwitch
  EXPECT_EQ(dat[46], 2);                           // HolidayType
  EXPECT_EQ(dat[47], 11);                          // HData1
  EXPECT_EQ(dat[49], 4);                           // HData2
  EXPECT_EQ(dat[51], 1);                           // HData3 = 513, little-endian
  EXPECT_EQ(dat[52], 2);
  EXPECT_EQ(dat[53], 0xFD);                        // HData4 = -3
}

TEST(ExportImport, EditedTextKeepsTheBytesBeyondItsLength) {
  // SysopName holds "ABCDEF" with "XY" left over beyond the length byte 4: the text
  // edit must change the length and the characters and keep what lies beyond.
  std::vector<uint8_t> ini(300, 0);
  const char stored[] = "ABCDXY";
  ini[0] = 4;
  std::copy(stored, stored + 6, ini.begin() + 1);
  std::string document = ExportDocument(Board(ini, {}, {}));
  ASSERT_NE(document.find("SysopName_raw"), std::string::npos);
  size_t at = document.find("SysopName = 'ABCD'");
  ASSERT_NE(at, std::string::npos);
  document.replace(at, 18, "SysopName = 'Q'");
  Problems problems;
  ImportedFiles back = ParseDocument(document, "doc.toml", problems);
  ASSERT_TRUE(problems.empty());
  std::vector<uint8_t> expected = ini;
  expected[0] = 1;
  expected[1] = 'Q';
  EXPECT_EQ(*back.ini, expected);
}

TEST(ExportImport, InvalidDocumentListsEveryProblemWithItsLine) {
  const char* document =
      "format = 1\n"                                   // 1
      "[settings]\n"                                   // 2
      "SysopName = 'This name is far too long for the field'\n"  // 3
      "ClrScrType = 256\n"                             // 4
      "Colour = 3\n"                                   // 5
      "Filler = 'zz'\n"                                // 6
      "[[swap]]\n"                                     // 7
      "SwapList = ['OK', 'TOOLONGNAME', 'snow☃']\n"    // 8
      "LastDone = 'one'\n"                             // 9
      "[[holiday]]\n"                                  // 10
      "HData4 = 200\n"                                 // 11
      "HolidayCode_raw = '0102'\n";                    // 12
  Problems problems;
  ImportedFiles files = ParseDocument(document, "edit.toml", problems);
  EXPECT_FALSE(files.ini || files.swap || files.dat);
  std::vector<std::string> expected_places = {
      "edit.toml:3: [settings] SysopName",           "edit.toml:4: [settings] ClrScrType",
      "edit.toml:6: [settings] Filler",              "edit.toml:5: [settings] Colour",
      "edit.toml:9: [[swap]] 1 LastDone",            "edit.toml:8: [[swap]] 1 SwapList position 2",
      "edit.toml:8: [[swap]] 1 SwapList position 3", "edit.toml:12: [[holiday]] 1 HolidayCode_raw",
      "edit.toml:11: [[holiday]] 1 HData4",
  };
  std::vector<std::string> places;
  for (const Problem& p : problems) places.push_back(p.place);
  EXPECT_EQ(places, expected_places);
  for (const Problem& p : problems) EXPECT_FALSE(p.hint.empty()) << p.place;
}

TEST(ExportImport, BrokenTomlIsOneProblemWithItsLine) {
  Problems problems;
  ParseDocument("format = 1\n[settings\n", "x.toml", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].place, "x.toml:2");
}

// The fixture's records are random bytes, which hold values the run does not understand:
// import writes them and says so with exit code 3.
constexpr int kRandomValuesImported = 3;

class ImportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ini_ = RandomBytes(300, 7);
    swap_ = RandomBytes(20280, 8);
    dat_ = RandomBytes(64 * 4, 9);
    WriteBytes(dir_ / "DORVEX.INI", ini_);
    WriteBytes(dir_ / "DORVEX.SWP", swap_);
    WriteBytes(dir_ / "DORVEX.DAT", dat_);
  }
  void ExpectFilesUnchanged() {
    EXPECT_EQ(ReadBytes(dir_ / "DORVEX.INI"), ini_);
    EXPECT_EQ(ReadBytes(dir_ / "DORVEX.SWP"), swap_);
    EXPECT_EQ(ReadBytes(dir_ / "DORVEX.DAT"), dat_);
  }
  ScratchDir dir_;
  std::vector<uint8_t> ini_, swap_, dat_;
};

TEST_F(ImportCommand, ExportThenImportLeavesEveryFileAsItWas) {
  testing::RunResult exported = RunCtl({"export", dir_ / "board.toml"}, dir_.path());
  ASSERT_EQ(exported.exit_code, 0) << exported.err;
  testing::RunResult imported = RunCtl({"import", "board.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, kRandomValuesImported) << imported.err;
  EXPECT_EQ(imported.out, "DORVEX.INI: unchanged\nDORVEX.SWP: unchanged\nDORVEX.DAT: unchanged\n");
  ExpectFilesUnchanged();
}

TEST_F(ImportCommand, ValuesTheRunDoesNotUnderstandAreListedWithTheirLinesAndStillWritten) {
  const char* document =
      "format = 1\n"                // 1
      "[settings]\n"                // 2
      "SourcePath = 'SCREENS\\'\n"  // 3
      "ClrScrType = 99\n"           // 4
      "PauseScrType = 4\n"          // 5
      "ClrScrExtra = 1\n"           // 6
      "[[swap]]\n"                  // 7
      "SequenceType = 7\n"          // 8
      "[[holiday]]\n"               // 9
      "HolidayName = 'Odd'\n"       // 10
      "HolidayType = 9\n"           // 11
      "[[holiday]]\n"               // 12
      "HolidayType = 1\n"           // 13
      "HData1 = 13\n"               // 14
      "HData2 = 1\n";               // 15
  WriteText(dir_ / "odd.toml", document);
  testing::RunResult imported = RunCtl({"import", "odd.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, 3);
  for (const char* line : {"odd.toml:4: [settings] ClrScrType: 99 names no board software; the run adds @CLS@",
                           "odd.toml:6: [settings] ClrScrExtra: the DOS program reads only ClrScrType and would add",
                           "odd.toml:8: [[swap]] 1 SequenceType: 7 counts as Sequential",
                           "odd.toml:11: [[holiday]] 1 HolidayType: kind 9 is unknown",
                           "odd.toml:14: [[holiday]] 2 HData1: month 13 is impossible"}) {
    EXPECT_NE(("\n" + imported.err).find(std::string("\n") + line), std::string::npos) << line << "\n" << imported.err;
  }
  EXPECT_EQ(imported.err.find("PauseScrType"), std::string::npos) << "4 is Mystic's pause";
  EXPECT_NE(imported.err.find("odd.toml holds 5 values the run does not understand"), std::string::npos);
  std::vector<uint8_t> ini = ReadBytes(dir_ / "DORVEX.INI");
  EXPECT_EQ(ini[199], 99);
  EXPECT_EQ(ini[200], 4);
  EXPECT_EQ(ini[201], 1) << "ClrScrExtra is the first reserved byte";
  EXPECT_EQ(ReadBytes(dir_ / "DORVEX.DAT").size(), 128u);

  // Export gives the byte back under its own name, with what it adds.
  std::string exported = RunCtl({"export"}, dir_.path()).out;
  EXPECT_NE(exported.find("ClrScrExtra = 1  # Mystic"), std::string::npos) << exported;
  EXPECT_NE(exported.find("PauseScrType = 4  # Mystic         |PA \u2014 adds \"|PA\""), std::string::npos);
}

TEST_F(ImportCommand, ACreatedFileIsReportedAsCreated) {
  std::filesystem::remove(dir_ / "DORVEX.DAT");
  WriteText(dir_ / "one.toml", "format = 1\n[[holiday]]\nHolidayType = 1\nHData1 = 12\nHData2 = 25\n");
  testing::RunResult imported = RunCtl({"import", "one.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, 0) << imported.err;
  EXPECT_EQ(imported.out.rfind("DORVEX.DAT: created (64 bytes)\n", 0), 0u) << imported.out;
}

TEST_F(ImportCommand, InvalidDocumentChangesNoFile) {
  std::string document = RunCtl({"export"}, dir_.path()).out;
  // A valid change to the settings and an invalid one to the holidays: neither is made.
  document = SetKey(document, "ClrScrType", "4");
  document += "\n[[holiday]]\nHolidayType = 'Constant'\nHData1 = 70000\n";
  WriteText(dir_ / "edit.toml", document);
  testing::RunResult imported = RunCtl({"import", "edit.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, 1);
  EXPECT_NE(imported.err.find("[[holiday]] 5 HolidayType: is not a whole number"), std::string::npos) << imported.err;
  EXPECT_NE(imported.err.find("[[holiday]] 5 HData1: 70000 is out of range"), std::string::npos) << imported.err;
  EXPECT_NE(imported.err.find("no file was changed"), std::string::npos);
  ExpectFilesUnchanged();
}

// `dorvexctl import boards/` or a document that an interrupted export left empty must not
// pass for a successful import.
TEST_F(ImportCommand, DirectoryOrEmptyDocumentIsNoImport) {
  testing::MakeDirs(dir_ / "boards");
  testing::RunResult directory = RunCtl({"import", "boards"}, dir_.path());
  EXPECT_EQ(directory.exit_code, 2);
  EXPECT_NE(directory.err.find("dorvexctl: cannot read boards"), std::string::npos) << directory.err;

  WriteText(dir_ / "empty.toml", "");
  testing::RunResult empty = RunCtl({"import", "empty.toml"}, dir_.path());
  EXPECT_EQ(empty.exit_code, 1);
  EXPECT_EQ(empty.err,
            "dorvexctl: empty.toml has no [settings], [[swap]] or [[holiday]] section, so there is nothing to import; no "
            "file was changed. Make the document with: dorvexctl export empty.toml\n");
  ExpectFilesUnchanged();
}

// `dorvexctl import /dev/zero` must not read until memory runs out, nor a pipe hold it.
TEST_F(ImportCommand, OnlyARegularFileOfAtMost16MiBIsRead) {
  constexpr off_t kLimit = 16 * 1024 * 1024;
  ASSERT_EQ(mkfifo((dir_ / "pipe.toml").c_str(), 0600), 0);
  for (auto [name, size] : {std::pair{"huge.toml", kLimit + 1}, std::pair{"limit.toml", kLimit}}) {
    WriteText(dir_ / name, "");
    ASSERT_EQ(truncate((dir_ / name).c_str(), size), 0);  // sparse: no disk is spent
  }
  ASSERT_EQ(symlink("/dev/zero", (dir_ / "zero.toml").c_str()), 0);
  struct Case {
    std::string document;
    int exit_code;
    std::string message;
  };
  const std::string kNotRegular = ": it is not a regular file (a directory, a device or a pipe); no file was changed.";
  const Case kCases[] = {
      {"/dev/zero", 2, "dorvexctl: cannot read /dev/zero" + kNotRegular},
      {"zero.toml", 2, "dorvexctl: cannot read zero.toml" + kNotRegular},
      {"pipe.toml", 2, "dorvexctl: cannot read pipe.toml" + kNotRegular},
      {".", 2, "dorvexctl: cannot read ." + kNotRegular},
      {"huge.toml", 2, "dorvexctl: cannot read huge.toml: it is larger than 16 MiB"},
      // Up to the limit the document is read, and its bytes are the problem.
      {"limit.toml", 1, "limit.toml"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.document);
    testing::RunResult imported = RunCtl({"import", c.document}, dir_.path());
    EXPECT_EQ(imported.exit_code, c.exit_code);
    EXPECT_EQ(imported.err.rfind(c.message, 0), 0u) << imported.err;
    ExpectFilesUnchanged();
  }
}

TEST(ReadDocument, ReadsNoMoreThanTheLimitWhateverTheFileClaims) {
  ScratchDir dir;
  WriteText(dir / "ten.toml", "0123456789");
  std::string text;
  EXPECT_EQ(ReadDocument(dir / "ten.toml", 10, text), DocumentRead::kRead);
  EXPECT_EQ(text, "0123456789");
  EXPECT_EQ(ReadDocument(dir / "ten.toml", 9, text), DocumentRead::kTooLarge);
  EXPECT_EQ(text, "");
  // A file of the kernel's tells its size as 0 and has more.
  EXPECT_EQ(ReadDocument("/proc/self/status", 16, text), DocumentRead::kTooLarge);
  EXPECT_EQ(ReadDocument(dir / "missing.toml", 10, text), DocumentRead::kCannotRead);
  EXPECT_EQ(ReadDocument("/dev/null", 10, text), DocumentRead::kNotRegularFile);
}

TEST_F(ImportCommand, ReadOnlyFileStopsTheImportBeforeAnyFileIsReplaced) {
  std::string document = RunCtl({"export"}, dir_.path()).out;
  document = SetKey(SetKey(document, "ClrScrType", "4"), "LastDone", "3");
  WriteText(dir_ / "edit.toml", document);
  ASSERT_EQ(chmod((dir_ / "DORVEX.SWP").c_str(), 0444), 0);
  testing::RunResult imported = RunCtl({"import", "edit.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, 2);
  EXPECT_NE(imported.err.find("cannot replace DORVEX.SWP"), std::string::npos) << imported.err;
  ExpectFilesUnchanged();
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) entries += entry.path().empty() ? 0 : 1;
  EXPECT_EQ(entries, 4u) << "a temporary file was left behind";
}

TEST_F(ImportCommand, ChangedFilesAreReplacedAndOthersKept) {
  std::string document = RunCtl({"export"}, dir_.path()).out;
  document = SetKey(document, "ClrScrType", "5");
  WriteText(dir_ / "edit.toml", document);
  testing::RunResult imported = RunCtl({"-C", dir_.path(), "import", dir_ / "edit.toml"}, "/");
  EXPECT_EQ(imported.exit_code, kRandomValuesImported) << imported.err;
  std::vector<uint8_t> expected = ini_;
  expected[199] = 5;
  EXPECT_EQ(ReadBytes(dir_ / "DORVEX.INI"), expected);
  EXPECT_EQ(ReadBytes(dir_ / "DORVEX.SWP"), swap_);
  EXPECT_NE(imported.out.find("DORVEX.INI: replaced (300 bytes)"), std::string::npos);
}

// An import never writes while a run works in the directory: it waits for the run's lock
// (and gives up after 30 seconds, sped up here by the fake clock); reading commands do not wait.
TEST_F(ImportCommand, ImportWaitsForARunAndReadingCommandsDoNot) {
  std::string document = SetKey(RunCtl({"export"}, dir_.path()).out, "ClrScrType", "5");
  WriteText(dir_ / "edit.toml", document);
  {
    testing::LockHolder run(dir_.path(), 60);
    testing::RunResult refused = RunCtl({"import", "edit.toml"}, dir_.path(), "2026-12-14 03:00:00 x200");
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_EQ(refused.err,
              "dorvexctl: Another Dorvex run is working in this directory; no file was changed. Import again when it "
              "has ended.\n");
    ExpectFilesUnchanged();
    EXPECT_EQ(RunCtl({"show", "settings"}, dir_.path()).exit_code, 0);
    RunCtl({"check"}, dir_.path());
    EXPECT_TRUE(run.Running()) << "show and check did not wait for the lock";
  }
  const std::string released = dir_ / "RELEASED";
  testing::LockHolder run(dir_.path(), 2, released);
  testing::RunResult imported = RunCtl({"import", "edit.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, kRandomValuesImported) << imported.err;
  EXPECT_TRUE(testing::Exists(released)) << "the import waited for the run to end";
  EXPECT_EQ(ReadBytes(dir_ / "DORVEX.INI")[199], 5);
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

TEST(CtlUsage, ExitCodes) {
  ScratchDir dir;
  EXPECT_EQ(RunCtl({"--help"}, dir.path()).exit_code, 0);
  EXPECT_EQ(RunCtl({"import", "--help"}, dir.path()).exit_code, 0);
  EXPECT_EQ(RunCtl({"frobnicate"}, dir.path()).exit_code, 2);
  EXPECT_EQ(RunCtl({"show", "colours"}, dir.path()).exit_code, 2);
  EXPECT_EQ(RunCtl({"import"}, dir.path()).exit_code, 2);
  testing::RunResult missing = RunCtl({"import", "nothing.toml"}, dir.path());
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.err.find("cannot read nothing.toml"), std::string::npos);
  EXPECT_EQ(RunCtl({"-C", dir / "no-such-dir", "show"}, dir.path()).exit_code, 2);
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
