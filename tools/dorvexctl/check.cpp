/*
 * Gathers a board's problems by running the settings, swap list, holiday, screen and access checks
 * in that order into one list. It also supplies the place names and name tests those checks share.
 * ReportUnsafeName tests names only when the screen-name header is found at build time; without
 * it, it reports nothing and returns false.
 */
#include "check.h"

#include "display_text.h"
#if __has_include("rotation/screen_name.h")
#include "rotation/screen_name.h"
#define DORVEX_HAVE_SCREEN_NAME 1
#endif

namespace dorvex::ctl {

Problems CheckBoard(CheckScope& scope) {
  Problems problems;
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
  // Only a two-character value ending in ':' counts as a bare drive, so "C:" passes while "C:X"
  // does not.
  return last == '\\' || last == '/' || (dir.size() == 2 && last == ':');
}

bool ReportUnsafeName(const std::string& place, const std::string& name, Problems& problems) {
#ifdef DORVEX_HAVE_SCREEN_NAME
  if (IsPlainScreenName(name)) return false;
  problems.push_back({place, "the name " + Quoted(name) + " is not a plain file name; the run will not install it",
                      "use letters and digits only, without \\ / : * ? [ or a leading -"});
  return true;
#else
  (void)place;
  (void)name;
  (void)problems;
  return false;
#endif
}

}  // namespace dorvex::ctl
