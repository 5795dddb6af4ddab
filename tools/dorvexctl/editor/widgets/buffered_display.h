#pragma once

#include <cstdint>
#include <vector>

#include "editor/widgets/canvas.h"
#include "platform/terminal/text_display.h"

namespace dorvex::ctl::editor {

/// Sends the terminal only the rows of the editor's canvas that differ from what it shows,
/// once per key, so that a redraw neither flickers nor floods it.
class BufferedDisplay {
 public:
  explicit BufferedDisplay(TextDisplay& terminal) : terminal_(terminal) {}

  /// Sends the changed rows of `canvas` and its cursor.
  void Flush(const Canvas& canvas);
  /// The terminal shows nothing known (it was resized): the next Flush sends every row.
  void Invalidate() { shown_.clear(); }
  /// The terminal's own size when it is smaller than the canvas: only its top left is sent,
  /// so that no row runs over into the next. 0: as large as the canvas.
  void Clip(int columns, int rows) { clip_columns_ = columns, clip_rows_ = rows; }

 private:
  TextDisplay& terminal_;
  std::vector<std::vector<uint16_t>> shown_;  // the rows the terminal shows
  int clip_columns_ = 0, clip_rows_ = 0;
};

}  // namespace dorvex::ctl::editor
