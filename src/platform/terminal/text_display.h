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
  /// Puts the cursor on a cell (1-based); line output goes on from there.
  virtual void MoveCursor(int column, int row) = 0;
  virtual void HideCursor() = 0;
  /// Shows the cursor: the terminal's own shape, or a block when `tall`.
  virtual void ShowCursor(bool tall) = 0;
};

}  // namespace dorvex
