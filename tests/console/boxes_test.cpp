/*
 * Tests BoxObj drawing frames, fills and shadows into the shared Screen, and also SaveWindow and
 * the palette globals. Each test starts from a screen of dots in attribute 0x17 sent through a
 * RecordingDisplay. Cells a box never touched keep their dot and attribute. Comparing the
 * display's copy with Screen->cells shows that every change reached the display. Coordinates are
 * 1-based, column then row.
 */
#include <gtest/gtest.h>

#include "console/boxes.h"
#include "console/palette.h"
#include "console/recording_display.h"
#include "console/video.h"
#include "console/video_startup.h"

namespace dorvex {
namespace {

class BoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DetectAdapter(true);
    SelectVideoOutput();
    AttachDisplay(&display_);
    // A screen of dots in attribute 0x17, so that every untouched cell can be told apart.
    FillScreen(1, 1, 80, 25, '.', 0x17);
  }
  // Detached so that no later drawing reaches display_ after the fixture is destroyed.
  void TearDown() override { AttachDisplay(nullptr); }

  testing::RecordingDisplay display_;
};

/// The characters of one row from `first` to `last`.
std::string Row(int row, int first = 1, int last = 80) {
  std::string text;
  // D takes the row first and the column second, both 1-based.
  for (int c = first; c <= last; ++c) text.push_back(Screen->D(row, c).sCh());
  return text;
}

TEST_F(BoxTest, FullWidthSingleFrameOnRowsOneToThree) {
  BoxObj box;
  box.Init(1, 1, 80, 3, 0x39, 1);
  box.Display();
  // A box 80 columns wide leaves 78 horizontal cells between its corners.
  EXPECT_EQ(Row(1), "\xDA" + std::string(78, '\xC4') + "\xBF");
  EXPECT_EQ(Row(2), "\xB3" + std::string(78, ' ') + "\xB3");
  EXPECT_EQ(Row(3), "\xC0" + std::string(78, '\xC4') + "\xD9");
  for (int r = 1; r <= 3; ++r) {
    // The attribute covers the frame and the blank inside alike.
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(Screen->D(r, c).sAt(), 0x39) << c << "," << r;
  }
  EXPECT_EQ(Row(4), std::string(80, '.'));
  EXPECT_EQ(display_.shown, Screen->cells);
}

TEST_F(BoxTest, EachStyleDrawsItsOwnFrame) {
  struct Case {
    uint8_t style;
    const char* top;
    const char* middle;
    const char* bottom;
  } cases[] = {
      {0, "\xC9\xCD\xCD\xCD\xBB", "\xBA   \xBA", "\xC8\xCD\xCD\xCD\xBC"},  // ╔═╗ ║ ║ ╚═╝
      {1, "\xDA\xC4\xC4\xC4\xBF", "\xB3   \xB3", "\xC0\xC4\xC4\xC4\xD9"},  // ┌─┐ │ │ └─┘
      {2, "\xD6\xC4\xC4\xC4\xB7", "\xBA   \xBA", "\xD3\xC4\xC4\xC4\xBD"},  // ╓─╖ ║ ║ ╙─╜
      {3, "\xD5\xCD\xCD\xCD\xB8", "\xB3   \xB3", "\xD4\xCD\xCD\xCD\xBE"},  // ╒═╕ │ │ ╘═╛
      {4, "\xDB\xDF\xDF\xDF\xDB", "\xDB   \xDB", "\xDB\xDC\xDC\xDC\xDB"},  // █▀█ █ █ █▄█
  };
  for (const Case& c : cases) {
    BoxObj box;
    box.Init(10, 5, 14, 8, 0x07, c.style);
    box.Display();
    EXPECT_EQ(Row(5, 10, 14), c.top) << int(c.style);
    EXPECT_EQ(Row(6, 10, 14), c.middle) << int(c.style);
    EXPECT_EQ(Row(7, 10, 14), c.middle) << int(c.style);
    EXPECT_EQ(Row(8, 10, 14), c.bottom) << int(c.style);
    // DoneNoErase leaves each frame on screen, and the next style draws over the same cells.
    box.DoneNoErase();
  }
}

TEST_F(BoxTest, DegenerateBoxes) {
  BoxObj one;
  one.Init(5, 5, 5, 5, 0x07, 0);
  one.Display();
  // A 1-by-1 box draws only its top-left corner, and the cells beside it keep their dots.
  EXPECT_EQ(Row(5, 4, 6), ".\xC9.");

  BoxObj row;
  row.Init(10, 10, 13, 10, 0x07, 1);
  row.Display();
  // A one-row box has only its top corners and the horizontals between them.
  EXPECT_EQ(Row(10, 10, 13), "\xDA\xC4\xC4\xBF");

  BoxObj column;
  column.Init(20, 12, 20, 14, 0x07, 1);
  column.Display();
  // A one-column box has the top corner, one vertical and the bottom-left corner.
  EXPECT_EQ(Row(12, 20, 20) + Row(13, 20, 20) + Row(14, 20, 20), "\xDA\xB3\xC0");
}

