/*
 * Exercises the text-screen layer over the shared Screen image: writing and filling with clipping,
 * padding and wrapping, attribute-only fills, the word and character views of a cell, cursor calls
 * passed to an attached display, and the startup that picks the video mode and the direct or BIOS
 * drawing functions. The state is global, so the fixture resets image and mode, and the graphics
 * test returns to text mode when done.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/recording_display.h"
#include "console/video.h"
#include "console/video_startup.h"
#include "platform/halt.h"

namespace dorvex {
namespace {

using testing::RecordingDisplay;

// The attribute goes in the high byte and the character in the low byte, so Cell('A', 0x39) is
// 0x3941.
uint16_t Cell(char ch, uint8_t attr) { return static_cast<uint16_t>(attr * 256 + static_cast<uint8_t>(ch)); }

/// A blank image of zero cells, a colour text mode, and a display that records.
class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    *Screen = ScreenType{};
    DetectAdapter(true);
    SelectVideoOutput();
    AttachDisplay(&display_);
  }
  void TearDown() override { AttachDisplay(nullptr); }

  /// The characters of `count` cells from (column, row) on.
  std::string Text(int column, int row, int count) {
    std::string text;
    // W counts cells from 1 along the rows, so row 2, column 3 is cell 83.
    for (int i = 0; i < count; ++i) text.push_back(static_cast<char>(Screen->W((row - 1) * 80 + column + i) & 0xFF));
    return text;
  }

  RecordingDisplay display_;
};

TEST_F(VideoTest, WriteStrPadsCutsAndWritesNothingForWidthZero) {
  WriteStr(5, 2, 6, "abc", 0x1E);
  // Width 6 pads "abc" with three blanks, all six taking the attribute; cell 11 stays zero, so
  // nothing is written past the width.
  EXPECT_EQ(Text(5, 2, 7), std::string("abc   ") + '\0');
  for (int c = 5; c <= 10; ++c) EXPECT_EQ(Screen->D(2, c).sAt(), 0x1E);
  EXPECT_EQ(Screen->D(2, 11).sAt(), 0);

  WriteStr(1, 3, 2, "xyz", 0x07);
  EXPECT_EQ(Text(1, 3, 3), std::string("xy") + '\0');

  ScreenType before = *Screen;
  WriteStr(1, 4, 0, "never", 0x07);
  EXPECT_EQ(Screen->cells, before.cells);
}

TEST_F(VideoTest, WriteStrNeverWritesMoreThan80Cells) {
  WriteStr(1, 1, 200, std::string(120, 'q'), 0x07);
  EXPECT_EQ(Text(1, 1, 80), std::string(80, 'q'));
  // Cell 81 staying zero shows the 80-cell limit holds even when width and text are both longer.
  EXPECT_EQ(Screen->W(81), 0);
}

TEST_F(VideoTest, TextPastTheRightEdgeGoesOnAtTheNextRow) {
  std::string text;
  for (int i = 0; i < 80; ++i) text.push_back(static_cast<char>('A' + i % 26));
  WriteStr(3, 1, 80, text, 0x07);
  EXPECT_EQ(Text(3, 1, 78), text.substr(0, 78));
  EXPECT_EQ(Text(1, 2, 2), text.substr(78, 2));
  // Starting at column 3, columns 3 to 80 take 78 characters and the last two land at row 2,
  // columns 1 and 2.
  EXPECT_EQ(Screen->W(83), 0);
}

TEST_F(VideoTest, CellsOutsideTheImageAreNeverWritten) {
  // From column 75 of row 25 only six cells are on the screen; the rest is clipped.
  WriteStr(75, 25, 20, "0123456789", 0x07);
  EXPECT_EQ(Text(75, 25, 6), "012345");
  FillScreen(1, 30, 80, 40, '#', 0x07);
  // Rows 30 to 40 lie wholly off the screen, so that fill does nothing; the attribute fill is cut
  // at column 80, row 25, changing the last cell's attribute while its '5' stays.
  FillScreenAttrib(70, 20, 120, 40, 0x4F);
  EXPECT_EQ(Screen->D(25, 80).sAt(), 0x4F);
  EXPECT_EQ(Screen->D(25, 80).sCh(), '5');
}

TEST_F(VideoTest, FillScreenClearsTheWholeScreenAndShowsIt) {
  FillScreen(1, 1, 80, 25, ' ', 7);
  for (int i = 1; i <= kScreenCells; ++i) ASSERT_EQ(Screen->W(i), Cell(' ', 7)) << i;
  EXPECT_EQ(display_.shown, Screen->cells);
}

TEST_F(VideoTest, FillScreenFillsTheRectangleOnly) {
  FillScreen(3, 2, 5, 4, '*', 0x1F);
  for (int row = 1; row <= 5; ++row) {
    for (int column = 1; column <= 7; ++column) {
      bool inside = row >= 2 && row <= 4 && column >= 3 && column <= 5;
      EXPECT_EQ(Screen->D(row, column).sCh(), inside ? '*' : '\0') << column << "," << row;
    }
  }
  ScreenType before = *Screen;
  FillScreen(1, 5, 80, 4, '!', 7);  // Y1 > Y2
  EXPECT_EQ(Screen->cells, before.cells);
}

TEST_F(VideoTest, BiosVariantsDrawTheSameCells) {
  DirectFillScreen(2, 3, 79, 6, 'x', 0x21);
  DirectWriteStr(10, 4, 30, "hello", 0x30);
  ScreenType direct = *Screen;
  *Screen = ScreenType{};
  BiosFillScreen(2, 3, 79, 6, 'x', 0x21);
  BiosWriteStr(10, 4, 30, "hello", 0x30);
  EXPECT_EQ(Screen->cells, direct.cells);
}

TEST_F(VideoTest, FillScreenAttribChangesOnlyAttributes) {
  WriteStr(1, 1, 10, "characters", 0x07);
  FillScreenAttrib(2, 1, 4, 1, 0x4E);
  EXPECT_EQ(Text(1, 1, 10), "characters");
  EXPECT_EQ(Screen->D(1, 1).sAt(), 0x07);
  EXPECT_EQ(Screen->D(1, 2).sAt(), 0x4E);
  EXPECT_EQ(Screen->D(1, 4).sAt(), 0x4E);
  EXPECT_EQ(Screen->D(1, 5).sAt(), 0x07);

  ScreenType before = *Screen;
  FillScreenAttrib(5, 1, 4, 1, 0x70);  // X1 > X2
  FillScreenAttrib(1, 2, 4, 1, 0x70);  // Y1 > Y2
  EXPECT_EQ(Screen->cells, before.cells);
  EXPECT_EQ(display_.shown, Screen->cells);
}

TEST_F(VideoTest, WAndDAreViewsOfTheSameCells) {
  Screen->D(2, 3).SetCh('Z');
  Screen->D(2, 3).SetAt(0x9C);
  EXPECT_EQ(Screen->W(83), 0x9C00 + 'Z');
  // Blink | 0x07 reads back as 0x87, so Blink is the high bit of the attribute.
  Screen->W(2000) = Cell('k', Blink | 0x07);
  EXPECT_EQ(Screen->D(25, 80).sCh(), 'k');
  EXPECT_EQ(Screen->D(25, 80).sAt(), 0x87);
}

TEST_F(VideoTest, CursorCallsGoToTheDisplay) {
  CursorXY(1, 6);
  CursorOff();
  SetCursor(true);
  SetCursor(false);
  EXPECT_EQ(display_.cursor_calls, (std::vector<std::string>{"move 1 6", "hide", "show tall", "show normal"}));
}

TEST(VideoStartup, ColourTerminalIsAColourVgaInTextMode3) {
  DetectAdapter(true);
  SelectVideoOutput();
  EXPECT_TRUE(IsColor && IsVGA && AdapterExists);
  EXPECT_FALSE(IsMDA || IsCGA || IsEGA || IsMCGA || InGraphics);
  EXPECT_EQ(VidMode, 3);
  EXPECT_EQ(VidColumns, 80);
  EXPECT_EQ(VidPage, 0);
  EXPECT_EQ(VidSeg, 0xB800);
  EXPECT_EQ(VidXPixels, 720);
  EXPECT_EQ(VidYPixels, 400);
  // Comparing function pointers checks which variant SelectVideoOutput installed for a text mode.
  EXPECT_EQ(WriteStr, DirectWriteStr);
  EXPECT_EQ(FillScreen, DirectFillScreen);
}

TEST(VideoStartup, OtherwiseAMonochromeAdapterInMode7) {
  DetectAdapter(false);
  SelectVideoOutput();
  EXPECT_TRUE(IsMDA && AdapterExists);
  EXPECT_FALSE(IsColor || IsVGA || IsCGA || IsEGA || IsMCGA || InGraphics);
  EXPECT_EQ(VidMode, 7);
  EXPECT_EQ(VidSeg, 0xB000);
  EXPECT_EQ(WriteStr, DirectWriteStr);
}

TEST(VideoStartup, GraphicsModesTakeTheBiosVariants) {
  DetectAdapter(true);
  VidMode = 0x12;
  SelectVideoOutput();
  EXPECT_TRUE(InGraphics);
  EXPECT_EQ(VidSeg, 0xA000);
  EXPECT_EQ(VidXPixels, 640);
  EXPECT_EQ(VidYPixels, 480);
  EXPECT_EQ(WriteStr, BiosWriteStr);
  EXPECT_EQ(FillScreen, BiosFillScreen);
  // Back to the text mode the rest of the tests expect.
  DetectAdapter(true);
  SelectVideoOutput();
}

TEST(VideoStartup, PixelTable) {
  struct Case {
    uint8_t mode;
    uint16_t x, y;
  } cases[] = {{0, 360, 400}, {7, 720, 400}, {8, 160, 200}, {11, 0, 0}, {15, 640, 350}, {19, 320, 200}, {20, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(PixelsOfMode(c.mode).x, c.x) << int(c.mode);
    EXPECT_EQ(PixelsOfMode(c.mode).y, c.y) << int(c.mode);
  }
}

TEST(VideoStartup, HidesTheCursorAndShowsItAgainAtTheEnd) {
  RecordingDisplay display;
  StartVideo(display, true);
  EXPECT_EQ(display.cursor_calls, (std::vector<std::string>{"hide", "move 1 6"}));
  // The exit procedures that RunExitProcs runs show the cursor again, so it is not left hidden
  // when the program ends.
  RunExitProcs();
  EXPECT_EQ(display.cursor_calls.back(), "show normal");
  // Detaching stops later tests drawing into this local display after it is destroyed.
  AttachDisplay(nullptr);
}

}  // namespace
}  // namespace dorvex
