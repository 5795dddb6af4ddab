#pragma once

#include <cstdint>
#include <span>

#include "calendar/holiday_record.h"
#include "calendar/today.h"
#include "platform/dos_services.h"

namespace dorvex {

/// The most ordinary matches taken; Friday-the-13th matches may fill Todays up to TodaysMax.
constexpr int16_t OrdinaryHolidayLimit = 10;

/// The date test, the switch aside: a resolved Constant, Variable or Internal record whose
/// month and day are today's, or a Range or Weekly record whose rule takes in today.
bool FallsOnDate(const HolidayStuff& resolved, const TodayDate& today);

/// Copies the switched-on holidays of a resolved table that fall on `today` into `todays`
/// (from entry 1, in table order; the rest zero) and counts them in `HolidayCount`. A
/// "DV3074" holiday is taken on every Friday the 13th while fewer than 20 are taken; any
/// other match (FallsOnDate) while fewer than 10 are. Range and Weekly records are copied
/// with their rule data.
void SelectTodays(std::span<const HolidayStuff> resolved, const TodayDate& today, TodaysList& todays,
                  int16_t& HolidayCount);

/// Loads DORVEX.DAT, places its holidays in today's year and selects today's. When the file
/// cannot be loaded, writes "Unable load holiday array!" and returns false, with `*why`
/// naming the file and the cause: the run then chooses and installs nothing.
bool FindToday(DosServices& dos, const TodayDate& today, TodaysList& todays, int16_t& HolidayCount,
               std::string* why = nullptr);

}  // namespace dorvex
