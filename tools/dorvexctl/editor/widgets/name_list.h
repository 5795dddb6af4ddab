#pragma once

#include "settings/swap_record.h"

namespace dorvex::ctl::editor {

// The names of a swap entry as a list: positions 1..100, names moved whole (with every byte
// of their field) and the rotation position kept on the name it points at.

/// The last position that holds a name; 0 for none.
int LastUsedPosition(const SwapEntry& e);
/// Puts an empty name at `position`, moving it and the later ones down; false when position
/// 100 holds a name (it would fall off).
bool InsertName(SwapEntry& e, int position);
/// Removes the name at `position`, moving the later ones up; position 100 becomes empty.
void DeleteName(SwapEntry& e, int position);
/// Swaps the names at `position` and `position + step` (step -1 or 1); false past the ends.
bool MoveName(SwapEntry& e, int position, int step);

}  // namespace dorvex::ctl::editor
