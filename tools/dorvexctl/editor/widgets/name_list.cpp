/*
 * Edits the 1-based name positions of a SwapEntry in place. Whole Name entries are shifted or
 * swapped, and LastDone moves with the name it points at, so a rotation goes on from the same name
 * after an edit.
 */
#include "editor/widgets/name_list.h"

#include <utility>

namespace dorvex::ctl::editor {

int LastUsedPosition(const SwapEntry& e) {
  for (int k = SwapListMax; k >= 1; --k) {
    if (!e.Name(k).IsEmpty()) return k;
  }
  return 0;
}

bool InsertName(SwapEntry& e, int position) {
  if (position < 1 || position > SwapListMax || !e.Name(SwapListMax).IsEmpty()) return false;
  // Example: inserting at 2 with LastDone 3 moves names 2..99 to 3..100, and LastDone becomes 4,
  // still on the same name.
  for (int k = SwapListMax; k > position; --k) e.Name(k) = e.Name(k - 1);
  e.Name(position) = Str<8>{};
  if (e.LastDone >= position && e.LastDone < SwapListMax) ++e.LastDone;
  return true;
}

void DeleteName(SwapEntry& e, int position) {
  if (position < 1 || position > SwapListMax) return;
  // Example: deleting 5 with LastDone 5 leaves LastDone at 4. The position after it, 5, now holds
  // the name that was at 6.
  for (int k = position; k < SwapListMax; ++k) e.Name(k) = e.Name(k + 1);
  e.Name(SwapListMax) = Str<8>{};
  // The next rotation goes on with the name that followed the removed one.
  if (e.LastDone >= position && e.LastDone > 0 && e.LastDone <= SwapListMax) --e.LastDone;
}

bool MoveName(SwapEntry& e, int position, int step) {
  int other = position + step;
  if (position < 1 || position > SwapListMax || other < 1 || other > SwapListMax) return false;
  std::swap(e.Name(position), e.Name(other));
  // LastDone follows whichever of the two swapped names it pointed at. Any other value stays as it
  // was.
  if (e.LastDone == position) {
    e.LastDone = static_cast<uint8_t>(other);
  } else if (e.LastDone == other) {
    e.LastDone = static_cast<uint8_t>(position);
  }
  return true;
}

}  // namespace dorvex::ctl::editor
