/*
 * Picks today's screen for each swap entry and saves the moved positions. ChooseScreens walks
 * entries 1 to SwapMax into TypeOfDay. Holiday-enabled entries use up Todays from its last used
 * slot downward through HolidayCount. Every other active entry moves its LastDone on through
 * NextPosition, over the count CountNames gives. FileSwapper runs the choice and then saves, so
 * the new LastDone values reach the file only through it.
 */
#include "rotation/file_swapper.h"

#include "settings/swap_file.h"

namespace dorvex {

namespace {

// The non-empty names, wherever they stand in SwapList; NextPosition only gives positions 1 to
// this count.
int CountNames(const SwapEntry& entry) {
  int n = 0;
  for (const Str<8>& name : entry.SwapList) {
    if (!name.IsEmpty()) ++n;
  }
  return n;
}

int NextPosition(const SwapEntry& entry, int n, RandomSource& random) {
  if (entry.SequenceType == 0) {
    // Draws again while the draw equals LastDone, unless n is 1 and there is nothing else to pick.
    int p = random.Next(n) + 1;
    while (p == entry.LastDone && n > 1) p = random.Next(n) + 1;
    return p;
  }
  // In sequence, e.g. n = 3: LastDone 3 gives 4, which wraps to 1; LastDone 0 gives 1.
  int p = entry.LastDone + 1;
  return p > n ? 1 : p;
}

}  // namespace

void ChooseScreens(SwapStuff& swap, const TodaysList& todays, int16_t& HolidayCount, RandomSource& random,
                   TypeOfDayList& TypeOfDay) {
  // Clears every slot first, so inactive entries and holiday-less leftovers from an earlier call
  // stay all zero.
  TypeOfDay.fill(HolidayStuff{});
  // Todays holds at most TodaysMax holidays; a larger count has nothing behind it.
  if (HolidayCount > TodaysMax) HolidayCount = TodaysMax;
  for (int i = 1; i <= SwapMax; ++i) {
    SwapEntry& entry = swap.Entry(i);
    HolidayStuff& choice = TypeOfDay[static_cast<size_t>(i - 1)];
    if (entry.OnOffSwitch != 1) continue;
    // With HolidayCount 2, the first such entry takes Todays[1] and the next Todays[0]; later ones
    // rotate normally.
    if (entry.HolidayFlag == 1 && HolidayCount > 0) {
      const HolidayStuff& holiday = todays[static_cast<size_t>(HolidayCount - 1)];
      choice.HolidayName.Assign(holiday.HolidayName.Text());
      choice.HolidayCode.Assign(holiday.HolidayCode.Text());
      --HolidayCount;
      continue;
    }
    int n = CountNames(entry);
    int p = NextPosition(entry, n, random);
    // Kept in the entry, so the next run's choice builds on this one.
    entry.LastDone = static_cast<uint8_t>(p);
    choice.HolidayName.Assign(entry.SequenceType == 0 ? "Random Swap" : "Sequential Swap");
    choice.HolidayCode.Assign(entry.Name(p).Text());
  }
}

void FileSwapper(FileSystem& files, SwapStuff& swap, const TodaysList& todays, int16_t& HolidayCount,
                 RandomSource& random, TypeOfDayList& TypeOfDay) {
  ChooseScreens(swap, todays, HolidayCount, random, TypeOfDay);
  SaveSwapData(files, swap);
}

}  // namespace dorvex
