#pragma once

#include <string>
#include <vector>

namespace dorvex::ctl {

/// The colour of a tile.
enum class TileKind { kInformation, kProblem };

/// The ANSI text of a labelled tile in place of a picture: a band of the full 80 columns with
/// the title and the lines below it. Control bytes of the texts show as "?" and long texts are
/// cut, so the tile keeps its shape whatever a data file holds.
std::string TileText(TileKind kind, const std::string& title, const std::vector<std::string>& lines);

}  // namespace dorvex::ctl
