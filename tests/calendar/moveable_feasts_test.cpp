/*
 * Checks MoveableFeasts, EasterSunday and RoshHashanah against the ncal and hebcal programs for
 * every year 1900..2199, then checks the range edges directly. The Easter-based feasts are built
 * by shifting ncal's Easter with std::chrono day arithmetic, while Passover, Rosh Hashanah, Yom
 * Kippur and Hanukkah come from hebcal. Both programs run through /bin/sh with LC_ALL=C, so their
 * output keeps the layout the parsers read by fixed column.
 */
#include "calendar/moveable_feasts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>
#include <string>

#include "fakes/run_binary.h"
#include "platform/files/drives.h"

namespace dorvex {
namespace {

using testing::RunProgram;
using testing::RunResult;

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2199;

// Gregorian day arithmetic of the standard library, for the feasts that hang on Easter.
MonthDay Shift(int year, MonthDay day, int by) {
  using namespace std::chrono;
  // Adds `by` days to the date and reads back only month and day. For example, Easter 2026 (4/5)
  // shifted by −47 gives 2/17.
  year_month_day moved{sys_days{std::chrono::year{year} / day.Month / day.Day} + days{by}};
  return MonthDay{static_cast<uint8_t>(static_cast<unsigned>(moved.month())),
                  static_cast<uint8_t>(static_cast<unsigned>(moved.day()))};
}

std::string Show(MonthDay d) { return std::to_string(d.Month) + "/" + std::to_string(d.Day); }

RunResult Shell(const std::string& script) {
  return RunProgram("/bin/sh", {"-c", "export LC_ALL=C; " + script}, {});
}

// Easter of every year, from Debian's ncal (one year per line, MM/DD/YY).
std::map<int, MonthDay> NcalEaster() {
  // `|| exit 1` turns any ncal failure into the shell's exit code. Lines are assigned to
  // consecutive years from kFirstYear, so one missing line would shift every later year.
  RunResult r = Shell("for y in $(seq " + std::to_string(kFirstYear) + " " + std::to_string(kLastYear) +
                      "); do ncal -e $y || exit 1; done");
  EXPECT_EQ(r.exit_code, 0) << "ncal (Debian package ncal) must be installed: " << r.err;
  std::map<int, MonthDay> easter;
  std::istringstream lines(r.out);
  std::string line;
  int year = kFirstYear;
  while (std::getline(lines, line)) {
    // Month is read from columns 0–1 and day from columns 3–4, as in MM/DD/YY. Lines too short to
    // hold both are skipped.
    if (line.size() < 5) continue;
    easter[year++] = MonthDay{static_cast<uint8_t>(std::stoi(line.substr(0, 2))),
                              static_cast<uint8_t>(std::stoi(line.substr(3, 2)))};
  }
  return easter;
}

// The Jewish feasts by Gregorian year, from Debian's hebcal in one call over the whole range.
struct HebrewFeasts {
  MonthDay passover, rosh_hashanah, yom_kippur, hanukkah;
};

std::map<int, HebrewFeasts> Hebcal() {
  // One call covers the whole span: 2199 − 1900 + 1 = 300 years starting at 1900.
  RunResult r = Shell("hebcal -g -x --years " + std::to_string(kLastYear - kFirstYear + 1) + " " +
                      std::to_string(kFirstYear));
  EXPECT_EQ(r.exit_code, 0) << "hebcal (Debian package hebcal) must be installed: " << r.err;
  std::map<int, HebrewFeasts> feasts;
  std::istringstream lines(r.out);
  std::string line;
  while (std::getline(lines, line)) {
    // "1900-09-24 Rosh Hashana 5661"
    if (line.size() < 12 || line[4] != '-') continue;
    // Fixed columns give the year at 0–3, the month at 5–6, the day at 8–9 and the event name from
    // 11.
    int year = std::stoi(line.substr(0, 4));
    MonthDay day{static_cast<uint8_t>(std::stoi(line.substr(5, 2))), static_cast<uint8_t>(std::stoi(line.substr(8, 2)))};
    std::string event = line.substr(11);
    if (event == "Pesach I") feasts[year].passover = day;
    // Only an event with a digit right after "Rosh Hashana " is taken, as in the sample line with
    // its year number.
    if (event.rfind("Rosh Hashana ", 0) == 0 && event.size() > 13 && std::isdigit(static_cast<unsigned char>(event[13])))
      feasts[year].rosh_hashanah = day;
    if (event == "Yom Kippur") feasts[year].yom_kippur = day;
    // If a year has more than one such line, the later one overwrites the map entry.
    if (event == "Chanukah: 2 Candles") feasts[year].hanukkah = day;
  }
  return feasts;
}

TEST(MoveableFeasts, AgreeWithNcalAndHebcalFrom1900To2199) {
  // A root path of "/" that counts as absolute is taken as the sign of a Unix host.
  if (!IsAbsoluteHostDir("/")) GTEST_SKIP() << "ncal and hebcal are Linux programs";
  std::map<int, MonthDay> easter = NcalEaster();
  std::map<int, HebrewFeasts> hebrew = Hebcal();
  ASSERT_EQ(easter.size(), static_cast<size_t>(kLastYear - kFirstYear + 1));
  ASSERT_EQ(hebrew.size(), static_cast<size_t>(kLastYear - kFirstYear + 1));
  // Slots 3 and 6 are not shifts: slot 3 is Passover from hebcal and slot 6 is Easter itself.
  const int offsets[] = {-47, -46, -7, 0, -3, -2, 0, 35, 39, 49, 56};
  int failures = 0;
  for (int year = kFirstYear; year <= kLastYear && failures < 10; ++year) {
    std::array<MonthDay, MoveableFeastCount> got = MoveableFeasts(static_cast<uint16_t>(year));
    const MonthDay e = easter[year];
    const HebrewFeasts& h = hebrew[year];
    std::array<MonthDay, MoveableFeastCount> want = {
        Shift(year, e, offsets[0]), Shift(year, e, offsets[1]), Shift(year, e, offsets[2]), h.passover,
        Shift(year, e, offsets[4]), Shift(year, e, offsets[5]), e,
        Shift(year, e, offsets[7]), Shift(year, e, offsets[8]), Shift(year, e, offsets[9]),
        Shift(year, e, offsets[10]), h.rosh_hashanah, h.yom_kippur, h.hanukkah};
    for (int k = 0; k < MoveableFeastCount; ++k) {
      // A month of 0 in the reference means hebcal gave no entry that year, which also counts as a
      // failure.
      if (want[k].Month == 0 || got[k] != want[k]) {
        ++failures;
        ADD_FAILURE() << year << " " << MoveableFeastNames[k] << ": got " << Show(got[k]) << ", reference "
                      << Show(want[k]);
      }
    }
    EXPECT_EQ(EasterSunday(static_cast<uint16_t>(year)), e) << year;
    EXPECT_EQ(RoshHashanah(static_cast<uint16_t>(year)), h.rosh_hashanah) << year;
  }
}

TEST(MoveableFeasts, YearsOfTheRangeEdgesAndBeyond) {
  // Easter 1583 and 9999 and Rosh Hashanah 2046 (5807), which ICU 72 puts a day late.
  EXPECT_EQ(EasterSunday(1583), (MonthDay{4, 10}));
  EXPECT_EQ(EasterSunday(9999), (MonthDay{3, 28}));
  EXPECT_EQ(RoshHashanah(2046), (MonthDay{10, 1}));
  for (uint16_t year : {0, 1, 1582, 10000, 65535}) {
    // Outside the supported years, every slot is a value-initialized, all-zero MonthDay.
    EXPECT_EQ(MoveableFeasts(year), (std::array<MonthDay, MoveableFeastCount>{})) << year;
  }
  // Hanukkah drifts over New Year (hebcal: 1 January 3032, 19 December 3032, 7 January 9999,
  // and none in 3031).
  EXPECT_EQ(MoveableFeasts(3031)[13], (MonthDay{}));
  EXPECT_EQ(MoveableFeasts(3032)[13], (MonthDay{12, 19}));
  EXPECT_EQ(MoveableFeasts(9999)[13], (MonthDay{1, 7}));
  // Every year of the range gives real days of that year (Hanukkah aside, as above).
  for (int year = FeastYearFirst; year <= FeastYearLast; ++year) {
    std::array<MonthDay, MoveableFeastCount> f = MoveableFeasts(static_cast<uint16_t>(year));
    for (int k = 0; k < MoveableFeastCount; ++k) {
      // Slot 13 (Hanukkah) may be empty, as in 3031.
      if (k == 13 && f[k] == MonthDay{}) continue;
      std::chrono::year_month_day ymd{std::chrono::year{year} / f[k].Month / f[k].Day};
      ASSERT_TRUE(ymd.ok()) << year << " " << MoveableFeastNames[k];
    }
  }
}

}  // namespace
}  // namespace dorvex
