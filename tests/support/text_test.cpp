#include "support/text.h"

#include <gtest/gtest.h>

namespace dorvex {
namespace {

TEST(TextRoutines, TrimOnlySpaces) {
  EXPECT_EQ(LTrim("   "), "");
  EXPECT_EQ(LTrim(""), "");
  EXPECT_EQ(RTrim(" a "), " a");
  EXPECT_EQ(Trim(" a b "), "a b");
  EXPECT_EQ(Trim("\tx "), "\tx");
  EXPECT_EQ(Trim("\xff "), "\xff");
}

TEST(TextRoutines, UpStrTouchesOnlyAsciiLetters) {
  EXPECT_EQ(UpStr("abcXYZ"), "ABCXYZ");
  EXPECT_EQ(UpStr("`{\x82z"), "`{\x82Z");
  std::string long_text(255, 'q');
  EXPECT_EQ(UpStr(long_text), std::string(255, 'Q'));
}

TEST(TextRoutines, PaddingCutsOnTheRight) {
  EXPECT_EQ(PadR("abc", 5, '.'), "abc..");
  EXPECT_EQ(PadR("abcdef", 3, '.'), "abc");
  EXPECT_EQ(PadR("abc", 0, '.'), "");
  EXPECT_EQ(PadL("7", 2, '0'), "07");
  EXPECT_EQ(PadL("123", 2, '0'), "12");
  EXPECT_EQ(Dupe(' ', 26), std::string(26, ' '));
  EXPECT_EQ(Dupe('x', 0), "");
}

}  // namespace
}  // namespace dorvex
