// dorvexctl on a board with seasons (Range) and weekly (Weekly) holidays.
#include <gtest/gtest.h>

#include "ctl_test_support.h"
#include "fakes/season_holidays.h"

namespace dorvex::testing {
namespace {

// A fixture that gives each test a fresh scratch board. The board has the season holidays and
// screens for every code those holidays name, plus MAIN1 and MAIN2.
class SeasonBoard : public ::testing::Test {
 protected:
  SeasonBoard() {
    board_.holidays = SeasonHolidays();
    // Screens are written for all seven names, so a preview never stops on a missing screen.
    // Checks and imports report only the impossible season.
    board_.Write(dir_, {"MAIN1", "MAIN2", "WINTER", "FRIDAYS", "JULYSAT", "MONTH13", "XMAS"});
  }
  RunResult Ctl(const std::vector<std::string>& args) { return RunCtl(args, dir_.path()); }

  // `board_` is kept, so a test could change and rewrite it. `dir_` is declared after it and is
  // built second.
  BoardFixture board_ = BoardFixture::Good();
  ScratchDir dir_;
};

TEST_F(SeasonBoard, PreviewNamesTheSeasonOrWeeklyRecordThatGivesTheScreen) {
  // December 24 falls in the season from 11/15 to 02/01, which runs across the turn of the year.
  RunResult winter = Ctl({"preview", "2026-12-24"});
  EXPECT_EQ(winter.exit_code, 0) << winter.err;
  EXPECT_NE(winter.out.find("Holidays today: Winter (WINTER; Range: every day from 11/15 to 02/01)\n"), std::string::npos)
      << winter.out;
  EXPECT_NE(winter.out.find("(Winter): installs WINTER\n"), std::string::npos) << winter.out;
  RunResult july = Ctl({"preview", "2027-07-10"});
  EXPECT_NE(july.out.find("Holidays today: July Saturdays (JULYSAT; Weekly: every Saturday of July)\n"), std::string::npos)
      << july.out;
  // December 25, 2026 is a Friday. Winter, Fridays and Christmas all apply, and the
  // holiday-enabled entry still installs XMAS.
  RunResult christmas = Ctl({"preview", "2026-12-25"});
  EXPECT_NE(christmas.out.find("Holidays today: Winter (WINTER; Range: every day from 11/15 to 02/01), Fridays (FRIDAYS; "
                               "Weekly: every Friday), Christmas (XMAS)\n"),
            std::string::npos)
      << christmas.out;
  EXPECT_NE(christmas.out.find("(Christmas): installs XMAS\n"), std::string::npos) << christmas.out;
}

TEST_F(SeasonBoard, ShowNamesTheKindsAndSaysTheirRules) {
  RunResult result = Ctl({"show", "holidays"});
  EXPECT_EQ(result.exit_code, 0);
  // The file size is 5 records of 64 bytes each. For Range, HData1 to HData4 are the first month
  // and day and the last month and day. For Weekly, they are a month (0 means every month) and a
  // weekday.
  EXPECT_EQ(result.out,
            "DORVEX.DAT (320 bytes): 5 holidays, 5 on\n"
            "  #    Switch  Kind      Code      Name                            HData1-4          Lock  Rule\n"
            "  1    1 On    Range     WINTER    Winter                          11 15 2 1         0     every day from 11/15 to 02/01\n"
            "  2    1 On    Weekly    FRIDAYS   Fridays                         0 5 0 0           0     every Friday\n"
            "  3    1 On    Weekly    JULYSAT   July Saturdays                  7 6 0 0           0     every Saturday of July\n"
            "  4    1 On    Range     MONTH13   Month thirteen                  13 1 13 31        0     every day from 13/01 "
            "to 13/31 (impossible data: never falls)\n"
            "  5    1 On    Constant  XMAS      Christmas                       12 25 0 0         0     December 25\n");
}

TEST_F(SeasonBoard, CalendarListsEachSeasonAndWeeklyOnce) {
  RunResult text = Ctl({"calendar", "2027"});
  EXPECT_EQ(text.exit_code, 0) << text.err;
  // Holidays with a date or a rule come first. MONTH13 has no date that can fall, so it comes last
  // even though it is record 4.
  EXPECT_EQ(text.out,
            "Holidays of 2027 as a run resolves them (DORVEX.DAT)\n"
            "  11/15-02/01       WINTER    Winter                          record 1\n"
            "  every Fri         FRIDAYS   Fridays                         record 2\n"
            "  every Sat in Jul  JULYSAT   July Saturdays                  record 3\n"
            "  12/25 Sat         XMAS      Christmas                       record 5\n"
            "  no date           MONTH13   Month thirteen                  record 4\n");
  RunResult json = Ctl({"calendar", "2027", "--json"});
  EXPECT_EQ(json.exit_code, 0) << json.err;
  // The keys depend on the kind. A Range gives `first` and `last`, a Weekly gives `weekday` and
  // `month`, and a Constant gives the resolved `date` and its weekday.
  EXPECT_EQ(json.out,
            "{\"year\": 2027, \"holidays\": [\n"
            "  {\"record\": 1, \"name\": \"Winter\", \"code\": \"WINTER\", \"on\": true, \"date\": null, \"weekday\": null, "
            "\"first\": \"11-15\", \"last\": \"02-01\", \"every_friday_13th\": false},\n"
            "  {\"record\": 2, \"name\": \"Fridays\", \"code\": \"FRIDAYS\", \"on\": true, \"date\": null, \"weekday\": \"Friday\", "
            "\"month\": null, \"every_friday_13th\": false},\n"
            "  {\"record\": 3, \"name\": \"July Saturdays\", \"code\": \"JULYSAT\", \"on\": true, \"date\": null, "
            "\"weekday\": \"Saturday\", \"month\": 7, \"every_friday_13th\": false},\n"
            "  {\"record\": 5, \"name\": \"Christmas\", \"code\": \"XMAS\", \"on\": true, \"date\": \"2027-12-25\", "
            "\"weekday\": \"Saturday\", \"every_friday_13th\": false},\n"
            "  {\"record\": 4, \"name\": \"Month thirteen\", \"code\": \"MONTH13\", \"on\": true, \"date\": null, "
            "\"weekday\": null, \"first\": \"13-01\", \"last\": \"13-31\", \"every_friday_13th\": false}\n"
            "]}\n");
}

TEST_F(SeasonBoard, CheckReportsTheSeasonWithMonth13) {
  RunResult result = Ctl({"check", "--year", "2027"});
  EXPECT_EQ(result.exit_code, 1);
  // Each impossible month is its own problem, so the first and the last month of record 4 give 2
  // problems.
  EXPECT_EQ(result.out,
            "DORVEX.DAT record 4 (Month thirteen) HData1: first month 13 is impossible; the season never falls on a day "
            "(hint: write the month as 1 to 12)\n"
            "DORVEX.DAT record 4 (Month thirteen) HData3: last month 13 is impossible; the season never falls on a day "
            "(hint: write the month as 1 to 12)\n"
            "2 problems found.\n");
}

TEST_F(SeasonBoard, ExportExplainsTheRuleDataAndImportGivesTheBytesBack) {
  RunResult exported = Ctl({"export", "board.toml"});
  ASSERT_EQ(exported.exit_code, 0) << exported.err;
  std::string document = ReadText(dir_ / "board.toml");
  size_t holidays = document.find("# DORVEX.DAT record 1:");
  ASSERT_NE(holidays, std::string::npos) << document;
  // The slice ends where record 4's heading begins, so it holds exactly records 1 to 3.
  size_t christmas = document.find("# DORVEX.DAT record 4:");
  EXPECT_EQ(document.substr(holidays, christmas - holidays),
            "# DORVEX.DAT record 1: Winter, On, Range: every day from 11/15 to 02/01\n"
            "[[holiday]]\n"
            "HolidayName = 'Winter'\n"
            "HolidayCode = 'WINTER'\n"
            "AuthorLock = 0\n"
            "OnOffSwitch = 1  # On\n"
            "HolidayType = 4  # Range\n"
            "HData1 = 11  # first month, 1 to 12: November\n"
            "HData2 = 15  # first day\n"
            "HData3 = 2  # last month, 1 to 12: February\n"
            "HData4 = 1  # last day\n"
            "\n"
            "# DORVEX.DAT record 2: Fridays, On, Weekly: every Friday\n"
            "[[holiday]]\n"
            "HolidayName = 'Fridays'\n"
            "HolidayCode = 'FRIDAYS'\n"
            "AuthorLock = 0\n"
            "OnOffSwitch = 1  # On\n"
            "HolidayType = 5  # Weekly\n"
            "HData1 = 0  # month, 1 to 12, or 0 for every month: every month\n"
            "HData2 = 5  # weekday, 0 = Sunday to 6 = Saturday: Friday\n"
            "HData3 = 0  # not read\n"
            "HData4 = 0  # not read\n"
            "\n"
            "# DORVEX.DAT record 3: July Saturdays, On, Weekly: every Saturday of July\n"
            "[[holiday]]\n"
            "HolidayName = 'July Saturdays'\n"
            "HolidayCode = 'JULYSAT'\n"
            "AuthorLock = 0\n"
            "OnOffSwitch = 1  # On\n"
            "HolidayType = 5  # Weekly\n"
            "HData1 = 7  # month, 1 to 12, or 0 for every month: July\n"
            "HData2 = 6  # weekday, 0 = Sunday to 6 = Saturday: Saturday\n"
            "HData3 = 0  # not read\n"
            "HData4 = 0  # not read\n"
            "\n");
  std::vector<uint8_t> before = ReadBytes(dir_ / "DORVEX.DAT");
  // Importing the exported text as it is must leave the bytes alone. The exit code is still 3,
  // because record 4's impossible season is reported.
  RunResult unchanged = Ctl({"import", "board.toml"});
  // Record 4's impossible season is listed, and the file is kept as it is.
  EXPECT_EQ(unchanged.exit_code, 3) << unchanged.err;
  EXPECT_NE(unchanged.err.find("[[holiday]] 4 HData1: first month 13 is impossible"), std::string::npos);
  EXPECT_NE(unchanged.out.find("DORVEX.DAT: unchanged\n"), std::string::npos) << unchanged.out;

  // An edited season is written back as its record: July to August, last day 31 in HData4.
  size_t winter = document.find("HData1 = 11");
  // This replaces the 11 characters "HData1 = 11" with "HData1 = 7" and leaves the trailing note
  // that still says November. Only the value is read back.
  document.replace(winter, 11, "HData1 = 7");
  WriteText(dir_ / "board.toml", document);
  RunResult edited = Ctl({"import", "board.toml"});
  // Exit code 3 again comes from record 4. The edit to record 1 is still written, and it is the
  // only byte that changes in the file.
  EXPECT_EQ(edited.exit_code, 3) << edited.err;
  std::vector<uint8_t> after = ReadBytes(dir_ / "DORVEX.DAT");
  before[47] = 7;  // HData1 of record 1, little-endian
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace dorvex::testing