TEST_F(BoxTest, ShadowDarkensTheCellsBelowAndRightAndKeepsTheirCharacters) {
  BoxObj box;
  box.Init(10, 5, 20, 8, 0x39, 1);
  box.UseShadow = true;
  box.Display();
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      bool in_box = c >= 10 && c <= 20 && r >= 5 && r <= 8;
      // The shadow is the box shifted two columns right and one row down. For columns 10 to 20 and
      // rows 5 to 8, the part below is row 9 from column 12 to 22, and the part to the right is
      // columns 21 and 22 from row 6 to 9.
      bool below = r == 9 && c >= 12 && c <= 22;
      bool right = r >= 6 && r <= 9 && c >= 21 && c <= 22;
      uint8_t want = in_box ? 0x39 : (below || right) ? kShadowAt : 0x17;
      ASSERT_EQ(Screen->D(r, c).sAt(), want) << c << "," << r;
      if (below || right) {
        // Only the attribute changes; the dot underneath stays.
        ASSERT_EQ(Screen->D(r, c).sCh(), '.');
      }
    }
  }
  EXPECT_EQ(display_.shown, Screen->cells);
}

TEST_F(BoxTest, InitSavesTheAreaWithItsShadowMarginAndDoneNoEraseLeavesTheBox) {
  WriteStr(10, 5, 1, "A", 0x07);
  WriteStr(22, 9, 1, "B", 0x07);  // corner of the shadow margin
  BoxObj box;
  box.Init(10, 5, 20, 8, 0x39, 1);
  ASSERT_NE(box.SaveWin, nullptr);
  // wScreen is indexed by (row - 1) * 80 + column, so column 10, row 5 is 4 * 80 + 10 = 330. Each
  // word holds the attribute in its high byte and the character in its low byte.
  EXPECT_EQ(box.SaveWin->wScreen.W(4 * 80 + 10), 0x0700 + 'A');
  // Column 22, row 9 is two past X2 and one past Y2, so Init saves the shadow margin even with
  // UseShadow off.
  EXPECT_EQ(box.SaveWin->wScreen.W(8 * 80 + 22), 0x0700 + 'B');
  EXPECT_EQ(box.UseShadow, false);
  EXPECT_EQ(box.BoxType, 1);

  box.Display();
  ScreenType shown = *Screen;
  box.DoneNoErase();
  EXPECT_EQ(Screen->cells, shown.cells);
  // DoneNoErase zeroes all four coordinates and clears SaveWin.
  EXPECT_EQ(box.X1 + box.Y1 + box.X2 + box.Y2, 0);
  EXPECT_EQ(box.SaveWin, nullptr);
}

TEST_F(BoxTest, SaveWindowKeepsEveryOtherCellZero) {
  WindowType window;
  window.Convert = true;
  SaveWindow(3, 2, 6, 4, window);
  // SaveWindow clears Convert and records the rectangle.
  EXPECT_FALSE(window.Convert);
  EXPECT_EQ(window.X1, 3);
  EXPECT_EQ(window.Y2, 4);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      bool inside = c >= 3 && c <= 6 && r >= 2 && r <= 4;
      // Cells outside columns 3 to 6 and rows 2 to 4 stay 0; cells inside hold the dot in 0x17,
      // that is 0x1700 + '.'.
      ASSERT_EQ(window.wScreen.W((r - 1) * 80 + c), inside ? 0x1700 + '.' : 0) << c << "," << r;
    }
  }
}

TEST(Palette, MonochromeDefaultsAndColourValues) {
  struct Entry {
    uint8_t* global;
    uint8_t mono;
    uint8_t colour;
  } table[] = {{&BoxAt, 0x07, 0x39},   {&BoxEAt, 0x0F, 0x39},  {&Title1At, 0x70, 0x3F}, {&Title2At, 0x09, 0x30},
               {&Title3At, 0x0F, 0x0F}, {&TextAt, 0x07, 0x39},  {&TextEAt, 0x0F, 0x1F},  {&Help1At, 0x07, 0x30},
               {&Help2At, 0x07, 0x30},  {&Help3At, 0x0F, 0xCE}, {&Misc1At, 0x07, 0x3C}};
  // The palette globals are process-wide, and these monochrome values are what they hold before
  // any call to SetColourPalette.
  for (const Entry& e : table) EXPECT_EQ(*e.global, e.mono);
  SetColourPalette();
  for (const Entry& e : table) EXPECT_EQ(*e.global, e.colour);
  // Restored to monochrome so that later tests see the defaults.
  for (const Entry& e : table) *e.global = e.mono;
}

}  // namespace
}  // namespace dorvex
