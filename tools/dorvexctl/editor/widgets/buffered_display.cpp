/*
 * Sends a canvas to the terminal row by row, skipping rows equal to the copies kept in shown_ from
 * the last flush. A change in row count or width drops all copies, so every row goes out again.
 * The cursor is hidden while rows are sent and shown afterwards only when the canvas asks for it.
 */
#include "editor/widgets/buffered_display.h"

#include <algorithm>

namespace dorvex::ctl::editor {

void BufferedDisplay::Flush(const Canvas& canvas) {
  terminal_.HideCursor();
  size_t columns = static_cast<size_t>(canvas.columns());
  if (shown_.size() != static_cast<size_t>(canvas.rows()) || (!shown_.empty() && shown_[0].size() != columns)) {
    shown_.assign(static_cast<size_t>(canvas.rows()), {});
  }
  int rows = clip_rows_ > 0 ? std::min(clip_rows_, canvas.rows()) : canvas.rows();
  int width = clip_columns_ > 0 ? std::min(clip_columns_, canvas.columns()) : canvas.columns();
  for (int row = 1; row <= rows; ++row) {
    const uint16_t* cells = canvas.RowCells(row);
    std::vector<uint16_t>& shown = shown_[static_cast<size_t>(row - 1)];
    // A row emptied by a reset never matches, so it is sent.
    if (shown.size() == columns && std::equal(cells, cells + columns, shown.begin())) continue;
    terminal_.ShowRow(row, cells, width);
    shown.assign(cells, cells + columns);
  }
  if (canvas.cursor_column() > 0) {
    terminal_.MoveCursor(canvas.cursor_column(), canvas.cursor_row());
    terminal_.ShowCursor(false);
  }
}

}  // namespace dorvex::ctl::editor
