#include "editor/widgets/buffered_display.h"

#include <algorithm>

namespace dorvex::ctl::editor {

void BufferedDisplay::ShowCells(int first, const uint16_t* cells, int count) {
  for (int i = 0; i < count; ++i) {
    int index = first + i;
    if (index >= 0 && index < kScreenCells) wanted_[static_cast<size_t>(index)] = cells[i];
  }
}

void BufferedDisplay::Flush() {
  terminal_.HideCursor();
  for (int row = 0; row < kScreenRows; ++row) {
    auto begin = wanted_.begin() + row * kScreenColumns;
    auto shown = shown_.begin() + row * kScreenColumns;
    if (valid_ && std::equal(begin, begin + kScreenColumns, shown)) continue;
    terminal_.ShowCells(row * kScreenColumns, &*begin, kScreenColumns);
    std::copy(begin, begin + kScreenColumns, shown);
  }
  valid_ = true;
  if (visible_) {
    terminal_.MoveCursor(column_, row_);
    terminal_.ShowCursor(false);
  }
}

}  // namespace dorvex::ctl::editor
