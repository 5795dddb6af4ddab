// The three data files as a run meets them: DORVEX.INI, DORVEX.SWP and DORVEX.DAT are
// loaded, the holidays placed in the year and today's picked, and every target's screen
// chosen and the swap list saved, all on files held in memory.
//
// Input: year (2 bytes, little-endian), month and day (1 byte each, taken modulo the
// calendar), the random seed (8 bytes); then DORVEX.INI and DORVEX.SWP, each as a 2-byte
// length and that many bytes; the rest is DORVEX.DAT. Short files are read as far as they go.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "calendar/date_math.h"
#include "calendar/holiday_rules.h"
#include "calendar/holiday_table.h"
#include "calendar/todays_holidays.h"
#include "driver/initialize.h"
#include "driver/run_state.h"
#include "fakes/memory_file_system.h"
#include "rotation/file_swapper.h"
#include "settings/ini_file.h"
#include "settings/swap_file.h"

namespace dorvex::fuzzing {
namespace {

/// Reads the input front to back; past its end every byte is 0.
struct Input {
  const uint8_t* data;
  size_t size;
  size_t at = 0;

  uint64_t Number(int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint64_t{at < size ? data[at++] : uint8_t{0}} << (8 * i);
    return value;
  }
  std::vector<uint8_t> Bytes(size_t count) {
    count = std::min(count, size - at);
    std::vector<uint8_t> bytes(data + at, data + at + count);
    at += count;
    return bytes;
  }
};

void Require(bool condition) {
  if (!condition) std::abort();
}

/// The first `size` bytes of a file, zero beyond a short one: the record a run reads.
std::vector<uint8_t> Padded(const std::vector<uint8_t>& file, size_t size) {
  std::vector<uint8_t> bytes(size, 0);
  std::copy_n(file.begin(), std::min(size, file.size()), bytes.begin());
  return bytes;
}

TodayDate Today(Input& in) {
  static constexpr uint16_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  DateTime date{};
  date.Year = static_cast<uint16_t>(in.Number(2));
  date.Month = static_cast<uint16_t>(in.Number(1) % 12 + 1);
  uint16_t length = kDays[date.Month - 1] + (date.Month == 2 && IsLeapYear(date.Year) ? 1 : 0);
  date.Day = static_cast<uint16_t>(in.Number(1) % length + 1);
  return TodayDate{date.Year, date.Month, date.Day, GetDOW(date)};
}

}  // namespace
}  // namespace dorvex::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dorvex;
  using namespace dorvex::fuzzing;
  Input in{data, size};
  RunState run;
  run.today = Today(in);
  run.random = RandomSource(in.Number(8));
  std::vector<uint8_t> ini_file = in.Bytes(in.Number(2));
  std::vector<uint8_t> swap_file = in.Bytes(in.Number(2));
  std::vector<uint8_t> dat_file = in.Bytes(size);

  MemoryDos memory;
  memory.files.files[INIFileName] = ini_file;
  memory.files.files[SwapFileName] = swap_file;
  memory.files.files[HolidayFileName] = dat_file;

  // Every record comes back byte for byte, so a saved file keeps what it held.
  run.INIData = LoadINIData(memory.files);
  std::vector<uint8_t> ini_record = Padded(ini_file, kINISize);
  INIImage ini_image = EncodeINI(run.INIData);
  Require(std::equal(ini_image.begin(), ini_image.end(), ini_record.begin()));

  run.SwapData = std::make_unique<SwapStuff>();
  LoadSwapData(memory.files, *run.SwapData);
  std::vector<uint8_t> swap_record = Padded(swap_file, kSwapSize);
  SwapImage swap_image = EncodeSwap(*run.SwapData);
  Require(std::equal(swap_image.begin(), swap_image.end(), swap_record.begin()));
  CountTargets(run);

  // Main's order: today's holidays only when some target is active and some takes them.
  if (run.SwapCount > 0) {
    if (run.HolidayCount > 0) {
      std::vector<HolidayStuff> table;
      if (LoadHolidayArray(memory.dos, table)) {
        Require(table.size() == std::min<size_t>(dat_file.size() / kHolidaySize, HoliArrayLimit));
        for (size_t i = 0; i < table.size(); ++i) {
          HolidayImage image = EncodeHoliday(table[i]);
          Require(std::memcmp(image.data(), dat_file.data() + i * kHolidaySize, kHolidaySize) == 0);
        }
        ComputeHolidayDates(table, run.today.DYear);
        SelectTodays(table, run.today, run.Todays, run.HolidayCount);
        Require(run.HolidayCount >= 0 && run.HolidayCount <= TodaysMax);
      } else {
        run.HolidayCount = 0;  // the run ends here, with nothing changed
        return 0;
      }
    }
    FileSwapper(memory.files, *run.SwapData, run.Todays, run.HolidayCount, run.random, run.TypeOfDay);

    // The saved list differs from the loaded one in the positions chosen (LastDone) only,
    // is never shortened, and keeps every byte beyond the list.
    const std::vector<uint8_t>& saved = memory.files.files[SwapFileName];
    Require(saved.size() == std::max(swap_file.size(), kSwapSize));
    for (size_t i = 0; i < saved.size(); ++i) {
      bool last_done = i < kSwapSize && i % kSwapEntrySize == 63;
      uint8_t before = i < swap_file.size() ? swap_file[i] : 0;
      Require(last_done || saved[i] == before);
    }
    for (int i = 1; i <= SwapMax; ++i) {
      const SwapEntry& entry = run.SwapData->Entry(i);
      const HolidayStuff& choice = run.TypeOfDay[static_cast<size_t>(i - 1)];
      if (entry.OnOffSwitch != 1) Require(choice == HolidayStuff{});
      Require(entry.LastDone <= SwapListMax || entry.LastDone == swap_record[(i - 1) * kSwapEntrySize + 63]);
    }
  }
  return 0;
}
