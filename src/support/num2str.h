#pragma once

#include <cstdint>
#include <string>

namespace dorvex {

/// How Num2Str reads its value.
enum DataTypes : uint8_t {
  aBoolean = 0,
  aByte = 1,
  aChar = 2,
  aShortInt = 3,
  aInteger = 4,
  aWord = 5,
  aLongInt = 6,
  aReal = 7,   // a double
  aString = 8,
  aDollar = 9,  // a double
};

/// Rounding modes declared with the number formatter; Num2Str always gives two decimals.
enum Rounding : uint8_t { ToNone, To10Penny, ToPenny, ToNickel, ToDime, ToFifth, ToQuarter, ToHalf, ToDollar };

/// The value at `value`, read as `kind`, as text of at most 20 characters. An integer zero
/// gives the empty text; an unusable kind gives "Invalid DataType for".
std::string Num2Str(uint8_t kind, const void* value);

/// Shorthands for the integer kinds the run formats.
std::string Num2Str(uint8_t kind, long long value);

}  // namespace dorvex
