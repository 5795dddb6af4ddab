#pragma once

#include <cstdint>
#include <vector>

#include "calendar/holiday_record.h"
#include "editor/widgets/form.h"

namespace dorvex::ctl::editor {

/// Which rule datum of a holiday record a field edits.
enum class Datum { kHData1, kHData2, kHData3, kHData4 };
/// What a datum holds, which decides how it is edited.
enum class DatumShape {
  kMonth,         // 1..12 from a list of month names
  kMonthOrEvery,  // 0 (every month) or 1..12
  kDay,           // a day of the month, 1..31
  kWeekday,       // 0..6 from a list, 0 = Sunday
  kWeek,          // 1st, 2nd, 3rd, 4th, Last
  kOffset,        // days, -128..127
};

/// One rule field of a holiday kind.
struct KindField {
  const char* label;
  Datum datum;
  DatumShape shape;
};

/// The rule fields of a kind, in the order the form shows them; none for a kind without
/// rule data (Default, Internal, an unknown kind).
const std::vector<KindField>& FieldsOfKind(uint8_t kind);

/// The kinds offered when a record's kind is changed.
std::vector<int> OfferedKinds();

/// A form field for a rule field of the record `h`.
FormField FieldFor(const KindField& field, HolidayStuff& h);

}  // namespace dorvex::ctl::editor
