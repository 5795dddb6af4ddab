#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace dorvex::ctl::editor {

/// The editor's screen image: as many columns and rows as the terminal has, each cell an
/// attribute × 256 + a code page 437 character. Writes outside it are dropped.
class Canvas {
 public:
  Canvas() { Resize(80, 25); }
  /// Takes a new size; every cell is blank.
  void Resize(int columns, int rows);
  int columns() const { return columns_; }
  int rows() const { return rows_; }

  /// Writes `text` cut or padded to `width` cells from `column`, `row` (1-based) on; the
  /// part beyond the right edge is dropped.
  void Put(int column, int row, int width, std::string_view text, uint8_t attr);
  /// Sets the attribute of the cells of columns x1..x2, rows y1..y2; the characters stay.
  void Paint(int x1, int y1, int x2, int y2, uint8_t attr);
  void Fill(uint8_t attr);

  char Ch(int row, int column) const;
  uint8_t At(int row, int column) const;
  /// The cells of a row (1-based), `columns()` of them.
  const uint16_t* RowCells(int row) const { return &cells_[static_cast<size_t>((row - 1) * columns_)]; }

  /// Where the cursor is shown after the drawing; column 0: hidden.
  void CursorAt(int column, int row) { cursor_column_ = column, cursor_row_ = row; }
  int cursor_column() const { return cursor_column_; }
  int cursor_row() const { return cursor_row_; }

 private:
  bool Inside(int row, int column) const { return row >= 1 && row <= rows_ && column >= 1 && column <= columns_; }
  uint16_t& Cell(int row, int column) { return cells_[static_cast<size_t>((row - 1) * columns_ + column - 1)]; }

  int columns_ = 0, rows_ = 0;
  std::vector<uint16_t> cells_;
  int cursor_column_ = 0, cursor_row_ = 0;
};

/// The canvas the editor draws on.
Canvas& EditorCanvas();

}  // namespace dorvex::ctl::editor
