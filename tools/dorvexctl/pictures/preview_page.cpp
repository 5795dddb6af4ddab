/*
 * Builds preview's page for one run. The title comes from today's date and weekday, and the intro
 * paragraphs depend on how the run ends. Each target choice gets a block with one picture per
 * configured screen kind. One ScreenFinder and one ScreenPictures are shared by all blocks, so a
 * screen offered to two targets is drawn once and its PNG is listed once. The collected PNGs and
 * the page then go to WritePage.
 */
#include "pictures/preview_page.h"

#include <cstdio>

#include "board/names.h"
#include "pictures/page_writer.h"
#include "pictures/screen_pictures.h"
#include "text/display_text.h"
#include "text/holiday_words.h"

namespace dorvex::ctl {

namespace {

/// The targets and their screens, as the text lists them.
void AddEntries(const BoardView& board, const RunPreview& run, ScreenPictures& pictures, Page& page) {
  // The kinds are worked out once, and each candidate screen gets one picture per kind in this
  // order.
  std::vector<ScreenKind> kinds = ConfiguredKinds(board.ini);
  for (const TargetChoice& choice : run.choices) {
    const SwapEntry& e = board.swap.Entry(choice.entry);
    PageBlock block;
    // The heading joins the target's path and file with nothing between them. For example, entry 3
    // with path "SCREENS\" and file "WELCOME.ANS" gives Entry 3 "SCREENS\WELCOME.ANS" followed by
    // the label.
    block.heading = "Entry " + std::to_string(choice.entry) + " " + Quoted(e.TargetFilePath.Text() + e.TargetFile.Text()) +
                    " (" + Shown(choice.label) + ")";
    // The cases are checked in this order: an empty TargetFile wins over everything else, and
    // several candidates win over an empty chosen screen.
    if (e.TargetFile.IsEmpty()) {
      block.facts.push_back("TargetFile is empty, so nothing is installed");
    } else if (choice.candidates.size() > 1) {
      std::string names;
      for (const std::string& name : choice.candidates) names += " " + (name.empty() ? "(empty position)" : Shown(name));
      block.facts.push_back("installs one of" + names);
    } else if (choice.screen.empty()) {
      block.facts.push_back("no screen is chosen: the current screens are removed and none is installed");
    } else {
      block.facts.push_back("installs " + Shown(choice.screen));
    }
    // No pictures are drawn when the target is empty, or when there is at most one candidate and
    // no screen is chosen. With two or more candidates, pictures are drawn even if the chosen
    // screen is empty.
    bool installs = !e.TargetFile.IsEmpty() && !(choice.candidates.size() <= 1 && choice.screen.empty());
    // When installs is false the loop runs over an empty vector, so the block keeps its facts and
    // has no pictures.
    for (const std::string& name : installs ? choice.candidates : std::vector<std::string>{}) {
      // An empty candidate name stands for an empty position; it gets a fact in place of pictures.
      if (name.empty()) {
        block.facts.push_back("(empty position: the current screens would be removed and none installed)");
        continue;
      }
      for (const ScreenKind& kind : kinds) block.shots.push_back(pictures.Picture(name, kind));
    }
    page.blocks.push_back(block);
  }
}

}  // namespace

bool WritePreviewPage(CtlContext& ctx, const BoardView& board, const RunPreview& run, const TodayDate& today,
                      const std::string& dir) {
  char date[64];
  // Year, month and day are zero-padded to 4, 2 and 2 digits.
  std::snprintf(date, sizeof date, "%04u-%02u-%02u", today.DYear, today.DMonth, today.DDay);
  Page page;
  page.title = std::string("A run on ") + date + " (" + WeekdayName(today.DDOW) + ")";
  ScreenFinder finder(board.ini, ctx.files, ctx.list_archive);
  ScreenPictures pictures(board.ini, finder, ctx.files, ctx.read_member);
  // A stop message takes precedence over having no active entries; in that case no blocks are
  // built.
  if (!run.stop_message.empty()) {
    page.intro.push_back("The run stops: " + run.stop_message);
    page.intro.push_back("Nothing is installed and DORVEX.SWP is not written.");
  } else if (board.SwapCount == 0) {
    page.intro.push_back("No swap entry is active: nothing is chosen or installed.");
  } else {
    if (board.holiday_stage) {
      page.intro.push_back("Holidays today: " + TodaysHolidaysText(run.Todays.data(), run.HolidayCount));
    } else {
      page.intro.push_back("No active swap entry is holiday-enabled: DORVEX.DAT is not read.");
    }
    AddEntries(board, run, pictures, page);
    // This check comes after AddEntries, which has already looked up every screen through the
    // finder. The note is added to the intro, so it is shown above the blocks even though it is
    // added last.
    if (!board.ini.ArchiveFile.IsEmpty() && finder.ArchiveUnusable()) {
      page.intro.push_back("The archive " + Quoted(finder.ArchiveName()) +
                           " is missing or unreadable; the run reports it for every screen.");
    }
  }
  // A page is written even when the run stops or no entry is active; in those cases the PNG list
  // is empty.
  return WritePage(ctx, dir, page, pictures.Files());
}

}  // namespace dorvex::ctl
