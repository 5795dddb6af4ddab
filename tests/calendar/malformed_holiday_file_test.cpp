#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calendar/holiday_rules.h"
#include "calendar/holiday_table.h"
#include "calendar/recurring_holidays.h"
#include "calendar/todays_holidays.h"

namespace dorvex {
namespace {

// Garbage of many lengths, partly steered towards the known kinds and codes so that every
// rule sees wild rule data. Run under the sanitizer build, any read outside a table fails.
std::vector<uint8_t> Garbage(std::mt19937& random, size_t length) {
  std::vector<uint8_t> bytes(length);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  for (size_t record = 0; record + 64 <= length; record += 64) {
    uint8_t* r = &bytes[record];
    if (random() % 3 != 0) r[46] = static_cast<uint8_t>(random() % 6);  // HolidayType
    switch (random() % 5) {
      case 0: std::copy_n("\x06" "dv3074", 7, r + 31); break;
      case 1: std::copy_n("\x08" "DV3225ZZ", 9, r + 31); break;
      default: break;
    }
    if (random() % 2 == 0) r[47] = static_cast<uint8_t>(random() % 14), r[48] = 0;  // a month near 1..12
    if (random() % 2 == 0) r[45] = 1;                                               // switched on
  }
  return bytes;
}

TEST(MalformedHolidayFile, NoByteSequenceLeadsOutsideATable) {
  const uint16_t years[] = {0, 1, 1582, 1583, 1992, 1993, 1995, 1997, 2000, 2001, 2026, 9999, 10000, 32767, 65535};
  const TodayDate days[] = {{1995, 10, 13, 5}, {1996, 2, 29, 4}, {2026, 4, 5, 0}, {0, 0, 0, 0}, {65535, 65535, 65535, 65535}};
  for (unsigned seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    size_t length = random() % (72 * 64);
    if (seed == 40) length = 710 * 64 + 13;
    std::vector<uint8_t> bytes = Garbage(random, length);
    for (uint16_t year : years) {
      std::vector<HolidayStuff> table = DecodeHolidayFile(bytes);
      ASSERT_EQ(table.size(), std::min<size_t>(length / 64, 700));
      ComputeHolidayDates(table, year);
      // Seasons and weekly records keep their rule data; every other record holds a month.
      for (const HolidayStuff& h : table) {
        if (IsRecurringKind(h.HolidayType)) continue;
        ASSERT_LE(h.HData1, 12) << "seed " << seed << " year " << year;
      }
      for (TodayDate today : days) {
        today.DYear = year;
        TodaysList todays;
        int16_t count = -5;
        SelectTodays(table, today, todays, count);
        ASSERT_GE(count, 0);
        ASSERT_LE(count, TodaysMax);
      }
    }
  }
}

}  // namespace
}  // namespace dorvex
