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

 private:
  TextDisplay& terminal_;
  std::vector<std::vector<uint16_t>> shown_;  // the rows the terminal shows
};

}  // namespace dorvex::ctl::editor
