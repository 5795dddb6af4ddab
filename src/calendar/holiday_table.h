#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "calendar/holiday_record.h"
#include "platform/dos_services.h"

namespace dorvex {

inline constexpr const char* HolidayFileName = "DORVEX.DAT";

/// The holidays of a DORVEX.DAT image: its whole 64-byte records in file order, at most the
/// first HoliArrayLimit; bytes that do not make a whole record are ignored.
std::vector<HolidayStuff> DecodeHolidayFile(std::span<const uint8_t> bytes);

/// Reads DORVEX.DAT from the current directory into `table`. Returns false, with `table`
/// empty, when it is missing ("Unable to find DORVEX.DAT"), cannot be opened for reading and
/// writing or read (no message), holds no whole record ("Unable to find any holidays!") or
/// no memory can be had for it ("Unable to get enough memory for holiday array!"). A failed
/// console write ends the run. On failure `*why` (when given) names the file and the cause.
bool LoadHolidayArray(DosServices& dos, std::vector<HolidayStuff>& table, std::string* why = nullptr);

}  // namespace dorvex
