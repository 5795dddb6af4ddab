#pragma once

#include <algorithm>

#include "editor/widgets/keys.h"

namespace dorvex::ctl::editor {

/// The chosen row of a list and the first row shown.
struct ListCursor {
  int selected = 0;
  int top = 0;

  /// Moves with Up, Down, PgUp, PgDn, Home and End over `count` rows shown `rows` at a
  /// time; false for any other key.
  bool HandleKey(const Key& key, int count, int rows) {
    if (key.Is(UpKey)) selected -= 1;
    else if (key.Is(DownKey)) selected += 1;
    else if (key.Is(PgUp)) selected -= rows;
    else if (key.Is(PgDown)) selected += rows;
    else if (key.Is(HomeKey)) selected = 0;
    else if (key.Is(EndKey)) selected = count - 1;
    else return false;
    Clamp(count, rows);
    return true;
  }

  /// Keeps the chosen row within the list and in view.
  void Clamp(int count, int rows) {
    selected = std::clamp(selected, 0, std::max(0, count - 1));
    if (selected < top) top = selected;
    if (selected >= top + rows) top = selected - rows + 1;
    top = std::clamp(top, 0, std::max(0, count - rows));
  }
};

}  // namespace dorvex::ctl::editor
