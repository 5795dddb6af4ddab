#pragma once

#include <string>
#include <string_view>

namespace dorvex::ctl {

/// Screen text made safe to draw.
struct TerminalText {
  std::string text;
  bool cut = false;  // it was cut before a character below the last row drawn
};

/// The rows a picture shows at most.
constexpr int kPictureRowsMax = 1000;

/// The text that the drawing gets for `text` (up to its first Ctrl-Z): the same characters,
/// with each control sequence the drawing reads rewritten in a plain form with small numbers
/// (so no sequence can move the cursor millions of rows down, nor wrap a count around), the
/// sequences a terminal ignores dropped, and the text cut before the first character that
/// would be drawn below row `rows_max`. The rows follow the drawing's own rules: a line feed
/// starts a new row, a carriage return is no move, column 81 wraps.
TerminalText ForDrawing(std::string_view text, int rows_max = kPictureRowsMax);

}  // namespace dorvex::ctl
