/*
 * Shows what one run of the board would do on a given date, changing nothing: the holidays found,
 * each swap entry's chosen screen or candidates, and where each kind of each screen would come
 * from. CmdPreview parses the date or takes today's, loads and views the board, computes a
 * RunPreview and prints it through PreviewText, and can also write an HTML page. PreviewBoard
 * prints the same text for files already read. The exit code is kExitProblems when the run would
 * stop or a screen or one of its kinds would be missing.
 */
#include <cstdio>

#include "board/board_view.h"
#include "calendar/date_math.h"
#include "commands/commands.h"
#include "text/display_text.h"
#include "board/names.h"
#include "board/run_preview.h"
#include "board/resolved_holidays.h"
#include "rotation/screen_name.h"
#include "board/screen_finder.h"
#include "text/holiday_words.h"
#include "pictures/preview_page.h"

namespace dorvex::ctl {

namespace {

/// Today's date from "YYYY-MM-DD"; empty when it is no date.
std::optional<TodayDate> ParseDate(const std::string& text) {
  // Exactly ten characters must give exactly three fields: "1995-12-25" gives 3, while
  // "1995-1-255" reads day 25 and a leftover '5', so sscanf returns 4 and the text is refused.
  unsigned year = 0, month = 0, day = 0;
  char tail = 0;
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4u-%2u-%2u%c", &year, &month, &day, &tail) != 3) return std::nullopt;
  // Years before 1583 and days the month lacks, such as 1995-02-30, are refused.
  if (year < 1583 || !IsDayOfYear(static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day))) {
    return std::nullopt;
  }
  TodayDate today{static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day), 0};
  // The weekday is computed from the date itself, not taken from the clock.
  today.DDOW = GetDOW(DateTime{today.DYear, today.DMonth, today.DDay, 0, 0, 0});
  return today;
}

/// One line per configured kind of a screen name: where the run would take it from.
bool ShowScreen(const std::string& name, const INIStuff& ini, ScreenFinder& screens, std::ostream& out) {
  // Returns false if any configured kind of the screen is skipped or not found; every kind is
  // still printed.
  bool all_found = true;
  for (const ScreenKind& kind : ConfiguredKinds(ini)) {
    std::string file = name + "." + kind.extension;
    // Both the bare name and the name with its extension must pass IsPlainScreenName.
    if (!IsPlainScreenName(name) || !IsPlainScreenName(file)) {
      out << "    " << PadTo(kind.label, 8) << PadTo(Shown(file), 14) << "SKIPPED: not a plain file name\n";
      all_found = false;
      continue;
    }
    // An empty result from Find means no source holds that file.
    std::string source = screens.Find(name, kind.extension);
    out << "    " << PadTo(kind.label, 8) << PadTo(Shown(file), 14)
        << (source.empty() ? "NOT FOUND: the target is left without this kind" : "from " + Shown(source)) << "\n";
    all_found = all_found && !source.empty();
  }
  return all_found;
}

}  // namespace

/// The text of preview, from its date on.
static int PreviewText(CtlContext& ctx, const BoardView& board, const RunPreview& run, const TodayDate& date);

int CmdPreview(CtlContext& ctx, const std::string& date, const std::string& html_dir) {
  std::optional<TodayDate> today;
  if (date.empty()) {
    // With no date given, today's date and weekday come from ctx.now.
    today = TodayDate{ctx.now.year, ctx.now.month, ctx.now.day, ctx.now.day_of_week};
  } else if (!(today = ParseDate(date))) {
    ctx.err << "dorvexctl: " << date << " is not a date. Write it as YYYY-MM-DD, for example 1995-12-25.\n";
    return kExitUsage;
  }
  BoardFiles files;
  if (!LoadBoard(ctx, files)) return kExitUsage;
  BoardView board = ViewBoard(files);
  RunPreview run = PreviewRun(board, *today, ctx.files);
  // The text's exit code is kept unless writing the page fails, which turns it into kExitUsage.
  int code = PreviewText(ctx, board, run, *today);
  if (!html_dir.empty()) {
    if (!WritePreviewPage(ctx, board, run, *today, html_dir)) return kExitUsage;
    ctx.out << "Page written: " << html_dir << (html_dir.ends_with('/') ? "" : "/") << "index.html\n";
  }
  return code;
}

