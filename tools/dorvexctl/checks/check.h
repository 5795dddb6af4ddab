#pragma once

#include <cstdint>
#include <set>

#include "board/board_view.h"
#include "ctl_context.h"
#include "checks/problem.h"
#include "board/screen_finder.h"

namespace dorvex::ctl {

/// What the checks look at: the board, the disk, and the year for date rules.
struct CheckScope {
  const BoardView& board;
  FileSystem& files;
  ScreenFinder& screens;
  uint16_t year;
};

/// Every problem of the board, in the order: no data file at all, settings, swap list,
/// holidays, screens, access.
Problems CheckBoard(CheckScope& scope);

void CheckSettings(CheckScope& scope, Problems& problems);
void CheckSwapList(CheckScope& scope, Problems& problems);
void CheckHolidays(CheckScope& scope, Problems& problems);
void CheckScreens(CheckScope& scope, Problems& problems);
void CheckAccess(CheckScope& scope, Problems& problems);
/// Board screens and folders of active targets that the run, as this user, cannot replace.
void CheckTargetAccess(CheckScope& scope, Problems& problems);

/// Place names: "DORVEX.SWP entry 3", "DORVEX.DAT record 12 (Christmas)".
std::string EntryPlace(int entry);
std::string RecordPlace(size_t record, const HolidayStuff& h);

/// True when a directory setting ends in a separator (or is empty, or is a bare drive "C:").
bool EndsAsDirectory(const std::string& dir);

/// A problem for a screen name (or extension) that the installation skips because it is
/// not a plain file name; false when the name is plain.
bool ReportUnsafeName(const std::string& place, const std::string& name, Problems& problems);

/// A problem for a data file that is there but shorter than its record (`size` bytes), with
/// what the run makes of it and what to do.
void CheckWholeFile(const DataFile& file, size_t size, const std::string& consequence, const std::string& hint,
                    Problems& problems);

/// Problems for text fields whose length byte lies beyond the field's maximum.
struct LengthCheck {
  std::string place;
  Problems& problems;

  template <size_t N>
  void Text(const char* key, const Str<N>& s) {
    if (s.length > N) {
      problems.push_back({place + " " + key, "length byte " + std::to_string(s.length) + " is beyond the field's " +
                                                 std::to_string(N) + " characters; the run reads " + std::to_string(N),
                          "write the field again (dorvexctl export, edit, import)"});
    }
  }
  template <class T>
  void Number(const char*, T) {}
  template <size_t N>
  void Bytes(const char*, const std::array<uint8_t, N>&) {}
  template <size_t N, size_t M>
  void TextList(const char* key, const std::array<Str<N>, M>& list) {
    for (size_t k = 0; k < M; ++k) Text((std::string(key) + " " + std::to_string(k + 1)).c_str(), list[k]);
  }
};

}  // namespace dorvex::ctl

namespace dorvex::ctl {

/// Problems that show once the holidays are resolved for the scope's year: switched-on
/// holidays without a date (unless their record is in `reported`), and days with more
/// holidays than a run takes.
void CheckResolvedDates(CheckScope& scope, const std::set<size_t>& reported, Problems& problems);

}  // namespace dorvex::ctl
