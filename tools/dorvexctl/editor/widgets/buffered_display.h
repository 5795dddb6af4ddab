#pragma once

#include <array>
#include <cstdint>

#include "console/screen_type.h"
#include "platform/terminal/text_display.h"

namespace dorvex::ctl::editor {

/// Collects what is written to the screen image and sends the terminal only the rows that
/// differ from what it shows, once per key, so that a redraw neither flickers nor floods it.
class BufferedDisplay : public TextDisplay {
 public:
  explicit BufferedDisplay(TextDisplay& terminal) : terminal_(terminal) {}
  void ShowCells(int first, const uint16_t* cells, int count) override;
  void MoveCursor(int column, int row) override { column_ = column, row_ = row; }
  void HideCursor() override { visible_ = false; }
  void ShowCursor(bool) override { visible_ = true; }

  /// Sends the changed rows and the cursor.
  void Flush();
  /// The terminal shows nothing known (it was resized): the next Flush sends every row.
  void Invalidate() { valid_ = false; }

 private:
  TextDisplay& terminal_;
  std::array<uint16_t, kScreenCells> wanted_{};
  std::array<uint16_t, kScreenCells> shown_{};
  bool valid_ = false;
  int column_ = 1, row_ = 1;
  bool visible_ = false;
};

}  // namespace dorvex::ctl::editor
