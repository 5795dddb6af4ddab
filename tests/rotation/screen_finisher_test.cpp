#include "rotation/screen_finisher.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rotation/screen_art.h"

namespace dorvex {
namespace {

/// `text` finished with prefix "P" and `pause`, fed in pieces of `piece` bytes (0: whole).
std::string Finished(const std::string& text, const std::string& pause, size_t piece = 0) {
  std::string out;
  ScreenFinisher finisher("P", pause, [&out](std::string_view bytes) { out.append(bytes); });
  std::string_view rest(text);
  // Piece 0 means one piece holding the whole text; the max keeps the size at least 1 when the
  // text is empty.
  if (piece == 0) piece = std::max<size_t>(rest.size(), 1);
  while (!rest.empty()) {
    finisher.Feed(rest.substr(0, piece));
    // The last piece may be shorter than piece, so min keeps remove_prefix within the view.
    rest.remove_prefix(std::min(piece, rest.size()));
  }
  finisher.Finish();
  return out;
}

std::string NumberedLines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

TEST(ScreenFinisher, KeepsEveryLineWholeAndTheBytesFromTheFirstCtrlZOn) {
  struct Case {
    std::string name, text, plain, paused;  // finished without and with a pause code
  };
  const std::string art = testing::AnsiArtwork(30);
  const std::string sauce = "\x1a" + testing::SauceRecord();
  const std::string long_line(5000, 'x');
  std::string art_paused;  // the first 22 rows of the drawing
  // Each of the 30 rows ends in CR LF and end includes those two bytes, so after 22 rounds
  // art_paused holds rows 1 to 22 with their line ends, which is what a pause keeps.
  for (size_t pos = 0, rows = 0; rows < 22; ++rows) {
    size_t end = art.find("\r\n", pos) + 2;
    art_paused += art.substr(pos, end - pos);
    pos = end;
  }
  const std::vector<Case> cases = {
      {"two lines", "Hi\r\nthere\r\n", "PHi\r\nthere\r\n", "PHi\r\nthere\r\n@PAUSE@\r\n"},
      {"ANSI artwork with SAUCE", art + sauce, "P" + art + sauce, "P" + art_paused + "@PAUSE@\r\n" + sauce},
      {"no line break at all", long_line, "P" + long_line + "\r\n", "P" + long_line + "\r\n@PAUSE@\r\n"},
      {"200 lines", NumberedLines(1, 200), "P" + NumberedLines(1, 200), "P" + NumberedLines(1, 22) + "@PAUSE@\r\n"},
      {"LF-only lines are one line", "a\nb\nc\n", "Pa\nb\nc\n\r\n", "Pa\nb\nc\n\r\n@PAUSE@\r\n"},
      {"Ctrl-Z in the middle", "one\r\ntwo\x1a three\r\nfour\r\n", "Pone\r\ntwo\r\n\x1a three\r\nfour\r\n",
       "Pone\r\ntwo\r\n@PAUSE@\r\n\x1a three\r\nfour\r\n"},
      {"Ctrl-Z first", "\x1a all gone", "\x1a all gone", "@PAUSE@\r\n\x1a all gone"},
      {"Ctrl-Z after a line end", "x\r\x1a\n", "Px\r\n\x1a\n", "Px\r\n@PAUSE@\r\n\x1a\n"},
      {"empty", "", "", "@PAUSE@\r\n"},
      {"CR alone ends a line", "a\rb\r\n\r\nc", "Pa\r\nb\r\n\r\nc\r\n", "Pa\r\nb\r\n\r\nc\r\n@PAUSE@\r\n"},
      {"empty line 1", "\r\n\n\r", "P\r\n\n\r\n", "P\r\n\n\r\n@PAUSE@\r\n"},
      {"30 lines and a tail", NumberedLines(1, 30) + "\x1a" "end", "P" + NumberedLines(1, 30) + "\x1a" "end",
       "P" + NumberedLines(1, 22) + "@PAUSE@\r\n\x1a" "end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Finished(c.text, ""), c.plain);
    EXPECT_EQ(Finished(c.text, "@PAUSE@"), c.paused);
    // Wherever the pieces end, the result is the same.
    for (size_t piece : {1, 2, 3, 7, 64}) {
      EXPECT_EQ(Finished(c.text, "", piece), c.plain) << "pieces of " << piece;
      EXPECT_EQ(Finished(c.text, "@PAUSE@", piece), c.paused) << "pieces of " << piece;
    }
  }
}

// A screen of one endless line passes through piece by piece: nothing is held back, so memory
// does not grow with the line.
TEST(ScreenFinisher, StreamsALineOfAnyLengthWithoutHoldingItBack) {
  const std::string piece(65536, 'x');
  // held_back is the largest gap, after any Feed, between the bytes owed (5 prefix bytes plus all
  // bytes fed) and the bytes the sink has seen; 0 means each piece is passed on before Feed
  // returns.
  size_t total = 0, largest = 0, held_back = 0;
  ScreenFinisher finisher("@CLS@", "", [&](std::string_view bytes) {
    total += bytes.size();
    largest = std::max(largest, bytes.size());
  });
  for (int i = 0; i < 128; ++i) {  // 8 MiB on one line
    finisher.Feed(piece);
    held_back = std::max(held_back, 5 + (i + 1) * piece.size() - total);
  }
  finisher.Finish();
  // The 2 extra bytes are the CR LF that Finish adds because the line never ends.
  EXPECT_EQ(total, 5 + 128 * piece.size() + 2);
  EXPECT_EQ(largest, piece.size());
  EXPECT_EQ(held_back, 0u);
}

}  // namespace
}  // namespace dorvex
