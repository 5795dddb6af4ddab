#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvex {

constexpr size_t kScreenLinesMax = 75;   // lines a screen keeps
constexpr size_t kScreenLineLength = 255;

/// The lines of a text screen as the console runtime reads them: the text ends at its first
/// Ctrl-Z; a line ends at a carriage return, with a line feed right after it belonging to that
/// end (any other line feed is an ordinary character). Each line is cut to 255 characters. At
/// most 75 lines are kept: from the 76th on, each line takes the place of line 75.
std::vector<std::string> ReadScreenLines(std::string_view text);

}  // namespace dorvex
