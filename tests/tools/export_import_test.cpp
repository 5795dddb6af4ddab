/*
 * Tests turning the three board files into a TOML document and back, in two layers. The first half
 * calls ExportDocument and ParseDocument directly: ParseDocument fills a Problems list and returns
 * optional bytes for each file, so a test can check both the bytes that would be written and each
 * problem's place. The second half runs the dorvexctl binary through RunCtl inside the
 * ImportCommand fixture's scratch directory. Those tests check exit codes, the per-file report and
 * the error text, and they compare the data files with the fixture's copies after a refused
 * import.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>
#include <utility>

#include "ctl_test_support.h"
#include "fakes/host_files.h"
#include "host.h"
#include "import_command.h"
#include "platform/files/run_lock.h"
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

// Fills all three entries with the given bytes under their board names. A test that wants a file
// absent builds BoardFiles itself, as MissingFilesGetNoSectionAndStayUntouched does.
BoardFiles Board(std::vector<uint8_t> ini, std::vector<uint8_t> swap, std::vector<uint8_t> dat) {
  BoardFiles board;
  board.ini = {"DORVEX.INI", true, std::move(ini)};
  board.swap = {"DORVEX.SWP", true, std::move(swap)};
  board.dat = {"DORVEX.DAT", true, std::move(dat)};
  return board;
}

// Each problem fails the test with its formatted text, but the parsed files are still returned, so
// the caller's byte comparison also reports what went wrong.
ImportedFiles RoundTrip(const BoardFiles& board) {
  std::string document = ExportDocument(board);
  Problems problems;
  ImportedFiles files = ParseDocument(document, "doc.toml", problems);
  for (const Problem& p : problems) ADD_FAILURE() << FormatProblem(p);
  return files;
}

// Exports arbitrary bytes and parses them straight back; every file must come back identical,
// whatever its length.
TEST(ExportImport, RandomBytesInEveryFieldComeBackByteForByte) {
  // Random bytes put arbitrary length bytes (also beyond a string's maximum), control
  // characters, code page 437 graphics and non-zero reserved bytes into every field.
  struct Sizes {
    size_t ini, swap, dat;
  };
  // 20280 is 20 swap entries of 1014 bytes, and 64 is one holiday record, so each case is either a
  // whole number of records or deliberately off by some bytes. The last case holds 702 holidays,
  // 44928 bytes.
  const Sizes kCases[] = {
      {300, 20280, 64 * 25},   // whole records
      {300, 20280, 64 * 3 + 36},  // bytes after the last whole holiday
      {150, 1014, 64},          // files shorter than their record
      {412, 20300, 10},         // longer files; a holiday file without a whole record
      {0, 0, 0},                // empty files
      {300, 20280, 64 * 702},  // more holidays than a run reads
  };
  // Seed grows once per round across all cases, so the 18 rounds use seeds 1 to 18. The +100 and
  // +200 offsets (101–118 and 201–218) never collide, so the three files of one round always
  // differ.
  uint32_t seed = 1;
  for (const Sizes& sizes : kCases) {
    for (int round = 0; round < 3; ++round, ++seed) {
      BoardFiles board = Board(RandomBytes(sizes.ini, seed), RandomBytes(sizes.swap, seed + 100),
                               RandomBytes(sizes.dat, seed + 200));
      ImportedFiles back = RoundTrip(board);
      // Asserting first keeps the dereferences below from touching an empty optional.
      ASSERT_TRUE(back.ini && back.swap && back.dat) << "seed " << seed;
      EXPECT_EQ(*back.ini, board.ini.bytes) << "seed " << seed;
      EXPECT_EQ(*back.swap, board.swap.bytes) << "seed " << seed;
      EXPECT_EQ(*back.dat, board.dat.bytes) << "seed " << seed;
    }
  }
}

// A 150-byte INI is shorter than the 300-byte record. The import must give back exactly 150 bytes
// and must not pad it with the zeros the export reads beyond its end.
TEST(ExportImport, ShortFileWithZerosBeyondItsEndRoundTrips) {
  std::vector<uint8_t> ini(150, 0);
  // Length byte 3 followed by 'A', 'B', '\' at offsets 71–73.
  ini[70] = 3;  // SourcePath "AB\"
  ini[71] = 'A';
  ini[72] = 'B';
  ini[73] = '\\';
  ImportedFiles back = RoundTrip(Board(ini, std::vector<uint8_t>(1014, 0), {}));
  ASSERT_TRUE(back.ini);
  EXPECT_EQ(*back.ini, ini);
  // A swap file of exactly one zeroed entry keeps its 1014-byte length instead of growing to 20
  // entries.
  EXPECT_EQ(back.swap->size(), 1014u);
}

// Only the swap file exists. The document must then carry no [settings] or [[holiday]] header, and
// parsing it back leaves ini and dat empty, so the import has nothing to write for them.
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

// A hand-written document pins each key to its byte offset. The first [[swap]] table is empty, so
// the second entry starts at 1014.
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
  // Only some keys are given, yet the INI is built as a full 300-byte record; the keys left out
  // become zero bytes, as ASCIIScreen shows below.
  ASSERT_EQ(ini.size(), 300u);
  EXPECT_EQ(ini[0], 2);                            // SysopName length
  EXPECT_EQ(ini[1], 'J');
  // 'C:\BBS\SCREENS\' is 15 characters; offset 73 is its third character, the first backslash.
  EXPECT_EQ(ini[70], 15);                          // SourcePath length
  EXPECT_EQ(ini[71 + 2], '\\');
  EXPECT_EQ(ini[172], 8);                          // ArchiveFile
  EXPECT_EQ(ini[173], 'H');
  EXPECT_EQ(ini[185], 3);                          // ANSIScreen
  EXPECT_EQ(ini[186], 'A');
  EXPECT_EQ(ini[189], 0);                          // ASCIIScreen not given: empty
  // -2 as a 16-bit two's complement value is 0xFFFE, stored low byte first.
  EXPECT_EQ(ini[197], 0xFE);                       // Filler0 = -2, little-endian
  EXPECT_EQ(ini[198], 0xFF);
  EXPECT_EQ(ini[199], 2);                          // ClrScrType
  EXPECT_EQ(ini[200], 3);                          // PauseScrType
  EXPECT_EQ(ini[201], 0xFF);                       // Filler, first byte only

  const std::vector<uint8_t>& swap = *files.swap;
  // Two [[swap]] tables still give the full 20-entry file of 20280 bytes.
  ASSERT_EQ(swap.size(), 20280u);
  const size_t e = 1014;                           // entry 2
  EXPECT_EQ(swap[e + 0], 7);                       // TargetFile length
  EXPECT_EQ(swap[e + 1], 'W');
  // TargetFile takes offsets 1–8 after its length byte, so TargetFilePath's length sits at 9.
  // 'C:\BBS\' is 7 characters.
  EXPECT_EQ(swap[e + 9], 7);                       // TargetFilePath
  EXPECT_EQ(swap[e + 60], 1);                      // HolidayFlag
  EXPECT_EQ(swap[e + 61], 1);                      // OnOffSwitch
  EXPECT_EQ(swap[e + 62], 1);                      // SequenceType
  EXPECT_EQ(swap[e + 63], 7);                      // LastDone
  // SwapList slots are 9 bytes each, a length byte plus 8 characters, starting at 64; slot 2 is at
  // 73 and slot 3 at 82.
  EXPECT_EQ(swap[e + 64], 2);                      // SwapList 1 "W1"
  EXPECT_EQ(swap[e + 64 + 9], 0);                  // SwapList 2 empty
  // In UTF-8, "Ç3" takes three bytes; converted to code page 437, Ç becomes the single byte 0x80.
  EXPECT_EQ(swap[e + 64 + 18], 2);                 // SwapList 3: "Ç3" is two bytes in code page 437
  EXPECT_EQ(swap[e + 64 + 19], 0x80);

  const std::vector<uint8_t>& dat = *files.dat;
  ASSERT_EQ(dat.size(), 64u);
  EXPECT_EQ(dat[0], 9);                            // HolidayName
  // HolidayName fills offsets 0–30, a length byte and 30 characters, so HolidayCode's length byte
  // is at 31.
  EXPECT_EQ(dat[31], 4);                           // HolidayCode
  // The hex string "01020304" becomes the four bytes 40–43.
  EXPECT_EQ(dat[40], 1);                           // Filler0
  EXPECT_EQ(dat[43], 4);
  EXPECT_EQ(dat[44], 9);                           // AuthorLock
  EXPECT_EQ(dat[45], 1);                           // OnOffSwitch
  EXPECT_EQ(dat[46], 2);                           // HolidayType
  EXPECT_EQ(dat[47], 11);                          // HData1
  EXPECT_EQ(dat[49], 4);                           // HData2
  // 513 is 0x0201, so byte 51 is 0x01 and byte 52 is 0x02.
  EXPECT_EQ(dat[51], 1);                           // HData3 = 513, little-endian
  EXPECT_EQ(dat[52], 2);
  // HData4 takes one byte: -3 is 0xFD.
  EXPECT_EQ(dat[53], 0xFD);                        // HData4 = -3
}

TEST(ExportImport, EditedTextKeepsTheBytesBeyondItsLength) {
  // SysopName holds "ABCDEF" with "XY" left over beyond the length byte 4: the text
  // edit must change the length and the characters and keep what lies beyond.
  std::vector<uint8_t> ini(300, 0);
  // The length byte 4 makes the text "ABCD"; bytes 5–6 hold "XY", left over from before.
  const char stored[] = "ABCDXY";
  ini[0] = 4;
  std::copy(stored, stored + 6, ini.begin() + 1);
  std::string document = ExportDocument(Board(ini, {}, {}));
  // Because the leftover bytes are not zero, the export carries a SysopName_raw key beside the
  // readable text.
  ASSERT_NE(document.find("SysopName_raw"), std::string::npos);
  size_t at = document.find("SysopName = 'ABCD'");
  ASSERT_NE(at, std::string::npos);
  // 18 is the length of "SysopName = 'ABCD'": 9 + 3 + 6 characters.
  document.replace(at, 18, "SysopName = 'Q'");
  Problems problems;
  ImportedFiles back = ParseDocument(document, "doc.toml", problems);
  ASSERT_TRUE(problems.empty());
  // Only the length and the first character change. Bytes 2–6 keep "BCDXY" from the raw key,
  // because the new text is shorter than the old.
  std::vector<uint8_t> expected = ini;
  expected[0] = 1;
  expected[1] = 'Q';
  EXPECT_EQ(*back.ini, expected);
}

// One document with a fault in each table. Every fault must be reported, not just the first.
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
  // Any problem means no file at all is produced, including the tables that had no fault.
  EXPECT_FALSE(files.ini || files.swap || files.dat);
  // Within each table, the order follows the fields' positions in the record, not the document's
  // lines: SysopName (0), ClrScrType (199), Filler (201), then the unknown key Colour. The same
  // holds for LastDone (63) before SwapList (64), and HolidayCode_raw before HData4. SwapList
  // position 1, "OK", is valid and is not listed.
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
  // Every problem must also tell the sysop what to do, not only where the problem is.
  for (const Problem& p : problems) EXPECT_FALSE(p.hint.empty()) << p.place;
}

TEST(ExportImport, BrokenTomlIsOneProblemWithItsLine) {
  Problems problems;
  // The table header is left unclosed, so the TOML itself is broken. That is one problem placed at
  // the line alone, with no field named.
  ParseDocument("format = 1\n[settings\n", "x.toml", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].place, "x.toml:2");
}

TEST_F(ImportCommand, ExportThenImportLeavesEveryFileAsItWas) {
  testing::RunResult exported = RunCtl({"export", dir_ / "board.toml"}, dir_.path());
  ASSERT_EQ(exported.exit_code, 0) << exported.err;
  testing::RunResult imported = RunCtl({"import", "board.toml"}, dir_.path());
  // The report lists the three files in the order INI, SWP, DAT.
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
  // Exit code 3 means the values were written but some of them the run does not understand, as
  // opposed to 1, where the document is refused.
  EXPECT_EQ(imported.exit_code, 3);
  for (const char* line : {"odd.toml:4: [settings] ClrScrType: 99 names no board software; the run adds @CLS@",
                           "odd.toml:6: [settings] ClrScrExtra: the DOS program reads only ClrScrType and would add",
                           "odd.toml:8: [[swap]] 1 SequenceType: 7 counts as Sequential",
                           "odd.toml:11: [[holiday]] 1 HolidayType: kind 9 is unknown",
                           "odd.toml:14: [[holiday]] 2 HData1: month 13 is impossible"}) {
    // A leading newline is prepended to the error text, so each message must begin a line.
    EXPECT_NE(("\n" + imported.err).find(std::string("\n") + line), std::string::npos) << line << "\n" << imported.err;
  }
  EXPECT_EQ(imported.err.find("PauseScrType"), std::string::npos) << "4 is Mystic's pause";
  // The count, 5, matches the five messages checked above.
  EXPECT_NE(imported.err.find("odd.toml holds 5 values the run does not understand"), std::string::npos);
  std::vector<uint8_t> ini = ReadBytes(dir_ / "DORVEX.INI");
  // Even though warnings were reported, the values reach their bytes: 199, 200, and 201, the first
  // byte of Filler.
  EXPECT_EQ(ini[199], 99);
  EXPECT_EQ(ini[200], 4);
  EXPECT_EQ(ini[201], 1) << "ClrScrExtra is the first reserved byte";
  // The DAT becomes exactly the document's two holiday records, 2 × 64 bytes, whatever the
  // fixture's file held before.
  EXPECT_EQ(ReadBytes(dir_ / "DORVEX.DAT").size(), 128u);

  // Export gives the byte back under its own name, with what it adds.
  std::string exported = RunCtl({"export"}, dir_.path()).out;
  // Byte 201 comes back under the name ClrScrExtra and not as part of a Filler hex string.
  EXPECT_NE(exported.find("ClrScrExtra = 1  # Mystic"), std::string::npos) << exported;
  EXPECT_NE(exported.find("PauseScrType = 4  # Mystic         |PA \u2014 adds \"|PA\""), std::string::npos);
}

TEST_F(ImportCommand, ACreatedFileIsReportedAsCreated) {
  // With the DAT gone, importing a single holiday creates the file instead of replacing it.
  std::filesystem::remove(dir_ / "DORVEX.DAT");
  WriteText(dir_ / "one.toml", "format = 1\n[[holiday]]\nHolidayType = 1\nHData1 = 12\nHData2 = 25\n");
  testing::RunResult imported = RunCtl({"import", "one.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, 0) << imported.err;
  // rfind with position 0 only matches at the start, so this checks that the report begins with
  // the line.
  EXPECT_EQ(imported.out.rfind("DORVEX.DAT: created (64 bytes)\n", 0), 0u) << imported.out;
}

TEST_F(ImportCommand, InvalidDocumentChangesNoFile) {
  std::string document = RunCtl({"export"}, dir_.path()).out;
  // A valid change to the settings and an invalid one to the holidays: neither is made.
  document = SetKey(document, "ClrScrType", "4");
  // The appended holiday is reported as number 5, so the exported document already held four.
  // 'Constant' is text rather than a number, and 70000 is out of range.
  document += "\n[[holiday]]\nHolidayType = 'Constant'\nHData1 = 70000\n";
  WriteText(dir_ / "edit.toml", document);
  testing::RunResult imported = RunCtl({"import", "edit.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, 1);
  EXPECT_NE(imported.err.find("[[holiday]] 5 HolidayType: is not a whole number"), std::string::npos) << imported.err;
  EXPECT_NE(imported.err.find("[[holiday]] 5 HData1: 70000 is out of range"), std::string::npos) << imported.err;
  // The valid ClrScrType change is dropped as well: a refused import writes nothing.
  EXPECT_NE(imported.err.find("no file was changed"), std::string::npos);
  ExpectFilesUnchanged();
}

// `dorvexctl import boards/` or a document that an interrupted export left empty must not
// pass for a successful import.
TEST_F(ImportCommand, DirectoryOrEmptyDocumentIsNoImport) {
  testing::MakeDirs(dir_ / "boards");
  // A directory is exit 2, a read failure, like a missing file.
  testing::RunResult directory = RunCtl({"import", "boards"}, dir_.path());
  EXPECT_EQ(directory.exit_code, 2);
  EXPECT_NE(directory.err.find("dorvexctl: cannot read boards"), std::string::npos) << directory.err;

  WriteText(dir_ / "empty.toml", "");
  // An empty document is a refused document (exit 1), not a successful import of nothing.
  testing::RunResult empty = RunCtl({"import", "empty.toml"}, dir_.path());
  EXPECT_EQ(empty.exit_code, 1);
  EXPECT_EQ(empty.err,
            "dorvexctl: empty.toml has no [settings], [[swap]] or [[holiday]] section, so there is nothing to import; no "
            "file was changed. Make the document with: dorvexctl export empty.toml\n");
  ExpectFilesUnchanged();
}

// A document larger than any board's must not be read whole, nor a directory read from.
TEST_F(ImportCommand, OnlyARegularFileOfAtMost16MiBIsRead) {
  // 16 MiB is 16777216 bytes. resize_file fills both files with zero bytes without writing them
  // one by one.
  constexpr uintmax_t kLimit = 16 * 1024 * 1024;
  for (auto [name, size] : {std::pair{"huge.toml", kLimit + 1}, std::pair{"limit.toml", kLimit}}) {
    WriteText(dir_ / name, "");
    std::filesystem::resize_file(dir_ / name, size);
  }
  // Only the last case reaches parsing: its 16777216 zero bytes are not a document, so it exits 1
  // and names the file.
  const Case kCases[] = {
      {".", 2, "dorvexctl: cannot read ." + kNotRegular},
      {"huge.toml", 2, "dorvexctl: cannot read huge.toml: it is larger than 16 MiB"},
      // Up to the limit the document is read, and its bytes are the problem.
      {"limit.toml", 1, "limit.toml"},
  };
  ExpectRefusals(kCases);
}

TEST(ReadDocument, ReadsNoMoreThanTheLimit) {
  ScratchDir dir;
  WriteText(dir / "ten.toml", "0123456789");
  std::string text;
  EXPECT_EQ(ReadDocument(dir / "ten.toml", 10, text), DocumentRead::kRead);
  EXPECT_EQ(text, "0123456789");
  // A 10-byte file over a limit of 9 is kTooLarge, and the text read by the earlier call is
  // cleared.
  EXPECT_EQ(ReadDocument(dir / "ten.toml", 9, text), DocumentRead::kTooLarge);
  EXPECT_EQ(text, "");
  EXPECT_EQ(ReadDocument(dir / "missing.toml", 10, text), DocumentRead::kCannotRead);
  EXPECT_EQ(ReadDocument(dir.path(), 10, text), DocumentRead::kNotRegularFile);
}

TEST_F(ImportCommand, ReadOnlyFileStopsTheImportBeforeAnyFileIsReplaced) {
  std::string document = RunCtl({"export"}, dir_.path()).out;
  // Both INI and SWP change. The INI comes first in report order, yet it must not be replaced once
  // the SWP turns out to be unwritable.
  document = SetKey(SetKey(document, "ClrScrType", "4"), "LastDone", "3");
  WriteText(dir_ / "edit.toml", document);
  testing::MakeReadOnly(dir_ / "DORVEX.SWP");
  testing::RunResult imported = RunCtl({"import", "edit.toml"}, dir_.path());
  EXPECT_EQ(imported.exit_code, 2);
  EXPECT_NE(imported.err.find("cannot replace DORVEX.SWP"), std::string::npos) << imported.err;
  ExpectFilesUnchanged();
  // No temporary file is left behind: only the files, the document, and the lock file of a host
  // that keeps one (Windows).
  const std::set<std::string> kKept = {"DORVEX.INI", "DORVEX.SWP", "DORVEX.DAT", "edit.toml", ".dorvex.lock"};
  // Any file outside kKept means a temporary copy from the refused replacement was left behind.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    EXPECT_EQ(kKept.count(entry.path().filename().string()), 1u) << "left behind: " << entry.path().filename().string();
  }
}

TEST_F(ImportCommand, ChangedFilesAreReplacedAndOthersKept) {
  std::string document = RunCtl({"export"}, dir_.path()).out;
  document = SetKey(document, "ClrScrType", "5");
  WriteText(dir_ / "edit.toml", document);
  // -C points at the board while the working directory is "/", so the document path is given in
  // full.
  testing::RunResult imported = RunCtl({"-C", dir_.path(), "import", dir_ / "edit.toml"}, "/");
  EXPECT_EQ(imported.exit_code, kRandomValuesImported) << imported.err;
  std::vector<uint8_t> expected = ini_;
  expected[199] = 5;
  EXPECT_EQ(ReadBytes(dir_ / "DORVEX.INI"), expected);
  // The SWP gets the same bytes back, so it is kept, not rewritten.
  EXPECT_EQ(ReadBytes(dir_ / "DORVEX.SWP"), swap_);
  EXPECT_NE(imported.out.find("DORVEX.INI: replaced (300 bytes)"), std::string::npos);
}

// An import never writes while a run works in the directory: it waits for the run's lock
// (and gives up after 30 seconds, sped up here by the fake clock where the host has one);
// reading commands do not wait. The run is this test holding the directory's lock.
TEST_F(ImportCommand, ImportWaitsForARunAndReadingCommandsDoNot) {
  std::string document = SetKey(RunCtl({"export"}, dir_.path()).out, "ClrScrType", "5");
  WriteText(dir_ / "edit.toml", document);
  {
    DataDirectoryLock run;
    ASSERT_EQ(run.Take(dir_.path()), 0);
    // The third argument gives this run the fake clock, so its 30-second wait for the held lock
    // ends quickly and it exits 2.
    testing::RunResult refused = RunCtl({"import", "edit.toml"}, dir_.path(), "2026-12-14 03:00:00 x200");
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_EQ(refused.err,
              "dorvexctl: Another Dorvex run is working in this directory; no file was changed. Import again when it "
              "has ended.\n");
    ExpectFilesUnchanged();
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(RunCtl({"show", "settings"}, dir_.path()).exit_code, 0);
    // Only check's duration matters here, not its exit code.
    RunCtl({"check"}, dir_.path());
    // Show and check run on the real clock. Finishing in under 25 seconds, short of the 30-second
    // give-up, shows they did not wait for the lock.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(25))
        << "show and check waited for the lock";
  }
  const std::string released = dir_ / "RELEASED";
  DataDirectoryLock run;
  ASSERT_EQ(run.Take(dir_.path()), 0);
  // The thread writes RELEASED before it releases the lock, so the marker exists by the time the
  // lock is free.
  std::thread ending([&] {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    WriteText(released, "");
    run.Release();
  });
  testing::RunResult imported = RunCtl({"import", "edit.toml"}, dir_.path());
  ending.join();
  // The import that waited goes on to write ClrScrType 5 into byte 199.
  EXPECT_EQ(imported.exit_code, kRandomValuesImported) << imported.err;
  EXPECT_TRUE(testing::Exists(released)) << "the import waited for the run to end";
  EXPECT_EQ(ReadBytes(dir_ / "DORVEX.INI")[199], 5);
}

TEST(CtlUsage, ExitCodes) {
  ScratchDir dir;
  // Help exits 0. Every usage error below (an unknown command or topic, import without a path, an
  // unreadable document, a missing -C directory) exits 2.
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

}  // namespace
}  // namespace dorvex::ctl
