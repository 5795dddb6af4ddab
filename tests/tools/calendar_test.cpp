/*
 * Runs the ctl tool's calendar command on a board written to a scratch directory and compares its
 * whole output. The listing holds the holidays of the given year, sorted by date and then by
 * record, with records that have no date at the end, either as text or as JSON. Exit code 2 comes
 * from a directory without the holiday file, and from the bad years tried there.
 */
#include <gtest/gtest.h>

#include "ctl_test_support.h"

namespace dorvex::testing {
namespace {

using H = BoardFixture;

/// The holiday rules' worked examples for 1995, one record each.
std::vector<HolidayStuff> RuleExamples() {
  // Argument order is name, code, kind, four data values and an optional on switch; for Constant
  // records the fourth value is a shift in days, so Christmas plus 7 moves December 25 into the
  // next year and shows up in the 1995 listing as 01/01.
  return {
      H::Holiday("Christmas", "C1225", kHolidayConstant, 12, 25, 0, 0),
      H::Holiday("Christmas plus 7", "C1225P7", kHolidayConstant, 12, 25, 0, 7),
      H::Holiday("March 1 minus 1", "C0301M1", kHolidayConstant, 3, 1, 0, -1),
      H::Holiday("Thanksgiving", "V1144", kHolidayVariable, 11, 4, 4, 0),
      H::Holiday("Day after Thanksgiving", "V1144P1", kHolidayVariable, 11, 4, 4, 1),
      H::Holiday("Memorial Day", "V0515", kHolidayVariable, 5, 1, 5, 0),
      H::Holiday("Labor Day", "V0911", kHolidayVariable, 9, 1, 1, 0),
      H::Holiday("Independence Day", "V0740", kHolidayVariable, 7, 4, 0, 0),
      H::Holiday("Internal one", "INT1", kHolidayInternal, 0, 0, 0, 0),
      H::Holiday("Internal two", "INT2", kHolidayInternal, 0, 0, 0, 0, 0),  // off, still takes its date
      H::Holiday("Internal three", "INT3", kHolidayInternal, 0, 0, 0, 0),
      H::Holiday("Friday the 13th", "dv3074", kHolidayInternal, 0, 0, 0, 0),
      H::Holiday("April Wednesday", "DV3225", kHolidayInternal, 0, 0, 0, 0),
      H::Holiday("Default", "DEF", kHolidayDefault, 12, 25, 0, 0),
      H::Holiday("Kind four", "K4", 4, 12, 25, 0, 0),
  };
}

// Thanksgiving is weekday 4, week 4 of November, giving 11/23; Memorial Day is week 5 of May,
// whose fifth Monday is 05/29. The Friday the 13th record appears on both such days of 1995, and
// the Internal records take their dates in record order, the switched-off one included.
TEST(Calendar, ListsTheRuleExamplesOnTheirDaysOf1995) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  board.holidays = RuleExamples();
  board.Write(dir);
  RunResult result = RunCtl({"calendar", "1995"}, dir.path());
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out,
            "Holidays of 1995 as a run resolves them (DORVEX.DAT)\n"
            "  01/01 Sun  C1225P7   Christmas plus 7                record 2\n"
            "  01/13 Fri  dv3074    Friday the 13th                 record 12\n"
            "  02/28 Tue  C0301M1   March 1 minus 1                 record 3\n"
            "  02/28 Tue  INT1      Internal one                    record 9\n"
            "  03/01 Wed  INT2      Internal two                    record 10  (off)\n"
            "  04/09 Sun  INT3      Internal three                  record 11\n"
            "  04/26 Wed  DV3225    April Wednesday                 record 13\n"
            "  05/29 Mon  V0515     Memorial Day                    record 6\n"
            "  07/04 Tue  V0740     Independence Day                record 8\n"
            "  09/04 Mon  V0911     Labor Day                       record 7\n"
            "  10/13 Fri  dv3074    Friday the 13th                 record 12  (every Friday the 13th)\n"
            "  11/23 Thu  V1144     Thanksgiving                    record 4\n"
            "  11/24 Fri  V1144P1   Day after Thanksgiving          record 5\n"
            "  12/25 Mon  C1225     Christmas                       record 1\n"
            "  no date    DEF       Default                         record 14\n"
            "  no date    K4        Kind four                       record 15\n");
}

TEST(Calendar, LeapYearAndJson) {
  ScratchDir dir;
  BoardFixture board = BoardFixture::Good();
  // March 1 minus 1 falls on February 29 in the leap year 1996; the JSON escapes the quote in the
  // code and gives the switched-off record "on": false.
  board.holidays = {H::Holiday("March 1 minus 1", "C0301M1", kHolidayConstant, 3, 1, 0, -1),
                    H::Holiday("Internal one", "IN\"T", kHolidayInternal, 0, 0, 0, 0, 0)};
  board.Write(dir);
  RunResult result = RunCtl({"calendar", "1996", "--json"}, dir.path());
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out,
            "{\"year\": 1996, \"holidays\": [\n"
            "  {\"record\": 2, \"name\": \"Internal one\", \"code\": \"IN\\\"T\", \"on\": false, \"date\": \"1996-02-20\", "
            "\"weekday\": \"Tuesday\", \"every_friday_13th\": false},\n"
            "  {\"record\": 1, \"name\": \"March 1 minus 1\", \"code\": \"C0301M1\", \"on\": true, \"date\": \"1996-02-29\", "
            "\"weekday\": \"Thursday\", \"every_friday_13th\": false}\n"
            "]}\n");
}

TEST(Calendar, WithoutHolidayFileOrWithABadYearItSaysWhatToDo) {
  ScratchDir dir;
  RunResult missing = RunCtl({"calendar", "1995"}, dir.path());
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.err.find("no DORVEX.DAT here"), std::string::npos);
  // A year with letters in it and the year 1200 both end with exit code 2.
  EXPECT_EQ(RunCtl({"calendar", "95x"}, dir.path()).exit_code, 2);
  EXPECT_EQ(RunCtl({"calendar", "1200"}, dir.path()).exit_code, 2);
}

}  // namespace
}  // namespace dorvex::testing
