/*
 * Checks the text Num2Str gives for each kind code: integer kinds give an empty string for zero,
 * booleans spell False or True, unknown kinds give an error text, and reals and dollars keep two
 * decimals.
 */
#include "support/num2str.h"

#include <gtest/gtest.h>

namespace dorvex {
namespace {

TEST(Num2Str, IntegerKindsAndTheZeroRule) {
  struct Case {
    uint8_t kind;
    // Values go in as long long and are taken at the kind's width and sign: 255 as a ShortInt is
    // the signed byte -1, while 65535 as a Word stays 65535.
    long long value;
    const char* text;
  } cases[] = {
      {aWord, 0, ""},          {aByte, 0, ""},         {aInteger, 0, ""},     {aLongInt, 0, ""},
      {aByte, 7, "7"},         {aWord, 12, "12"},      {aShortInt, 255, "-1"}, {aInteger, -32768, "-32768"},
      {aLongInt, 2147483647, "2147483647"},            {aWord, 65535, "65535"}, {aBoolean, 0, "False"},
      {aBoolean, 1, "True"},   {aBoolean, 255, "255 Bad Boolean"},             {aChar, 1, "Invalid DataType for"},
      {aString, 1, "Invalid DataType for"},            {10, 1, "Invalid DataType for"},
  };
  for (const Case& c : cases) EXPECT_EQ(Num2Str(c.kind, c.value), c.text) << int(c.kind) << " " << c.value;
}

TEST(Num2Str, RealsHaveTwoDecimals) {
  struct Case {
    uint8_t kind;
    double value;
    const char* text;
  } cases[] = {
      {aReal, 3.14159, "3.14"}, {aReal, 0, "0.00"},      {aReal, 0.5, "0.50"},
      {aReal, -1234.567, "-1234.57"}, {aDollar, 12.5, "$12.50"}, {aDollar, 0, "$0.00"},
      {aDollar, 1e16, "$10000000000000000.0"},  // 20 characters at most
  };
  // Reals go through the form that takes an untyped pointer to the double; at 1e16 the dollar sign
  // and 17 digits leave room for only one decimal within 20 characters.
  for (const Case& c : cases) EXPECT_EQ(Num2Str(c.kind, static_cast<const void*>(&c.value)), c.text) << c.value;
}

}  // namespace
}  // namespace dorvex
