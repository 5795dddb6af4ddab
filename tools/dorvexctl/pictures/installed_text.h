#pragma once

#include <string>
#include <string_view>

namespace dorvex::ctl {

/// How the installation finishes a screen of one kind.
struct Finishing {
  bool finished = false;   // the lines are rewritten (a clear or a pause code is configured)
  bool pause_cut = false;  // cut to 22 lines, for the pause line after them
};

/// The text of a screen as it will be installed, without the board software's codes: the
/// text up to its first Ctrl-Z (what follows, a SAUCE record, is no text to show). A finished
/// screen has every line whole and ending in CR LF, and with a pause code only its first 22
/// lines. A line ends at a CR, with an LF right after it belonging to that end.
std::string InstalledScreenText(std::string_view source, Finishing finishing);

}  // namespace dorvex::ctl
