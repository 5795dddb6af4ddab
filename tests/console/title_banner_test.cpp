/*
 * Draws the main title banner in both the monochrome and the colour setup and checks every cell: a
 * code page 437 frame on rows 1 to 3, the title text from column 3 of row 2, and the rest of the
 * screen left as the blank fill.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/palette.h"
#include "console/recording_display.h"
#include "console/title_banner.h"
#include "console/video.h"
#include "console/video_startup.h"
#include "support/program_identity.h"
#include "version.h"

namespace dorvex {
namespace {

std::string Row(int row, int first = 1, int last = 80) {
  std::string text;
  for (int c = first; c <= last; ++c) text.push_back(Screen->D(row, c).sCh());
  return text;
}

TEST(TitleBanner, LineHoldsTheFiveTextsAndFitsInsideTheFrame) {
  std::string line = MainTitleLine();
  std::string expected = std::string("Dorvex v") + kDorvexVersion + std::string(26, ' ') + "Copyright 2026 " + AuthorName();
  EXPECT_EQ(line, expected);
  // Row 2 holds the frame at columns 1 and 80 and a blank at column 2, leaving columns 3 to 79,
  // that is 77 cells, for the line.
  EXPECT_LE(line.size(), 77u);
}

class BannerTest : public ::testing::TestWithParam<bool> {};

TEST_P(BannerTest, FrameOnRowsOneToThreeTitleFromColumnThreeOfRowTwo) {
  bool colour = GetParam();
  DetectAdapter(colour);
  SelectVideoOutput();
  testing::RecordingDisplay display;
  AttachDisplay(&display);
  if (colour) SetColourPalette();
  FillScreen(1, 1, 80, 25, ' ', 7);
  DisplayMainTitle();

  std::string line = MainTitleLine();
  EXPECT_EQ(Row(1), "\xDA" + std::string(78, '\xC4') + "\xBF");
  EXPECT_EQ(Row(2), "\xB3 " + line + std::string(77 - line.size(), ' ') + "\xB3");
  EXPECT_EQ(Row(3), "\xC0" + std::string(78, '\xC4') + "\xD9");
  uint8_t box = colour ? 0x39 : 0x07;
  uint8_t title = colour ? 0x3F : 0x70;
  for (int c = 1; c <= 80; ++c) {
    bool text = c >= 3 && c < 3 + static_cast<int>(line.size());
    EXPECT_EQ(Screen->D(2, c).sAt(), text ? title : box) << c;
    EXPECT_EQ(Screen->D(1, c).sAt(), box) << c;
    EXPECT_EQ(Screen->D(3, c).sAt(), box) << c;
  }
  for (int i = 3 * 80 + 1; i <= kScreenCells; ++i) ASSERT_EQ(Screen->W(i), 0x0720) << i;
  EXPECT_EQ(display.shown, Screen->cells);

  // SetColourPalette changes shared attribute globals; detaching the display and setting them back
  // keeps later tests in the same process from inheriting them.
  AttachDisplay(nullptr);
  BoxAt = 0x07, BoxEAt = 0x0F, Title1At = 0x70, Title2At = 0x09, TextAt = 0x07, TextEAt = 0x0F;
  Help1At = 0x07, Help2At = 0x07, Help3At = 0x0F, Misc1At = 0x07;
}

INSTANTIATE_TEST_SUITE_P(MonochromeAndColour, BannerTest, ::testing::Values(false, true));

}  // namespace
}  // namespace dorvex
