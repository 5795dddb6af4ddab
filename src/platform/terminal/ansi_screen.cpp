#include "platform/terminal/ansi_screen.h"

#include "platform/terminal/cp437.h"

namespace dorvex {

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to ANSI order
// (black, red, green, yellow, blue, magenta, cyan, white).
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

std::string AnsiAttribute(uint8_t attr, bool colour) {
  std::string sgr = "\x1b[0";
  if (colour) {
    int fg = attr & 0x0F;
    int bg = (attr >> 4) & 0x07;
    sgr += ";" + std::to_string((fg < 8 ? 30 : 90) + kPcToAnsi[fg & 7]);
    sgr += ";" + std::to_string(40 + kPcToAnsi[bg]);
  } else {
    if (attr & 0x08) sgr += ";1";
    if ((attr & 0x77) == 0x01) sgr += ";4";
    if ((attr & 0x70) == 0x70) sgr += ";7";
  }
  if (attr & 0x80) sgr += ";5";
  return sgr + "m";
}

std::string AnsiCursorTo(int column, int row) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string AnsiShowCursor(bool tall) { return tall ? "\x1b[?25h\x1b[1 q" : "\x1b[?25h\x1b[0 q"; }

std::string AnsiDrawRow(int row, const uint16_t* cells, int count, bool colour) {
  std::string out = "\x1b" "7";
  out += AnsiCursorTo(1, row);
  out += kAnsiNormalVideo;
  out += "\x1b[2K";
  int last_attr = -1;
  for (int i = 0; i < count; ++i) {
    int attr = cells[i] >> 8;
    if (attr != last_attr) {
      out += AnsiAttribute(static_cast<uint8_t>(attr), colour);
      last_attr = attr;
    }
    AppendCp437AsUtf8(static_cast<uint8_t>(cells[i] & 0xFF), &out);
  }
  out += kAnsiNormalVideo;
  out += "\x1b" "8";
  return out;
}

std::string AnsiDrawCells(int first, const uint16_t* cells, int count, bool colour) {
  if (count <= 0) return "";
  std::string out = "\x1b" "7";  // save the cursor
  int last_attr = -1;
  for (int i = 0; i < count; ++i) {
    int index = first + i;
    if (i == 0 || index % kColumns == 0) {
      out += AnsiCursorTo(index % kColumns + 1, index / kColumns + 1);
      // A whole row also clears what a wider terminal shows beyond column 80, and the
      // last row what a taller one shows below row 25.
      if (index % kColumns == 0 && count - i >= kColumns) {
        out += kAnsiNormalVideo;
        out += index / kColumns == kRows - 1 ? "\x1b[J" : "\x1b[2K";
        last_attr = -1;
      }
    }
    int attr = cells[i] >> 8;
    if (attr != last_attr) {
      out += AnsiAttribute(static_cast<uint8_t>(attr), colour);
      last_attr = attr;
    }
    AppendCp437AsUtf8(static_cast<uint8_t>(cells[i] & 0xFF), &out);
  }
  out += kAnsiNormalVideo;
  out += "\x1b" "8";  // and put it back
  return out;
}

}  // namespace dorvex
