#include "calendar/moveable_feasts.h"

#include <chrono>

namespace dorvex {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

bool InRange(uint16_t year) { return year >= FeastYearFirst && year <= FeastYearLast; }

MonthDay ToMonthDay(sys_days day) {
  std::chrono::year_month_day ymd{day};
  return MonthDay{static_cast<uint8_t>(static_cast<unsigned>(ymd.month())),
                  static_cast<uint8_t>(static_cast<unsigned>(ymd.day()))};
}

sys_days EasterDay(uint16_t year) {
  int y = year;
  int a = y % 19;
  int b = y / 100;
  int c = y % 100;
  int d = b / 4;
  int e = b % 4;
  int f = (b + 8) / 25;
  int g = (b - f + 1) / 3;
  int h = (19 * a + b - d - g + 15) % 30;
  int i = c / 4;
  int k = c % 4;
  int l = (32 + 2 * e + 2 * i - h - k) % 7;
  int m = (a + 11 * h + 22 * l) / 451;
  int month = (h + l - 7 * m + 114) / 31;
  int day = (h + l - 7 * m + 114) % 31 + 1;
  return sys_days{std::chrono::year{y} / month / day};
}

bool HebrewLeapYear(int64_t year) { return (7 * year + 1) % 19 < 7; }

// Days from the Hebrew epoch to 1 Tishrei of `year`: the molad of Tishrei, moved on by the
// four postponements (molad zaken, GaTaRaD, BeTUTaKPaT, and lo ADU Rosh).
int64_t HebrewElapsedDays(int64_t year) {
  int64_t months = 235 * ((year - 1) / 19) + 12 * ((year - 1) % 19) + (7 * ((year - 1) % 19) + 1) / 19;
  int64_t parts_elapsed = 204 + 793 * (months % 1080);
  int64_t hours_elapsed = 5 + 12 * months + 793 * (months / 1080) + parts_elapsed / 1080;
  int64_t day = 1 + 29 * months + hours_elapsed / 24;
  int64_t parts = 1080 * (hours_elapsed % 24) + parts_elapsed % 1080;
  if (parts >= 19440 || (day % 7 == 2 && parts >= 9924 && !HebrewLeapYear(year)) ||
      (day % 7 == 1 && parts >= 16789 && HebrewLeapYear(year - 1))) {
    ++day;
  }
  if (day % 7 == 0 || day % 7 == 3 || day % 7 == 5) ++day;
  return day;
}

// 1 Tishrei of the Hebrew year that begins in the autumn of the Gregorian `year`.
sys_days TishreiFirst(uint16_t year) {
  int64_t hebrew_year = year + 3761;
  // Day 1 of the fixed day count is 1 January of the year 1; the Unix epoch is its 719163rd.
  int64_t fixed = HebrewElapsedDays(hebrew_year) - 1373428;
  return sys_days{days{fixed - 719163}};
}

// 25 Kislev of the Hebrew year that begins in the autumn of the Gregorian `year`.
sys_days KislevTwentyFifth(uint16_t year) {
  int64_t hebrew_year = year + 3761;
  // Heshvan has 30 days in a "complete" year, one of 355 or 385 days.
  int64_t year_length = HebrewElapsedDays(hebrew_year + 1) - HebrewElapsedDays(hebrew_year);
  int heshvan = year_length % 10 == 5 ? 30 : 29;
  return TishreiFirst(year) + days{30 + heshvan + 24};
}

// The first day of Hanukkah within `year`. As the Hebrew calendar drifts against the
// Gregorian one, from the 31st century on it can fall in the January after, so that a year
// holds the one of the year before, two (the later one is taken) or none at all (0/0).
MonthDay Hanukkah(uint16_t year) {
  sys_days own = KislevTwentyFifth(year);
  if (std::chrono::year_month_day{own}.year() == std::chrono::year{year}) return ToMonthDay(own);
  sys_days previous = KislevTwentyFifth(static_cast<uint16_t>(year - 1));
  if (std::chrono::year_month_day{previous}.year() == std::chrono::year{year}) return ToMonthDay(previous);
  return MonthDay{};
}

}  // namespace

MonthDay EasterSunday(uint16_t year) { return InRange(year) ? ToMonthDay(EasterDay(year)) : MonthDay{}; }

MonthDay RoshHashanah(uint16_t year) { return InRange(year) ? ToMonthDay(TishreiFirst(year)) : MonthDay{}; }

std::array<MonthDay, MoveableFeastCount> MoveableFeasts(uint16_t year) {
  std::array<MonthDay, MoveableFeastCount> feasts{};
  if (!InRange(year)) return feasts;
  sys_days easter = EasterDay(year);
  sys_days tishrei = TishreiFirst(year);
  feasts[0] = ToMonthDay(easter - days{47});
  feasts[1] = ToMonthDay(easter - days{46});
  feasts[2] = ToMonthDay(easter - days{7});
  // Nisan to Elul always count 177 days, so 15 Nisan lies 163 days before the next 1 Tishrei.
  feasts[3] = ToMonthDay(tishrei - days{163});
  feasts[4] = ToMonthDay(easter - days{3});
  feasts[5] = ToMonthDay(easter - days{2});
  feasts[6] = ToMonthDay(easter);
  feasts[7] = ToMonthDay(easter + days{35});
  feasts[8] = ToMonthDay(easter + days{39});
  feasts[9] = ToMonthDay(easter + days{49});
  feasts[10] = ToMonthDay(easter + days{56});
  feasts[11] = ToMonthDay(tishrei);
  feasts[12] = ToMonthDay(tishrei + days{9});
  feasts[13] = Hanukkah(year);
  return feasts;
}

}  // namespace dorvex
