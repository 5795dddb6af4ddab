#include "editor/widgets/look.h"

#include "console/boxes.h"
#include "console/palette.h"
#include "console/title_banner.h"
#include "console/video.h"

namespace dorvex::ctl::editor {

uint8_t NormalAt() { return IsColor ? 0x30 : 0x07; }
uint8_t SelectedAt() { return IsColor ? TextEAt : 0x70; }
uint8_t FieldAt() { return IsColor ? 0x3F : 0x0F; }
uint8_t EditAt() { return IsColor ? 0x1E : 0x70; }
uint8_t DimAt() { return IsColor ? 0x38 : 0x07; }
uint8_t KeyLineAt() { return IsColor ? Help1At : 0x70; }
uint8_t MessageAt() { return IsColor ? 0x0E : 0x0F; }

std::string Fit(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

void Put(int column, int row, int width, std::string_view text, uint8_t attr) {
  if (width <= 0 || column > 80 || row < 1 || row > 25) return;
  if (column + width - 1 > 80) width = 81 - column;
  WriteStr(static_cast<uint8_t>(column), static_cast<uint8_t>(row), static_cast<uint8_t>(width), text, attr);
}

void DrawBox(int x1, int y1, int x2, int y2, const std::string& heading) {
  BoxObj box;
  box.Init(static_cast<uint8_t>(x1), static_cast<uint8_t>(y1), static_cast<uint8_t>(x2), static_cast<uint8_t>(y2),
           BoxAt, 0);
  box.UseShadow = x2 + 2 <= 80 && y2 + 1 <= 25;
  box.Display();
  box.DoneNoErase();
  for (int row = y1 + 1; row < y2; ++row) Put(x1 + 1, row, x2 - x1 - 1, "", NormalAt());
  if (!heading.empty()) {
    std::string title = " " + heading + " ";
    int width = x2 - x1 - 3;
    if (static_cast<int>(title.size()) > width) title.resize(static_cast<size_t>(width));
    Put(x1 + (x2 - x1 + 1 - static_cast<int>(title.size())) / 2, y1, static_cast<int>(title.size()), title, Title1At);
  }
}

void DrawFrame(const std::string& heading, const std::string& message, const std::string& keys) {
  FillScreen(1, 1, 80, 25, ' ', 0x07);
  DisplayMainTitle();
  BoxObj box;
  box.Init(1, 4, 80, 23, BoxAt, 0);
  box.Display();
  box.DoneNoErase();
  for (int row = kTopRow; row <= kBottomRow; ++row) Put(2, row, 78, "", NormalAt());
  std::string title = " " + heading + " ";
  Put(41 - static_cast<int>(title.size()) / 2, 4, static_cast<int>(title.size()), title, Title1At);
  Put(1, kMessageRow, 80, message.empty() ? "" : " " + message, MessageAt());
  Put(1, kKeyRow, 80, " " + keys, KeyLineAt());
}

}  // namespace dorvex::ctl::editor
