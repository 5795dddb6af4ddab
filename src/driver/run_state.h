#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "calendar/today.h"
#include "platform/files/run_lock.h"
#include "rotation/type_of_day.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"
#include "support/random_source.h"

namespace dorvex {

/// What one run knows, from Initialize to the end of Main.
struct RunState {
  TodayDate today;
  INIStuff INIData;
  /// The swap list block; held from Initialize to the end of Main.
  std::unique_ptr<SwapStuff> SwapData;
  /// Active targets (OnOffSwitch exactly 1).
  int16_t SwapCount = 0;
  /// First the holiday-enabled targets (HolidayFlag exactly 1, active or not); after
  /// FindToday the number of today's holidays, which FileSwapper counts down.
  int16_t HolidayCount = 0;
  TodaysList Todays{};
  TypeOfDayList TypeOfDay{};
  RandomSource random{0};
  /// The data directory's lock, held from Initialize on; how long Initialize waits for it.
  DataDirectoryLock lock;
  std::chrono::milliseconds lock_wait = kRunLockWait;
};

}  // namespace dorvex
