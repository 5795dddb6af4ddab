/*
 * Checks GetDOW, IsLeapYear, AddDate and MinusDate against hand-picked cases and then, day by day,
 * against std::chrono's Gregorian calendar. Date and FromChrono build DateTime values with zero
 * time fields, so results compare whole with EXPECT_EQ. Separate cases pin down what happens to
 * months outside 1..12 and to days far past a month's end.
 */
#include "calendar/date_math.h"

#include <gtest/gtest.h>

#include <chrono>

namespace dorvex {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

DateTime Date(int y, int m, int d) {
  return DateTime{static_cast<uint16_t>(y), static_cast<uint16_t>(m), static_cast<uint16_t>(d), 0, 0, 0};
}

// Turns a chrono day into the DateTime the library uses. The month and day go through unsigned
// first, because chrono's month and day types convert only to unsigned.
DateTime FromChrono(sys_days day) {
  year_month_day ymd{day};
  return Date(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
              static_cast<int>(static_cast<unsigned>(ymd.day())));
}

TEST(DateMath, ListedExamples) {
  EXPECT_EQ(GetDOW(Date(1993, 1, 1)), 5);
  EXPECT_EQ(GetDOW(Date(2000, 2, 29)), 2);
  EXPECT_EQ(GetDOW(Date(1995, 4, 30)), 0);
  // 4000 and 8000 are expected to be common years, so IsLeapYear parts from std::chrono, which
  // counts them as leap years.
  for (int y : {1996, 2000}) EXPECT_TRUE(IsLeapYear(static_cast<uint16_t>(y))) << y;
  for (int y : {1900, 1995, 2100, 4000, 8000}) EXPECT_FALSE(IsLeapYear(static_cast<uint16_t>(y))) << y;

  struct Case {
    DateTime from;
    int days;
    DateTime added;
  };
  // An overlong day is carried forward by the add: 02/30/1995 plus 0 days becomes 03/02, because
  // February 1995 has 28 days (30 − 28 = 2).
  const Case adds[] = {{Date(1996, 2, 28), 1, Date(1996, 2, 29)},
                       {Date(1995, 2, 28), 1, Date(1995, 3, 1)},
                       {Date(1995, 12, 31), 1, Date(1996, 1, 1)},
                       {Date(1995, 12, 20), 128, Date(1996, 4, 26)},
                       {Date(1995, 2, 30), 0, Date(1995, 3, 2)},
                       {Date(4000, 2, 28), 1, Date(4000, 3, 1)}};
  for (const Case& c : adds) {
    DateTime d = c.from;
    AddDate(d, static_cast<uint16_t>(c.days));
    EXPECT_EQ(d, c.added) << c.from.Year << "-" << c.from.Month << "-" << c.from.Day << " + " << c.days;
  }
  // 02/30/1995 minus one day comes back as 02/29 even in a common year, so MinusDate does not
  // carry an overlong day into March first.
  const Case minus[] = {{Date(1996, 3, 1), 1, Date(1996, 2, 29)},
                        {Date(1995, 3, 1), 1, Date(1995, 2, 28)},
                        {Date(1996, 1, 1), 1, Date(1995, 12, 31)},
                        {Date(1995, 7, 14), 0, Date(1995, 7, 14)},
                        {Date(1995, 2, 30), 1, Date(1995, 2, 29)}};
  for (const Case& c : minus) {
    DateTime d = c.from;
    MinusDate(d, static_cast<uint16_t>(c.days));
    EXPECT_EQ(d, c.added) << c.from.Year << "-" << c.from.Month << "-" << c.from.Day << " - " << c.days;
  }
}

TEST(DateMath, TimeFieldsComeBackUnchanged) {
  DateTime d{1995, 12, 20, 23, 59, 58};
  AddDate(d, 128);
  EXPECT_EQ(d, (DateTime{1996, 4, 26, 23, 59, 58}));
  MinusDate(d, 128);
  EXPECT_EQ(d, (DateTime{1995, 12, 20, 23, 59, 58}));
}

TEST(DateMath, MonthOutsideTheTableLeavesTheDateAlone) {
  for (int month : {0, 13, 255, 65535}) {
    DateTime d = Date(1995, month, 10);
    AddDate(d, 100);
    EXPECT_EQ(d, Date(1995, month, 10)) << month;
    MinusDate(d, 100);
    EXPECT_EQ(d, Date(1995, month, 10)) << month;
    GetDOW(d);  // any month value is accepted
  }
}

TEST(DateMath, DayOfTheMonthFarBeyondItsLengthIsCarriedForward) {
  DateTime d = Date(1995, 1, 65535);
  AddDate(d, 127);  // the 16-bit day wraps to 126, then walks through January to April
  EXPECT_EQ(d, Date(1995, 5, 6));
}

// Every day from 1583 to 3999 against the standard library's proleptic Gregorian calendar
// (the 4000-year rule first differs in 4000).
TEST(DateMath, AgreesWithStdChronoFrom1583To3999) {
  const sys_days first = sys_days{std::chrono::year{1583} / 1 / 1};
  const sys_days last = sys_days{std::chrono::year{3999} / 12 / 31};
  int failures = 0;
  unsigned step = 0;
  // Stopping after ten failures keeps a systematic error from flooding the output. step feeds the
  // sampled day count.
  for (sys_days day = first; day <= last && failures < 10; day += days{1}, ++step) {
    DateTime date = FromChrono(day);
    unsigned expected_dow = std::chrono::weekday{day}.c_encoding();
    if (GetDOW(date) != expected_dow) {
      ++failures;
      ADD_FAILURE() << "GetDOW " << date.Year << "-" << date.Month << "-" << date.Day;
    }
    if (IsLeapYear(date.Year) != std::chrono::year{date.Year}.is_leap()) {
      ++failures;
      ADD_FAILURE() << "IsLeapYear " << date.Year;
    }
    // Day counts sampled over 1..128, a different one each day.
    uint16_t count = static_cast<uint16_t>((step * 37) % 128 + 1);
    // Worked counts: step 0 gives 1, step 1 gives 38, step 4 gives 149 % 128 + 1 = 22. A
    // comparison is made only when the reference date stays within first..last, where both
    // calendars are meant to agree.
    sys_days later = day + days{count};
    sys_days earlier = day - days{count};
    DateTime added = date;
    AddDate(added, count);
    if (later <= last && added != FromChrono(later)) {
      ++failures;
      ADD_FAILURE() << "AddDate " << date.Year << "-" << date.Month << "-" << date.Day << " + " << count;
    }
    DateTime taken = date;
    MinusDate(taken, count);
    if (earlier >= first && taken != FromChrono(earlier)) {
      ++failures;
      ADD_FAILURE() << "MinusDate " << date.Year << "-" << date.Month << "-" << date.Day << " - " << count;
    }
  }
}

}  // namespace
}  // namespace dorvex
