/*
 * Tests the picture tools: how screen text is cut as the run installs it, how `ForDrawing`
 * rewrites ANSI sequences into a small plain set and stops at the last row, and how `DrawAnsi`
 * turns text into a PNG of fixed width and bounded height. Tile bands and HTML escaping are
 * checked too. Each drawing test sends text through `Draw`, then through `DecodePng`, and reads
 * sizes and 0xRRGGBB pixels from the result. The helpers at the top build long inputs, such as
 * numbered CR LF lines and repeated text.
 */
#include <gtest/gtest.h>

#include "pictures/ansi_picture.h"
#include "pictures/html_page.h"
#include "pictures/installed_text.h"
#include "pictures/terminal_text.h"
#include "pictures/tiles.h"
#include "png_check.h"

namespace dorvex::testing {
namespace {

using ctl::Finishing;

// A count of zero or less gives the empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

/// `count` numbered lines ending in CR LF.
std::string NumberedLines(int count) {
  // Numbering starts at 1, so `NumberedLines(22)` is a prefix of `NumberedLines(30)`. The pause
  // cases compare against exactly that prefix.
  std::string out;
  for (int i = 1; i <= count; ++i) out += "line " + std::to_string(i) + "\r\n";
  return out;
}

// When drawing fails, the error is reported as a test failure and an empty picture is returned.
// Its PNG then does not decode, the width is 0, and the size assertions that follow also fail.
ctl::AnsiPicture Draw(const std::string& text) {
  std::string error;
  std::optional<ctl::AnsiPicture> picture = ctl::DrawAnsi(text, &error);
  EXPECT_TRUE(picture.has_value()) << error;
  return picture.value_or(ctl::AnsiPicture{});
}

// A picture whose bytes do not decode gives a `DecodedPng` of width 0.
DecodedPng Decoded(const ctl::AnsiPicture& picture) { return DecodePng(picture.png.data(), picture.png.size()); }

TEST(InstalledScreenText, CutsAndKeepsTheWayTheInstalledScreenIs) {
  const std::string long_line = "\x1b[1;31m" + Repeat("\xdb\xdb\x1b[0;44m  ", 60);  // 600 bytes, one line
  const std::string sauce = std::string("\x1a") + "SAUCE00Title";
  // The two `Finishing` flags run from none, to codes, to codes plus a pause. Only `pause` turns
  // on the line limit.
  const Finishing none{false, false}, codes{true, false}, pause{true, true};
  struct Case {
    const char* what;
    std::string source;
    Finishing finishing;
    std::string expected;
  } cases[] = {
      {"no codes: the text as it is, up to the Ctrl-Z", "a\rb\nc" + sauce, none, "a\rb\nc"},
      {"long lines stay whole", long_line + "\r\n" + long_line + "\r\n" + sauce, codes,
       long_line + "\r\n" + long_line + "\r\n"},
      {"an LF of its own stays in its line; a last line gets its CR LF", "a\nb\rc", codes, "a\nb\r\nc\r\n"},
      {"200 lines with no pause code: all of them", NumberedLines(200), codes, NumberedLines(200)},
      {"30 lines with a pause code: the first 22", NumberedLines(30), pause, NumberedLines(22)},
      {"the pause cut counts lines, not line feeds", Repeat("x\n", 30) + "\r\n" + NumberedLines(30), pause,
       Repeat("x\n", 30) + "\r\n" + NumberedLines(21)},
      {"empty stays empty", "", pause, ""},
      {"only the tail", sauce, codes, ""},
  };
  // The pause case counts lines as the installed screen does. In the last case, the 30 bare LFs
  // and the CR LF make one line, and 21 numbered lines follow, for 22 in all. A lone CR also ends
  // a line and comes out as CR LF.
  for (const Case& c : cases) EXPECT_EQ(ctl::InstalledScreenText(c.source, c.finishing), c.expected) << c.what;
}

TEST(ForDrawing, RewritesSequencesIntoSmallPlainOnes) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;
    bool cut;
  } cases[] = {
      {"text and line ends pass", "ab\r\ncd", "ab\r\ncd", false},
      {"colours keep their numbers", "\x1b[0;1;33;44mX", "\x1b[0;1;33;44mX", false},
      {"a bare attribute reset", "\x1b[mX", "\x1b[0mX", false},
      {"position 0 is 1, huge is 9999", "\x1b[0;0HX\x1b[4294967295;5fY", "\x1b[1;1HX\x1b[9999;5H", true},
      {"a column alone", "\x1b[;7HX", "\x1b[1;7HX", false},
      {"a move that would wrap the count around", "\x1b[3000000000AX", "\x1b[9999AX", false},
      {"moves without a number move by one", "\x1b[BX\x1b[CY\x1b[DZ", "\x1b[1BX\x1b[1CY\x1b[1DZ", false},
      {"ignored sequences are dropped", "\x1b[?25l\x1b[K\x1b[1;255;0;0tX", "X", false},
      {"a lone ESC shows nothing", "\x1bX\x1b", "X", false},
      {"ESC [ with no end within 14 bytes drops the byte after it", "\x1b[12345678901234567890", "2345678901234567890",
       false},
      {"the text ends at a Ctrl-Z", "ab\x1a\x1b[2Jcd", "ab", false},
  };
  // All cases draw at 5 rows. `cut` is true only in the position case, where the clamped row 9999
  // puts Y below row 5, so Y is dropped. That case also writes the `f` form as `H`.
  for (const Case& c : cases) {
    ctl::TerminalText drawn = ctl::ForDrawing(c.text, 5);
    EXPECT_EQ(drawn.text, c.expected) << c.what;
    EXPECT_EQ(drawn.cut, c.cut) << c.what;
  }
}

