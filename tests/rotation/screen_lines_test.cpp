/*
 * Tests ScreenLineReader, which is fed a file piece by piece and gives its lines from Finish; CR
 * LF or a lone CR ends a line, and a lone LF stays inside one.
 */
#include "rotation/screen_lines.h"

#include <gtest/gtest.h>

namespace dorvex {
namespace {

std::vector<std::string> Read(const std::vector<std::string_view>& pieces) {
  ScreenLineReader reader;
  for (std::string_view piece : pieces) {
    if (!reader.Feed(piece)) break;
  }
  return reader.Finish();
}

// A file is read in pieces; wherever a piece ends, the lines are the same.
TEST(ScreenLineReader, LinesDoNotDependOnWhereThePiecesEnd) {
  const std::string long_line(300, 'y');
  const std::vector<std::string> texts = {"a\r\nb\r\n\r\nc\rd\ne", "x\r\n\x1a" "after\r\n", long_line + "\r\nz\r",
                                         "\r\n\n\r"};
  for (const std::string& text : texts) {
    std::vector<std::string> whole = Read({text});
    // Cuts at 0 and at the full size give an empty first or last piece.
    for (size_t cut = 0; cut <= text.size(); ++cut) {
      std::string_view t(text);
      EXPECT_EQ(Read({t.substr(0, cut), t.substr(cut)}), whole) << "cut at " << cut;
    }
  }
  EXPECT_EQ(Read({"a\r", "\nb"}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Read({"\r\n\n\r"}), (std::vector<std::string>{"", "\n"}));
}

}  // namespace
}  // namespace dorvex