// Prints the same text as preview for files already read; no page is written.
int PreviewBoard(CtlContext& ctx, const BoardFiles& files, const TodayDate& today) {
  BoardView board = ViewBoard(files);
  return PreviewText(ctx, board, PreviewRun(board, today, ctx.files), today);
}

static int PreviewText(CtlContext& ctx, const BoardView& board, const RunPreview& run, const TodayDate& date) {
  const TodayDate* today = &date;
  std::ostream& out = ctx.out;
  char heading[64];
  std::snprintf(heading, sizeof heading, "%04u-%02u-%02u", today->DYear, today->DMonth, today->DDay);
  out << "A run on " << heading << " (" << WeekdayName(today->DDOW) << "):\n";

  // A stop message ends the preview at once with kExitProblems, before any entry is listed.
  if (!run.stop_message.empty()) {
    out << "  The run stops: " << run.stop_message << "\n  Nothing is installed and DORVEX.SWP is not written.\n";
    return kExitProblems;
  }
  // With no active swap entry there is nothing to choose, and that is not counted as a problem.
  if (board.SwapCount == 0) {
    out << "  No swap entry is active: nothing is chosen or installed.\n";
    return kExitFine;
  }
  if (board.holiday_stage) {
    // Only the first HolidayCount entries of Todays are shown.
    out << "  Holidays today: " << TodaysHolidaysText(run.Todays.data(), run.HolidayCount) << "\n";
  } else {
    out << "  No active swap entry is holiday-enabled: DORVEX.DAT is not read.\n";
  }

  // One ScreenFinder serves all entries, so its archive state is reported once at the end.
  ScreenFinder screens(board.ini, ctx.files, ctx.list_archive, ctx.list_folder);
  bool all_found = true;
  for (const TargetChoice& choice : run.choices) {
    const SwapEntry& e = board.swap.Entry(choice.entry);
    out << "Entry " << choice.entry << " " << Quoted(e.TargetFilePath.Text() + e.TargetFile.Text()) << " ("
        << Shown(choice.label) << "): ";
    // An entry without a TargetFile is shown but does not count against all_found.
    if (e.TargetFile.IsEmpty()) {
      out << "TargetFile is empty, so nothing is installed\n";
      continue;
    }
    // With several candidates all are listed, and each is checked below.
    if (choice.candidates.size() > 1) {
      out << "installs one of";
      for (const std::string& name : choice.candidates) out << " " << (name.empty() ? "(empty position)" : Shown(name));
      out << "\n";
    } else if (choice.screen.empty()) {
      out << "no screen is chosen: the current screens are removed and none is installed\n";
      all_found = false;
      continue;
    } else {
      out << "installs " << Shown(choice.screen) << "\n";
    }
    // With a single candidate, its screen lines follow without a heading that names it.
    for (const std::string& name : choice.candidates) {
      if (name.empty()) {
        out << "    (empty position: the current screens would be removed and none installed)\n";
        all_found = false;
        continue;
      }
      if (choice.candidates.size() > 1) out << "  " << Shown(name) << ":\n";
      // ShowScreen is called first, so every screen's lines print even after a missing one.
      all_found = ShowScreen(name, board.ini, screens, out) && all_found;
    }
  }
  // The archive note is shown once, only when ArchiveFile is set and the finder found the archive
  // unusable.
  if (!board.ini.ArchiveFile.IsEmpty() && screens.ArchiveUnusable()) {
    out << "The archive " << Quoted(screens.ArchiveName()) << " is missing or unreadable; the run reports it for every screen.\n";
  }
  return all_found ? kExitFine : kExitProblems;
}

}  // namespace dorvex::ctl
