/*
 * Draws framed boxes straight into the shared screen image. Init records the corners, style and
 * attribute, and copies the cells under the box and its shadow margin into a heap WindowType.
 * Display then writes each row of frame and interior through PutCells and afterwards applies the
 * shadow attribute. DoneNoErase clears the corners and drops the copy, leaving the drawn box in
 * place.
 */
#include "console/boxes.h"

#include <new>
#include <string>

#include "console/palette.h"
#include "console/video.h"

namespace dorvex {

void SaveWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, WindowType& window) {
  window = WindowType{};
  window.X1 = x1, window.Y1 = y1, window.X2 = x2, window.Y2 = y2;
  for (int row = y1; row <= y2; ++row) {
    // Rows and columns are 1-based and the image is row-major. With VidColumns 80, for example,
    // column 1 of row 1 is cell 0 and column 80 of row 2 is cell 159. A column past the screen's
    // width therefore lands at the start of the next row; only indexes outside the image are
    // skipped.
    int first = x1 + VidColumns * (row - 1) - 1;  // 0-based
    for (int i = 0; i <= x2 - x1; ++i) {
      int index = first + i;
      if (index >= 0 && index < kScreenCells) window.wScreen.cells[index] = Screen->cells[index];
    }
  }
}

void BoxObj::Init(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t attr, uint8_t style) {
  X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
  BoxAt = attr;
  BoxType = style;
  UseShadow = false;
  // With nothrow, a failed allocation leaves SaveWin empty, and the box is still set up and
  // drawable with nothing saved.
  SaveWin.reset(new (std::nothrow) WindowType());
  // The saved area takes in the room of the shadow: two columns right, one row below.
  if (SaveWin) SaveWindow(X1, Y1, static_cast<uint8_t>(X2 + 2), static_cast<uint8_t>(Y2 + 1), *SaveWin);
}

void BoxObj::Display() {
  // A style outside 0..4 falls back to the double frame. Positions 1..7 pick frame[position - 1]:
  // the corners, the top edge, the sides and the bottom edge. Position 0 is the blank interior.
  const uint8_t* frame = kFrames[BoxType < 5 ? BoxType : 0];
  for (int row = Y1; row <= Y2; ++row) {
    std::string cells;
    for (int column = X1; column <= X2; ++column) {
      int position;
      if (row == Y1) {
        position = column == X1 ? 1 : column == X2 ? 2 : 5;
      } else if (row == Y2) {
        position = column == X1 ? 3 : column == X2 ? 4 : 7;
      } else if (column == X1 || column == X2) {
        position = 6;
      } else {
        position = 0;
      }
      cells.push_back(static_cast<char>(position == 0 ? ' ' : frame[position - 1]));
    }
    // The position handed to PutCells counts from 1, one more than the 0-based index that
    // SaveWindow uses for the same cell.
    PutCells(VidColumns * (row - 1) + X1, cells, BoxAt);
  }
  if (UseShadow) {
    // The shadow covers the row below the box from X1 + 2 to X2 + 2, and columns X2 + 1 to X2 + 2
    // from Y1 + 1 down to that row. This is the margin that Init saved.
    FillScreenAttrib(static_cast<uint8_t>(X1 + 2), static_cast<uint8_t>(Y2 + 1), static_cast<uint8_t>(X2 + 2),
                     static_cast<uint8_t>(Y2 + 1), kShadowAt);
    FillScreenAttrib(static_cast<uint8_t>(X2 + 1), static_cast<uint8_t>(Y1 + 1), static_cast<uint8_t>(X2 + 2),
                     static_cast<uint8_t>(Y2 + 1), kShadowAt);
  }
}

void BoxObj::DoneNoErase() {
  X1 = Y1 = X2 = Y2 = 0;
  SaveWin.reset();
}

}  // namespace dorvex
