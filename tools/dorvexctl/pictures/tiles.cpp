#include "pictures/tiles.h"

namespace dorvex::ctl {

namespace {

constexpr size_t kTileColumns = 80;
constexpr size_t kTextColumns = 76;

/// One row of the tile: two blanks, the text, blanks to the 80th column; it wraps by itself.
std::string Row(const std::string& cp437) {
  std::string row = "  ";
  for (char c : cp437.substr(0, kTextColumns)) {
    unsigned char b = static_cast<unsigned char>(c);
    row += b < 32 || b == 127 ? '?' : c;
  }
  row.resize(kTileColumns, ' ');
  return row;
}

}  // namespace

std::string TileText(TileKind kind, const std::string& title, const std::vector<std::string>& lines) {
  const char* colours = kind == TileKind::kProblem ? "\x1b[0;1;37;41m" : "\x1b[0;1;37;44m";
  std::string text = colours + Row("");
  text += "\x1b[1;33m" + Row(title) + "\x1b[0;37;" + (kind == TileKind::kProblem ? "41m" : "44m");
  for (const std::string& line : lines) text += Row(line);
  text += Row("") + "\x1b[0m";
  return text;
}

}  // namespace dorvex::ctl
