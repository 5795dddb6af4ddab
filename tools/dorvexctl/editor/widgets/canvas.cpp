/*
 * Keeps the canvas's cells in a row-major vector of columns × rows entries, addressed from 1, each
 * with the attribute in the high byte and the character in the low byte. Put writes text clipped
 * to the grid, Paint changes only attributes, and Ch and At read cells back, giving a space or 0
 * outside the grid.
 */
#include "editor/widgets/canvas.h"

#include <algorithm>

namespace dorvex::ctl::editor {

void Canvas::Resize(int columns, int rows) {
  // Sizes below 1 become 1, so the grid is never empty and RowCells(1) has a cell.
  columns_ = std::max(columns, 1);
  rows_ = std::max(rows, 1);
  // A blank cell is character 0x20 under attribute 0x07; the cursor is hidden until CursorAt is
  // called again.
  cells_.assign(static_cast<size_t>(columns_ * rows_), 0x0720);
  cursor_column_ = 0;
}

void Canvas::Put(int column, int row, int width, std::string_view text, uint8_t attr) {
  if (row < 1 || row > rows_) return;
  for (int i = 0; i < width; ++i) {
    int at = column + i;
    if (at > columns_) break;
    if (at < 1) continue;
    // Past the end of the text, the width is padded with spaces.
    char ch = static_cast<size_t>(i) < text.size() ? text[static_cast<size_t>(i)] : ' ';
    Cell(row, at) = static_cast<uint16_t>(attr * 256 + static_cast<uint8_t>(ch));
  }
}

void Canvas::Paint(int x1, int y1, int x2, int y2, uint8_t attr) {
  for (int row = std::max(y1, 1); row <= std::min(y2, rows_); ++row) {
    for (int column = std::max(x1, 1); column <= std::min(x2, columns_); ++column) {
      uint16_t& cell = Cell(row, column);
      cell = static_cast<uint16_t>((cell & 0xFF) | attr << 8);
    }
  }
}

void Canvas::Fill(uint8_t attr) { std::fill(cells_.begin(), cells_.end(), static_cast<uint16_t>(attr * 256 + ' ')); }

char Canvas::Ch(int row, int column) const {
  return Inside(row, column) ? static_cast<char>(cells_[static_cast<size_t>((row - 1) * columns_ + column - 1)] & 0xFF)
                             : ' ';
}

uint8_t Canvas::At(int row, int column) const {
  return Inside(row, column) ? static_cast<uint8_t>(cells_[static_cast<size_t>((row - 1) * columns_ + column - 1)] >> 8)
                             : 0;
}

Canvas& EditorCanvas() {
  static Canvas canvas;
  return canvas;
}

}  // namespace dorvex::ctl::editor
