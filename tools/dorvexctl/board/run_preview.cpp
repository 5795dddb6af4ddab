#include "board/run_preview.h"

#include "calendar/holiday_rules.h"
#include "calendar/holiday_table.h"
#include "calendar/todays_holidays.h"
#include "rotation/file_swapper.h"
#include "support/random_source.h"

#include <algorithm>
#include <cstdio>

namespace dorvex::ctl {

namespace {

/// The run's messages when it cannot load DORVEX.DAT, or empty.
std::string LoadFailure(const DataFile& dat, FileSystem& files) {
  if (!dat.present) return "\"Unable to find DORVEX.DAT\", \"Unable load holiday array!\"";
  FileHandle handle = kNoFile;
  // The run opens the holiday file asking for write access too.
  if (files.Open(dat.name, OpenMode::kReadWrite, &handle) != 0) return "\"Unable load holiday array!\" (DORVEX.DAT cannot be opened for writing)";
  files.Close(handle);
  if (dat.bytes.size() < kHolidaySize) return "\"Unable to find any holidays!\", \"Unable load holiday array!\"";
  return "";
}

/// The run's line when it cannot open DORVEX.INI or DORVEX.SWP for reading and writing at
/// start-up (it ends there whatever the swap list holds), or empty.
std::string StartFailure(const BoardFiles& board, FileSystem& files) {
  const std::pair<const DataFile*, const char*> loads[] = {{&board.ini, "LoadINIData"}, {&board.swap, "LoadSwapData"}};
  for (const auto& [file, where] : loads) {
    FileHandle handle = kNoFile;
    if (!file->present) continue;
    int error = files.Open(file->name, OpenMode::kReadWrite, &handle);
    if (error == 0) {
      files.Close(handle);
      continue;
    }
    char line[64];
    std::snprintf(line, sizeof line, "\"Runtime error %03d at %s.\"", error, where);
    return line + (" (" + file->name + " cannot be opened for writing)");
  }
  return "";
}

/// The names a random rotation may take: positions 1..n, without LastDone when n > 1.
std::vector<std::string> RandomCandidates(const SwapEntry& e) {
  int n = 0;
  for (const Str<8>& name : e.SwapList) n += name.IsEmpty() ? 0 : 1;
  std::vector<std::string> names;
  for (int p = 1; p <= std::max(n, 1); ++p) {
    if (n > 1 && p == e.LastDone) continue;
    names.push_back(e.Name(p).Text());
  }
  return names;
}

}  // namespace

RunPreview PreviewRun(const BoardView& board, const TodayDate& today, FileSystem& files) {
  RunPreview preview;
  preview.stop_message = StartFailure(board.files, files);
  if (!preview.stop_message.empty() || board.SwapCount == 0) return preview;
  if (board.holiday_stage) {
    preview.stop_message = LoadFailure(board.files.dat, files);
    if (!preview.stop_message.empty()) return preview;
    std::vector<HolidayStuff> table = DecodeHolidayFile(board.files.dat.bytes);
    ComputeHolidayDates(table, today.DYear);
    SelectTodays(table, today, preview.Todays, preview.HolidayCount);
  }
  SwapStuff swap = board.swap;
  int16_t count = preview.HolidayCount;
  RandomSource random(0);
  TypeOfDayList type_of_day{};
  ChooseScreens(swap, preview.Todays, count, random, type_of_day);
  for (int i = 1; i <= SwapMax; ++i) {
    const SwapEntry& e = board.swap.Entry(i);
    if (e.OnOffSwitch != 1) continue;
    const HolidayStuff& chosen = type_of_day[static_cast<size_t>(i - 1)];
    TargetChoice choice{i, chosen.HolidayName.Text(), chosen.HolidayCode.Text(), {}};
    bool rotated_at_random = e.SequenceType == 0 && choice.label == "Random Swap";
    choice.candidates = rotated_at_random ? RandomCandidates(e) : std::vector<std::string>{choice.screen};
    preview.choices.push_back(choice);
  }
  return preview;
}

}  // namespace dorvex::ctl
