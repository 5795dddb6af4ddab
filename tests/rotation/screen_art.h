#pragma once

#include <string>

namespace dorvex::testing {

/// A SAUCE record as drawing programs append it after the Ctrl-Z: "SAUCE00", title, author,
/// group, date and the rest of the 128 bytes.
inline std::string SauceRecord() {
  std::string sauce = "SAUCE00";
  auto field = [&sauce](std::string text, size_t width) { text.resize(width, ' '); sauce += text; };
  field("Harbour at night", 35);
  field("tester", 20);
  field("dorvex", 20);
  sauce += "19951224";
  sauce += std::string("\x80\x3e\x00\x00\x01\x01\x50\x00\x19\x00\x00\x00\x00\x00\x00\x00", 16);
  field("IBM VGA", 22);
  sauce.resize(128, '\0');
  return sauce;
}

/// An ANSI drawing of `rows` rows made the way drawing programs write them: every cell its own
/// colour change and cursor move, so each row is several hundred bytes long; CR LF between rows.
inline std::string AnsiArtwork(int rows) {
  std::string art = "\x1b[0m\x1b[2J";
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < 80; col += 2) {
      art += "\x1b[" + std::to_string(30 + (row + col) % 8) + ";" + std::to_string(40 + (row * col) % 8) + "m";
      art += (col + row) % 3 == 0 ? "\xdb\xb2" : "\xb0\xb1";
      if (col % 16 == 0) art += "\x1b[1C";
    }
    art += "\x1b[0m\r\n";
  }
  return art;
}

}  // namespace dorvex::testing