TEST(ForDrawing, CutsBeforeTheFirstCharacterBelowTheLastRow) {
  // Row 3 of 3 is the last drawn: the fourth line, a wrap or a move down go below it.
  EXPECT_EQ(ctl::ForDrawing("1\n2\n3\n4\n5", 3).text, "1\n2\n3\n");
  // Three full rows of 80 x's fill rows 1 to 3. The `y` would wrap onto row 4, so it is cut.
  EXPECT_EQ(ctl::ForDrawing(Repeat("x", 80 * 3) + "y", 3).text, Repeat("x", 80 * 3));
  // The move down by 5 is kept, because a move draws nothing. Only the `q` that would land below
  // row 3 is cut. The saved position brings `w` back to row 1 before that.
  EXPECT_EQ(ctl::ForDrawing("\x1b[s\x1b[2Bz\x1b[uw\x1b[5Bq", 3).text, "\x1b[s\x1b[2Bz\x1b[uw\x1b[5B");
  // A move far down and back up again draws no character below the last row, so nothing counts as
  // cut.
  EXPECT_FALSE(ctl::ForDrawing("\x1b[50B\x1b[50Ax", 3).cut);
}

TEST(DrawAnsi, Draws80ColumnsOfTheVgaFontInAnsiColours) {
  ctl::AnsiPicture picture = Draw("\x1b[0;1;33;44m\xdb\x1b[0m\r\nline two\r\nthree\r\n");
  DecodedPng png = Decoded(picture);
  // The width is 720 pixels for 80 columns, which is 9 pixels a column. Each text row is 16 pixels
  // high, so three lines give a height of 48.
  ASSERT_EQ(png.width, 720u);
  EXPECT_EQ(png.height, 3u * 16);
  EXPECT_EQ(png.Pixel(4, 8), 0xFFFF55u);   // the full block in bright yellow
  // Pixel (700, 40) lies in column 77 of row 3 (700 / 9 and 40 / 16). The line "three" there has
  // only 5 characters, so the pixel shows the background.
  EXPECT_EQ(png.Pixel(700, 40), 0x000000u);  // the black background
}

TEST(DrawAnsi, AnyTextGivesAPictureOfBoundedHeight) {
  struct Case {
    const char* what;
    std::string text;
    unsigned height;
  } cases[] = {
      {"empty", "", 16},
      {"only sequences", "\x1b[2J\x1b[0m", 16},
      {"a huge move down", "\x1b[999999999Bx", 16},
      {"a huge position", "\x1b[2147483647;1Hx", 16},
      {"many lines", Repeat("x\r\n", 5000), ctl::kPictureRowsMax * 16},
      {"a wrap per 80 bytes", Repeat("x", 80 * 1500), ctl::kPictureRowsMax * 16},
  };
  // Text with no drawn character still gives one 16-pixel row. Moves or positions far down stay at
  // one row, and the line and wrap counts stop at `kPictureRowsMax`.
  for (const Case& c : cases) {
    DecodedPng png = Decoded(Draw(c.text));
    EXPECT_EQ(png.width, 720u) << c.what;
    EXPECT_EQ(png.height, c.height) << c.what;
  }
  std::string noise;
  uint32_t seed = 12345;
  // The linear congruential step gives the same mebibyte of bytes on every run, so any failure can
  // be repeated. Each byte comes from bits 16 to 23 of the seed.
  for (int i = 0; i < (1 << 20); ++i) {
    seed = seed * 1103515245 + 12345;
    noise += static_cast<char>((seed >> 16) & 0xFF);
  }
  DecodedPng png = Decoded(Draw(noise));
  EXPECT_EQ(png.width, 720u);
  EXPECT_LE(png.height, ctl::kPictureRowsMax * 16u);
}

TEST(Tiles, AreLabelledBandsOfTheFullWidth) {
  std::string tile = ctl::TileText(ctl::TileKind::kInformation, "RIP graphics", {"XMAS.RIP, 43 bytes"});
  DecodedPng png = Decoded(Draw(tile));
  ASSERT_EQ(png.width, 720u);
  // The tile is 4 rows tall. The pixels at y 0 and y 63 are the first and last pixel rows of that
  // band, and both must be blue out to column 719.
  EXPECT_EQ(png.height, 4u * 16);
  EXPECT_EQ(png.Pixel(719, 0), 0x0000AAu);  // blue to the last column
  EXPECT_EQ(png.Pixel(719, 63), 0x0000AAu);
  DecodedPng problem = Decoded(Draw(ctl::TileText(ctl::TileKind::kProblem, "not found", {"A.SCR"})));
  EXPECT_EQ(problem.Pixel(0, 0), 0xAA0000u);

  // Bytes of a data file cannot turn into sequences or stretch the band.
  std::string hostile = ctl::TileText(ctl::TileKind::kProblem, "not found", {"\x1b[2J\x1b[99B" + Repeat("W", 200)});
  // The ESC [ 2J from the data file must not appear in the tile text. The 200 W's must not add
  // rows beyond the 4-row band either.
  EXPECT_EQ(hostile.find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(Decoded(Draw(hostile)).height, 4u * 16);
}

TEST(HtmlEscaped, WritesTheMarkupCharactersAsReferences) {
  EXPECT_EQ(ctl::HtmlEscaped("<b>Tom & \"Jerry's\"</b>"), "&lt;b&gt;Tom &amp; &quot;Jerry&#39;s&quot;&lt;/b&gt;");
  // Bytes outside ASCII, such as UTF-8, pass through unchanged.
  EXPECT_EQ(ctl::HtmlEscaped("Caf\xc3\xa9"), "Caf\xc3\xa9");
}

}  // namespace
}  // namespace dorvex::testing
