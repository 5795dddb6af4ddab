/*
 * Lays out and draws the editor's screen on the editor canvas. The screen size and the title
 * height come from the canvas, and each attribute is picked by IsColor. Frames, boxes, scroll
 * marks and the full frame of title box, work box, message line and key line are written through
 * Put. Fit and WrapText shape text for these calls.
 */
#include "editor/widgets/look.h"

#include <algorithm>

#include "console/boxes.h"
#include "console/palette.h"
#include "console/title_banner.h"
#include "console/video.h"
#include "editor/widgets/canvas.h"

namespace dorvex::ctl::editor {

namespace {

/// A frame of style `style` (see kFrames) over columns x1..x2 of rows y1..y2.
void DrawEdges(int x1, int y1, int x2, int y2, int style, uint8_t attr) {
  // The kFrames entry is read as corners 0 to 3 (top left, top right, bottom left, bottom right),
  // 4 for the top edge, 6 for the bottom edge and 5 for both sides.
  const uint8_t* frame = kFrames[style];
  Canvas& canvas = EditorCanvas();
  std::string top(static_cast<size_t>(x2 - x1 + 1), static_cast<char>(frame[4]));
  std::string bottom(top.size(), static_cast<char>(frame[6]));
  top.front() = static_cast<char>(frame[0]), top.back() = static_cast<char>(frame[1]);
  bottom.front() = static_cast<char>(frame[2]), bottom.back() = static_cast<char>(frame[3]);
  canvas.Put(x1, y1, static_cast<int>(top.size()), top, attr);
  canvas.Put(x1, y2, static_cast<int>(bottom.size()), bottom, attr);
  for (int row = y1 + 1; row < y2; ++row) {
    canvas.Put(x1, row, 1, std::string(1, static_cast<char>(frame[5])), attr);
    canvas.Put(x2, row, 1, std::string(1, static_cast<char>(frame[5])), attr);
  }
}

}  // namespace

int ScreenColumns() { return EditorCanvas().columns(); }
int ScreenRows() { return EditorCanvas().rows(); }
// With 25 rows or more the title box has a top edge of its own. On 24 rows it takes two rows.
int TitleRows() { return ScreenRows() >= 25 ? 3 : 2; }

uint8_t NormalAt() { return IsColor ? 0x30 : 0x07; }
uint8_t SelectedAt() { return IsColor ? TextEAt : 0x70; }
uint8_t FieldAt() { return IsColor ? 0x3F : 0x0F; }
uint8_t EditAt() { return IsColor ? 0x1E : 0x70; }
uint8_t DimAt() { return IsColor ? 0x38 : 0x07; }
uint8_t KeyLineAt() { return IsColor ? Help1At : 0x70; }
uint8_t MessageAt() { return IsColor ? 0x0E : 0x0F; }
uint8_t AlertAt() { return IsColor ? 0x4F : 0x70; }

// Example: "abc" at width 5 gives "abc  ", and "abcdef" at width 4 gives "abcd".
std::string Fit(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::vector<std::string> WrapText(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  if (width == 0) return lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    size_t i = 0;
    // Example: "aa bbb cc" at width 5. The last blank at or before index 5 is at 2, which gives
    // "aa". From 3, the blank at 6 gives "bbb", and "cc" then fits. With no blank after i, a hard
    // cut of width characters is made.
    while (paragraph.size() - i > width) {
      size_t cut = paragraph.rfind(' ', i + width);
      if (cut == std::string_view::npos || cut <= i) {
        lines.emplace_back(paragraph.substr(i, width));
        i += width;
      } else {
        lines.emplace_back(paragraph.substr(i, cut - i));
        i = cut + 1;
      }
    }
    // The rest of each paragraph is always added. So empty text gives one empty line, and a
    // trailing '\n' gives a final empty line.
    lines.emplace_back(paragraph.substr(i));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

void Put(int column, int row, int width, std::string_view text, uint8_t attr) {
  EditorCanvas().Put(column, row, width, text, attr);
}

void DrawBox(int x1, int y1, int x2, int y2, const std::string& heading) {
  Canvas& canvas = EditorCanvas();
  DrawEdges(x1, y1, x2, y2, 0, BoxAt);
  for (int row = y1 + 1; row < y2; ++row) Put(x1 + 1, row, x2 - x1 - 1, "", NormalAt());
  // The shadow lies two columns to the right and one row down. It is painted only when it fits on
  // the canvas.
  if (x2 + 2 <= canvas.columns() && y2 + 1 <= canvas.rows()) {
    canvas.Paint(x1 + 2, y2 + 1, x2 + 2, y2 + 1, kShadowAt);
    canvas.Paint(x2 + 1, y1 + 1, x2 + 2, y2 + 1, kShadowAt);
  }
  if (!heading.empty()) {
    std::string title = " " + heading + " ";
    // The padded heading is cut to x2 - x1 - 3 cells and then centred. Example: with x1 10 and x2
    // 29, " Hi " starts at column 18.
    int width = x2 - x1 - 3;
    if (static_cast<int>(title.size()) > width) title.resize(static_cast<size_t>(std::max(width, 0)));
    Put(x1 + (x2 - x1 + 1 - static_cast<int>(title.size())) / 2, y1, static_cast<int>(title.size()), title, Title1At);
  }
}

void DrawScrollMarks(int column, int first_row, int shown, int top, int count) {
  // Example: 30 lines shown 10 at a time from top 20. Only the upper mark shows, since 20 + 10 is
  // not below 30.
  if (top > 0) Put(column, first_row, 1, "\x18", FieldAt());
  if (top + shown < count) Put(column, first_row + shown - 1, 1, "\x19", FieldAt());
}

void DrawFrame(const std::string& heading, const std::string& message, const std::string& keys) {
  Canvas& canvas = EditorCanvas();
  int columns = canvas.columns();
  canvas.Fill(0x07);
  // The title box; on 24 rows it gives up its top edge.
  DrawEdges(1, TitleRows() == 3 ? 1 : 0, columns, TitleRows(), 1, BoxAt);
  std::string title = MainTitleLine();
  // The title row inside the box is cleared before the title is written from column 3.
  Put(2, TitleRows() - 1, columns - 2, "", BoxAt);
  Put(3, TitleRows() - 1, static_cast<int>(title.size()), title, Title1At);
  DrawEdges(1, WorkBoxTop(), columns, MessageRow() - 1, 0, BoxAt);
  for (int row = TopRow(); row <= BottomRow(); ++row) Put(2, row, columns - 2, "", NormalAt());
  std::string heading_text = " " + heading + " ";
  // The padded heading is cut to columns - 4 cells and centred about column columns / 2 + 1 on the
  // work box's top edge.
  if (static_cast<int>(heading_text.size()) > columns - 4) heading_text.resize(static_cast<size_t>(columns - 4));
  Put(columns / 2 + 1 - static_cast<int>(heading_text.size()) / 2, WorkBoxTop(), static_cast<int>(heading_text.size()),
      heading_text, Title1At);
  // An empty message leaves a blank line in the message attribute. A message and the keys each
  // start after one blank.
  Put(1, MessageRow(), columns, message.empty() ? "" : " " + message, MessageAt());
  Put(1, KeyRow(), columns, " " + keys, KeyLineAt());
}

}  // namespace dorvex::ctl::editor
