#pragma once

#include <string>

namespace dorvex {

/// The banner's title line: name, version, notice, year and author, cut to 80 characters.
std::string MainTitleLine();

/// Draws the framed title box over rows 1 to 3 with the title line from column 3 of row 2.
void DisplayMainTitle();

}  // namespace dorvex
