#pragma once

#include <cstdint>

namespace dorvex {

/// The device that shows the 80 x 25 text screen: the user's terminal, or nothing.
class TextDisplay {
 public:
  virtual ~TextDisplay() = default;
  /// Shows `count` cells (attribute × 256 + character) that lie in row-major order from
  /// the 0-based cell index `first` of the 80-column screen.
  virtual void ShowCells(int first, const uint16_t* cells, int count) = 0;
  /// Shows a whole row (1-based) of a screen `count` columns wide, which may be wider or
  /// taller than 80 x 25; a display of the 80 x 25 screen alone shows what lies on it.
  virtual void ShowRow(int row, const uint16_t* cells, int count) {
    if (row >= 1 && row <= 25) ShowCells((row - 1) * 80, cells, count < 80 ? count : 80);
  }
  /// Puts the cursor on a cell (1-based); line output goes on from there.
  virtual void MoveCursor(int column, int row) = 0;
  virtual void HideCursor() = 0;
  /// Shows the cursor: the terminal's own shape, or a block when `tall`.
  virtual void ShowCursor(bool tall) = 0;
};

}  // namespace dorvex
