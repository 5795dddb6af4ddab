/*
 * Prints readable tables of the data files: the settings with the drive mapping, the swap list and
 * the holidays, or only the part named, with blank lines between the parts when all are shown.
 */
#include "commands/commands.h"
#include "board/data_files.h"
#include "commands/show.h"

namespace dorvex::ctl {

int CmdShow(CtlContext& ctx, const std::string& what) {
  BoardFiles board;
  if (!LoadBoard(ctx, board)) return kExitUsage;
  if (what.empty() || what == "settings") {
    ShowSettings(board.ini, ctx.out);
    ShowDrives(board, ctx.drives, ctx.files, ctx.out);
  }
  if (what.empty()) ctx.out << "\n";
  if (what.empty() || what == "swap") ShowSwapList(board.swap, ctx.out);
  if (what.empty()) ctx.out << "\n";
  if (what.empty() || what == "holidays") ShowHolidays(board.dat, ctx.out);
  return kExitFine;
}

}  // namespace dorvex::ctl
