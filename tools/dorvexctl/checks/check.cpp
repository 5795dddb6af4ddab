/*
 * Gathers every problem of a board into one list. First comes a note when none of the three data
 * files is present, then the settings, swap list, holiday, screen and access checks in that order,
 * each appending to the same list. It also holds the helpers those checks share: place names, the
 * directory-ending test, the short-file test and the test for names that are not plain file names.
 */
#include "checks/check.h"

#include "text/display_text.h"
#include "rotation/screen_name.h"

namespace dorvex::ctl {

Problems CheckBoard(CheckScope& scope) {
  Problems problems;
  const BoardFiles& files = scope.board.files;
  if (!files.ini.present && !files.swap.present && !files.dat.present) {
    problems.push_back({"DORVEX.INI, DORVEX.SWP, DORVEX.DAT",
                        "none of the data files is here; a run here creates an empty swap list and installs nothing",
                        "run dorvexctl in the board's Dorvex directory, or give -C DIR"});
  }
  CheckSettings(scope, problems);
  CheckSwapList(scope, problems);
  CheckHolidays(scope, problems);
  CheckScreens(scope, problems);
  CheckAccess(scope, problems);
  return problems;
}

std::string EntryPlace(int entry) { return "DORVEX.SWP entry " + std::to_string(entry); }

std::string RecordPlace(size_t record, const HolidayStuff& h) {
  return "DORVEX.DAT record " + std::to_string(record) + " (" + Shown(h.HolidayName.Text()) + ")";
}

bool EndsAsDirectory(const std::string& dir) {
  if (dir.empty()) return true;
  char last = dir.back();
  // A two-character value ending in ':' is a bare drive, so "C:" passes while "C:X" does not.
  return last == '\\' || last == '/' || (dir.size() == 2 && last == ':');
}

void CheckWholeFile(const DataFile& file, size_t size, const std::string& consequence, const std::string& hint,
                    Problems& problems) {
  // An absent file, or one holding at least `size` bytes, is not a problem here. With size 100 and
  // 40 bytes the text reads "the file holds only 40 of its 100 bytes"; with no bytes it reads "the
  // file is empty".
  if (!file.present || file.bytes.size() >= size) return;
  std::string what = file.bytes.empty() ? std::string("the file is empty")
                                        : "the file holds only " + std::to_string(file.bytes.size()) + " of its " +
                                              std::to_string(size) + " bytes";
  problems.push_back({file.name, what + "; " + consequence, hint});
}

bool ReportUnsafeName(const std::string& place, const std::string& name, Problems& problems) {
  if (IsPlainScreenName(name)) return false;
  problems.push_back({place, "the name " + Quoted(name) + " is not a plain file name; the run skips it",
                      "use a plain DOS file name: no \\ / : * ? [, no control characters, no leading -"});
  return true;
}

}  // namespace dorvex::ctl
