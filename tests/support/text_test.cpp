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

// Code page 437 letters and box characters are bytes 0x80 to 0xFF: whether `char` is signed
// (x86) or not (ARM), no helper may take one for a space or a letter, or change it.
TEST(TextRoutines, EveryByteAbove127PassesUnchanged) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string c(1, static_cast<char>(b));
    SCOPED_TRACE(b);
    EXPECT_EQ(UpStr(c + "a" + c), c + "A" + c);
    EXPECT_EQ(Trim(" " + c + " "), c);
    EXPECT_EQ(PadR(c, 3, static_cast<char>(b)), c + c + c);
    EXPECT_EQ(PadL(c, 2, ' '), " " + c);
  }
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
