/*
 * Checks each entry of DORVEX.SWP that differs from an empty entry: its switch bytes, its text
 * field lengths, its list of names, and its target name and folder. A short file and a file with
 * no active target are reported first. CheckNames follows how the run counts a list. The run
 * counts the non-empty names and chooses among the first that many positions, so a gap both
 * exposes an empty position and hides the last name.
 */
#include "checks/check.h"
#include "board/host_places.h"
#include "text/display_text.h"
#include "board/record_fields.h"
#include "rotation/screen_name.h"
#include "support/file_exists.h"

namespace dorvex::ctl {

namespace {

void CheckSwitch(const std::string& place, const char* key, uint8_t value, Problems& problems) {
  if (value > 1) {
    problems.push_back({place + " " + key, "switch byte " + std::to_string(value) + " counts as Off (only 1 is On)",
                        "write 0 for Off or 1 for On"});
  }
}

void CheckNames(const std::string& place, const SwapEntry& e, Problems& problems) {
  // `last` is the highest filled position and `count` the number of filled ones: names at 1, 2 and
  // 4 give last 4 and count 3, so position 3 can be chosen while position 4 is never shown.
  int last = 0;
  int count = 0;
  for (int k = 1; k <= SwapListMax; ++k) {
    if (e.Name(k).IsEmpty()) continue;
    last = k;
    ++count;
    ReportUnsafeName(place + " SwapList " + std::to_string(k), e.Name(k).Text(), problems);
  }
  for (int k = 1; k < last; ++k) {
    if (!e.Name(k).IsEmpty()) continue;
    problems.push_back({place + " SwapList " + std::to_string(k),
                        "empty position before later names; the run counts " + std::to_string(count) +
                            " names, can choose this empty one and never shows position " + std::to_string(last),
                        "move the later names up so that the list has no gaps"});
    // One gap per entry is reported, at the first empty position.
    break;
  }
  // An empty list is not reported for LastDone, but with 3 names a LastDone of 5 is.
  if (e.LastDone > count && count > 0) {
    problems.push_back({place + " LastDone", std::to_string(e.LastDone) + " lies beyond the " + std::to_string(count) +
                                                 " names of the list",
                        "set it to 0; sequential rotation would start again at position 1"});
  }
  if (e.OnOffSwitch == 1 && count == 0) {
    problems.push_back({place + " SwapList", "the entry is active but has no names; on a day without a holiday the run removes its screens and installs none",
                        "add screen names, or switch the entry off"});
  }
}

}  // namespace

void CheckSwapList(CheckScope& scope, Problems& problems) {
  const DataFile& file = scope.board.files.swap;
  CheckWholeFile(file, kSwapSize, "the run takes the missing entries as empty and switched off",
                 "import the swap list again from an export, or remove the file to start with an empty list", problems);
  if (scope.board.files.swap.present && scope.board.SwapCount == 0) {
    problems.push_back({"DORVEX.SWP", "no target is active; a run installs nothing",
                        "add one with dorvexctl edit (Swap list: a target, its names, Active On)"});
  }
  for (int i = 1; i <= SwapMax; ++i) {
    const SwapEntry& e = scope.board.swap.Entry(i);
    // Entries equal to a default SwapEntry are unused and skipped entirely.
    if (e == SwapEntry{}) continue;
    std::string place = EntryPlace(i);
    LengthCheck lengths{place, problems};
    VisitSwapFields(e, lengths);
    CheckSwitch(place, "OnOffSwitch", e.OnOffSwitch, problems);
    CheckSwitch(place, "HolidayFlag", e.HolidayFlag, problems);
    CheckNames(place, e, problems);
    std::string dir = e.TargetFilePath.Text();
    // Without a target name no path check follows; the missing name is a problem only when the
    // entry is on.
    if (e.TargetFile.IsEmpty()) {
      if (e.OnOffSwitch == 1) {
        problems.push_back({place + " TargetFile", "the entry is active but names no target screen; nothing is installed",
                            "write the board screen's base name, or switch the entry off"});
      }
      continue;
    }
    if (!IsPlainScreenName(e.TargetFile.Text())) {
      // The installation takes the target name as it is, so such a name reaches elsewhere.
      problems.push_back({place + " TargetFile", Quoted(e.TargetFile.Text()) +
                                                     " is not a plain file name; the run erases and writes the target screens under it as it stands",
                          "keep TargetFile a plain base name and put the directory into TargetFilePath"});
    }
    // A path without a final separator is not tested for existence; the existence test runs only
    // for switched-on entries with a non-empty path.
    if (!EndsAsDirectory(dir)) {
      problems.push_back({place + " TargetFilePath", Quoted(dir) + " does not end with a backslash, so the screen name is joined to it without one",
                          "write it as " + Quoted(dir + "\\")});
    } else if (e.OnOffSwitch == 1 && !dir.empty() && !FileExists(scope.files, dir)) {
      problems.push_back({place + " TargetFilePath", "the directory " + Quoted(dir) + " does not exist (" +
                                                         HostPlace(scope.files, dir) + "); no screen can be installed",
                          "correct it to the board's screens directory"});
    }
  }
}

}  // namespace dorvex::ctl
