/*
 * Reports screen names whose files a run would not find. It covers each active swap entry's listed
 * names and, when the board takes holidays, each switched-on holiday's code. Each name is looked
 * up once per configured kind through the shared ScreenFinder, and all of a name's missing kinds
 * go into one problem.
 */
#include "checks/check.h"
#include "text/display_text.h"
#include "rotation/screen_name.h"

namespace dorvex::ctl {

namespace {

/// One problem line for a screen name that lacks some of its configured kinds.
void CheckScreenName(CheckScope& scope, const std::string& place, const std::string& name, Problems& problems) {
  if (!IsPlainScreenName(name)) return;  // reported as unsafe already
  std::string missing;
  for (const ScreenKind& kind : ConfiguredKinds(scope.board.ini)) {
    if (!IsPlainScreenName(name + "." + kind.extension)) continue;  // the extension is reported
    if (scope.screens.Find(name, kind.extension).empty()) {
      // Missing screens are joined with commas, so a name that lacks two kinds gives one line
      // naming both files.
      missing += (missing.empty() ? "" : ", ") + Shown(name + "." + kind.extension);
    }
  }
  if (missing.empty()) return;
  std::string where = "in " + Quoted(scope.board.ini.SourcePath.Text());
  if (!scope.screens.ArchiveName().empty()) where += " nor in the archive " + Quoted(scope.screens.ArchiveName());
  problems.push_back({place, "no screen " + missing + " " + where + "; the target is left without such a screen",
                      "add the screen file, or remove the name"});
}

}  // namespace

void CheckScreens(CheckScope& scope, Problems& problems) {
  const BoardView& board = scope.board;
  for (int i = 1; i <= SwapMax; ++i) {
    const SwapEntry& e = board.swap.Entry(i);
    if (e.OnOffSwitch != 1 || e.TargetFile.IsEmpty()) continue;
    int count = 0;
    // Only non-empty names are counted, so with a gap in the list the last filled positions lie
    // beyond `count` and go unchecked here.
    for (const Str<8>& name : e.SwapList) count += name.IsEmpty() ? 0 : 1;
    // The run chooses from the first `count` positions only.
    for (int k = 1; k <= count; ++k) {
      if (e.Name(k).IsEmpty()) continue;
      CheckScreenName(scope, EntryPlace(i) + " SwapList " + std::to_string(k), e.Name(k).Text(), problems);
    }
  }
  if (!board.takes_holidays) return;
  size_t readable = std::min<size_t>(board.holidays.size(), HoliArrayLimit);
  for (size_t r = 0; r < readable; ++r) {
    const HolidayStuff& h = board.holidays[r];
    if (h.OnOffSwitch != 1) continue;
    std::string place = RecordPlace(r + 1, h) + " HolidayCode";
    // An empty code gets its own problem and no lookup.
    if (h.HolidayCode.IsEmpty()) {
      problems.push_back({place, "the holiday has no code, so a target that takes it loses its screens and gets none",
                          "write the base name of the holiday's screens"});
      continue;
    }
    CheckScreenName(scope, place, h.HolidayCode.Text(), problems);
  }
}

}  // namespace dorvex::ctl
