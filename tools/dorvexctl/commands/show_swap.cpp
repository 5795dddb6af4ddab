/*
 * Prints the DORVEX.SWP swap list for the show command: a heading counting entries with
 * OnOffSwitch 1, then each entry's fields in a block of its own. Active entries come first and all
 * others after, each under its number from 1 to SwapMax. Entries equal to a value-initialized
 * SwapEntry get no block; their numbers are gathered into one closing line instead.
 */
#include <algorithm>

#include "text/display_text.h"
#include "board/names.h"
#include "commands/show.h"

namespace dorvex::ctl {

namespace {

// An entry counts as empty only when it compares equal to a value-initialized SwapEntry.
bool IsBlank(const SwapEntry& e) { return e == SwapEntry{}; }

void ShowEntry(int i, const SwapEntry& e, std::ostream& out) {
  out << "Entry " << i << ": " << (e.OnOffSwitch == 1 ? "active" : "inactive") << "\n";
  auto line = [&](const char* field, const std::string& value) { out << "  " << PadTo(field, 15) << value << "\n"; };
  line("TargetFile", Quoted(e.TargetFile.Text()) + (e.TargetFile.IsEmpty() ? " (empty: nothing is installed)" : ""));
  line("TargetFilePath", Quoted(e.TargetFilePath.Text()));
  line("OnOffSwitch", std::to_string(e.OnOffSwitch) + " (" + SwitchName(e.OnOffSwitch) + ")");
  line("HolidayFlag", std::to_string(e.HolidayFlag) + " (" + SwitchName(e.HolidayFlag) + ")");
  line("SequenceType", std::to_string(e.SequenceType) + " (" + SequenceName(e.SequenceType) + ")");
  line("LastDone", std::to_string(e.LastDone) + (e.LastDone == 0 ? " (not rotated yet)" : ""));
  std::string names;
  // Names are listed up to the last filled position, so inner gaps show as "(empty)": names at 1
  // and 3 give "1 A  2 (empty)  3 C".
  int last = 0;
  for (int k = 1; k <= SwapListMax; ++k) {
    if (!e.Name(k).IsEmpty()) last = k;
  }
  for (int k = 1; k <= last; ++k) {
    names += (k == 1 ? "" : "  ") + std::to_string(k) + " " + (e.Name(k).IsEmpty() ? "(empty)" : Shown(e.Name(k).Text()));
  }
  line("SwapList", last == 0 ? "(empty)" : names);
  // Filler0 gets a line only when one of its bytes is nonzero.
  if (!std::all_of(e.Filler0.begin(), e.Filler0.end(), [](uint8_t b) { return b == 0; })) {
    line("Filler0", ReservedBytes(e.Filler0.data(), e.Filler0.size()));
  }
}

}  // namespace

void ShowSwapList(const DataFile& swap, std::ostream& out) {
  if (!swap.present) {
    out << "DORVEX.SWP: missing; a run creates it with 20 empty, inactive entries\n";
    return;
  }
  SwapStuff list = SwapListOf(swap);
  int active = 0;
  for (const SwapEntry& e : list.entries) active += e.OnOffSwitch == 1 ? 1 : 0;
  out << "DORVEX.SWP (" << swap.bytes.size() << " bytes): " << active << " of " << SwapMax << " entries active\n";
  std::string blank;
  for (bool want_active : {true, false}) {
    for (int i = 1; i <= SwapMax; ++i) {
      const SwapEntry& e = list.Entry(i);
      if ((e.OnOffSwitch == 1) != want_active) continue;
      if (IsBlank(e)) {
        blank += (blank.empty() ? "" : " ") + std::to_string(i);
        continue;
      }
      ShowEntry(i, e, out);
    }
  }
  if (!blank.empty()) out << "Empty entries: " << blank << "\n";
}

}  // namespace dorvex::ctl
