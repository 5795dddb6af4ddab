#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/screen_type.h"
#include "platform/terminal/text_display.h"

namespace dorvex::testing {

/// A display that keeps what it was shown as its own copy of the screen, and the cursor
/// calls as text ("move 1 6", "hide", "show normal", "show tall").
class RecordingDisplay : public TextDisplay {
 public:
  void ShowCells(int first, const uint16_t* cells, int count) override {
    for (int i = 0; i < count; ++i) shown.at(first + i) = cells[i];
    ++draws;
  }
  void ShowRow(int row, const uint16_t* cells, int count) override {
    ++rows_shown;
    last_row_width = count;
    TextDisplay::ShowRow(row, cells, count);
  }
  void MoveCursor(int column, int row) override {
    cursor_calls.push_back("move " + std::to_string(column) + " " + std::to_string(row));
  }
  void HideCursor() override { cursor_calls.push_back("hide"); }
  void ShowCursor(bool tall) override { cursor_calls.push_back(tall ? "show tall" : "show normal"); }

  std::array<uint16_t, kScreenCells> shown{};
  int draws = 0;
  int rows_shown = 0;
  int last_row_width = 0;
  std::vector<std::string> cursor_calls;
};

}  // namespace dorvex::testing
