/*
 * Describes which rule data each holiday kind uses and turns each datum into a form field of the
 * right shape. kKindFields maps a kind to its fields, ShapedField picks a choice list or a number
 * range from the shape, and FieldFor binds the field to the matching datum of one record. A kind
 * missing from the map gets no rule fields, so its form shows none.
 */
#include "editor/holiday_kinds.h"

#include <map>

#include "board/names.h"

namespace dorvex::ctl::editor {

namespace {

using Shape = DatumShape;

// The rule data of each kind, as the holiday record lays them out. A kind that the run
// learns goes in here with its fields; the form and the list follow.
const std::map<uint8_t, std::vector<KindField>> kKindFields = {
    {kHolidayConstant,
     {{"Month", Datum::kHData1, Shape::kMonth}, {"Day", Datum::kHData2, Shape::kDay},
      {"Offset (days)", Datum::kHData4, Shape::kOffset}}},
    {kHolidayVariable,
     {{"Month", Datum::kHData1, Shape::kMonth}, {"Weekday", Datum::kHData2, Shape::kWeekday},
      {"Week", Datum::kHData3, Shape::kWeek}, {"Offset (days)", Datum::kHData4, Shape::kOffset}}},
    {4,  // Range: every day from the first date to the last
     {{"First month", Datum::kHData1, Shape::kMonth}, {"First day", Datum::kHData2, Shape::kDay},
      {"Last month", Datum::kHData3, Shape::kMonth}, {"Last day", Datum::kHData4, Shape::kDay}}},
    {5,  // Weekly: every such weekday, in one month or in every month
     {{"Month", Datum::kHData1, Shape::kMonthOrEvery}, {"Weekday", Datum::kHData2, Shape::kWeekday}}},
};

// Gives the datum's record field name, which the form uses as the field's key.
const char* KeyOf(Datum datum) {
  switch (datum) {
    case Datum::kHData1: return "HData1";
    case Datum::kHData2: return "HData2";
    case Datum::kHData3: return "HData3";
    case Datum::kHData4: return "HData4";
  }
  return "";
}

// Both ends are included. A first value above the last gives an empty list.
std::vector<int> Range(int first, int last) {
  std::vector<int> values;
  for (int v = first; v <= last; ++v) values.push_back(v);
  return values;
}

// A template so that one body binds to any of the four data fields whatever their types. T must be
// a type that both ChoiceField and NumberField accept.
template <class T>
FormField ShapedField(const KindField& field, T& datum) {
  switch (field.shape) {
    case Shape::kMonth:
      return ChoiceField(field.label, KeyOf(field.datum), datum, Range(1, 12),
                         [](int v) { return MonthName(static_cast<unsigned>(v)); });
    case Shape::kMonthOrEvery:
      return ChoiceField(field.label, KeyOf(field.datum), datum, Range(0, 12), [](int v) {
        return v == 0 ? std::string("every month") : MonthName(static_cast<unsigned>(v));
      });
    case Shape::kDay: return NumberField(field.label, KeyOf(field.datum), datum, 1, 31);
    case Shape::kWeekday:
      return ChoiceField(field.label, KeyOf(field.datum), datum, Range(0, 6),
                         [](int v) { return WeekdayName(static_cast<unsigned>(v)); });
    case Shape::kWeek:
      return ChoiceField(field.label, KeyOf(field.datum), datum, Range(1, 5), [](int v) {
        // A value outside 1..5 is shown by its number instead of being looked up in WeekList.
        return v >= 1 && v <= 5 ? std::string(WeekList[static_cast<size_t>(v)]) : "week number " + std::to_string(v);
      });
    // The offset range -128..127 is that of a signed byte.
    case Shape::kOffset: return NumberField(field.label, KeyOf(field.datum), datum, -128, 127);
  }
  return FormField{};
}

}  // namespace

const std::vector<KindField>& FieldsOfKind(uint8_t kind) {
  // A static empty list keeps the returned reference valid for an unknown kind.
  static const std::vector<KindField> kNone;
  auto at = kKindFields.find(kind);
  return at == kKindFields.end() ? kNone : at->second;
}

// Every kind named in HoliTypeList is offered, from 0 through its last index.
std::vector<int> OfferedKinds() { return Range(0, static_cast<int>(HoliTypeList.size()) - 1); }

FormField FieldFor(const KindField& field, HolidayStuff& h) {
  switch (field.datum) {
    case Datum::kHData1: return ShapedField(field, h.HData1);
    case Datum::kHData2: return ShapedField(field, h.HData2);
    case Datum::kHData3: return ShapedField(field, h.HData3);
    case Datum::kHData4: return ShapedField(field, h.HData4);
  }
  return FormField{};
}

}  // namespace dorvex::ctl::editor
