/*
 * Checks the pure text helpers behind terminal output: the code page 437 to UTF-8 mapping and its
 * reverse, the turning of PC attribute bytes into ANSI SGR sequences, the drawing of a run of
 * screen cells as cursor moves and text, and the choice of drawing and colour from the
 * environment. Each test compares returned strings only, with no terminal involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/ansi_screen.h"
#include "platform/terminal/cp437.h"
#include "platform/terminal/terminal_traits.h"

namespace dorvex {
namespace {

TEST(Cp437, ControlCodesShowAsGlyphsNeverAsControlCharacters) {
  // Bytes below 0x20 and 0x7F map to display glyphs, so a screen byte never reaches the terminal
  // as a control character; NUL alone shows as a blank.
  EXPECT_EQ(Cp437ToUtf8("\x01\x1b\x7f"), "\u263A\u2190\u2302");
  EXPECT_EQ(Cp437ToUtf8(std::string(1, '\0')), " ");
  for (int code = 0; code < 0x20; ++code) {
    std::string shown = Cp437ToUtf8(std::string(1, static_cast<char>(code)));
    EXPECT_GE(static_cast<uint8_t>(shown[0]), 0x20) << code;
  }
  EXPECT_EQ(Cp437ToUtf8("\xDA\xC4\xBF"), "┌─┐");
}

TEST(Cp437, TypedCharactersMapBack) {
  for (int code = 0x20; code < 0x100; ++code) {
    if (code == 0x7F) continue;
    EXPECT_EQ(Cp437FromCodePoint(Cp437CodePoint(static_cast<uint8_t>(code))), code) << code;
  }
  EXPECT_EQ(Cp437FromCodePoint(U'\u20AC'), std::nullopt);  // the euro sign has no place
}

// The attribute keeps the PC layout, low nibble foreground and high nibble background with bit 7
// as blink: 0xCE gives background 4 (red, 41), foreground 0xE (bright yellow, 93) and blink (5).
TEST(AnsiScreen, PcColoursAsAnsiColours) {
  struct Case {
    uint8_t attr;
    const char* sgr;
  } cases[] = {
      {0x07, "\x1b[0;37;40m"},   {0x39, "\x1b[0;94;46m"},   {0x3F, "\x1b[0;97;46m"},
      {0x1F, "\x1b[0;97;44m"},   {0xCE, "\x1b[0;93;41;5m"}, {0x3C, "\x1b[0;91;46m"},
      {0x08, "\x1b[0;90;40m"},   {0x62, "\x1b[0;32;43m"},   {0x45, "\x1b[0;35;41m"},
  };
  for (const Case& c : cases) EXPECT_EQ(AnsiAttribute(c.attr, true), c.sgr) << std::hex << int(c.attr);
}

// Without colour the bits become styles: the intensity bit gives bold, foreground 1 underline,
// 0x70 reverse and bit 7 blink.
TEST(AnsiScreen, MonochromeAttributes) {
  struct Case {
    uint8_t attr;
    const char* sgr;
  } cases[] = {{0x07, "\x1b[0m"}, {0x0F, "\x1b[0;1m"}, {0x70, "\x1b[0;7m"}, {0x09, "\x1b[0;1;4m"}, {0x87, "\x1b[0;5m"}};
  for (const Case& c : cases) EXPECT_EQ(AnsiAttribute(c.attr, false), c.sgr) << std::hex << int(c.attr);
}

TEST(AnsiScreen, DrawsARunRowByRowAndPutsTheCursorBack) {
  const uint16_t cells[] = {0x3941, 0x3942, 0x3FC4};
  // Cell offset 78 is row 1, column 79: two cells fill the row and the third starts row 2, a
  // colour sequence is sent only when the attribute changes, and the save and restore pair puts
  // the cursor back.
  EXPECT_EQ(AnsiDrawCells(78, cells, 3, true),
            "\x1b" "7\x1b[1;79H\x1b[0;94;46mAB\x1b[2;1H\x1b[0;97;46m─\x1b[0m\x1b" "8");
  EXPECT_EQ(AnsiDrawCells(0, cells, 0, true), "");

  std::vector<uint16_t> row(81, 0x0720);
  // A whole row from column 1 is cleared with erase-line first; a run from the start of row 25
  // clears to the end of the screen instead.
  EXPECT_EQ(AnsiDrawCells(80, row.data(), 81, false),
            "\x1b" "7\x1b[2;1H\x1b[0m\x1b[2K\x1b[0m" + std::string(80, ' ') + "\x1b[3;1H \x1b[0m\x1b" "8");
  EXPECT_EQ(AnsiDrawCells(1920, row.data(), 80, false),
            "\x1b" "7\x1b[25;1H\x1b[0m\x1b[J\x1b[0m" + std::string(80, ' ') + "\x1b[0m\x1b" "8");
}

// A missing TERM still draws, and only a non-empty NO_COLOR turns colour off.
TEST(TerminalTraits, ColourUnlessDumbOrNoColor) {
  struct Case {
    bool tty;
    const char* term;
    const char* no_color;
    bool draws, colour;
  } cases[] = {
      {true, "xterm", nullptr, true, true}, {true, nullptr, nullptr, true, true}, {true, "xterm", "1", true, false},
      {true, "xterm", "", true, true},      {true, "dumb", nullptr, false, false}, {false, "xterm", nullptr, false, false},
  };
  for (const Case& c : cases) {
    TerminalTraits traits = TraitsFor(c.tty, c.term, c.no_color);
    EXPECT_EQ(traits.draws, c.draws) << c.tty << (c.term ? c.term : "-") << (c.no_color ? c.no_color : "-");
    EXPECT_EQ(traits.colour, c.colour) << c.tty << (c.term ? c.term : "-") << (c.no_color ? c.no_color : "-");
  }
}

}  // namespace
}  // namespace dorvex
