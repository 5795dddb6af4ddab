#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvex {

constexpr size_t kScreenLinesMax = 75;  // lines a screen keeps
constexpr size_t kScreenLineLength = 255;

/// Reads the lines of a text screen, piece by piece, as the console runtime reads them: the
/// text ends at its first Ctrl-Z; a line ends at a carriage return, with a line feed right
/// after it belonging to that end (any other line feed is an ordinary character). Each line
/// is cut to 255 characters. At most 75 lines are kept: from the 76th on, each line takes the
/// place of line 75.
class ScreenLineReader {
 public:
  /// Takes the next piece of the file; false once the text has ended at a Ctrl-Z.
  bool Feed(std::string_view piece);
  /// The lines read, an unfinished last line included.
  std::vector<std::string> Finish();

 private:
  void EndLine();

  std::vector<std::string> lines_;
  std::string line_;
  bool in_line_ = false;   // characters since the last line end
  bool after_cr_ = false;  // a line feed now belongs to the line end
  bool ended_ = false;
};

}  // namespace dorvex
