/*
 * Runs every board check for one year and prints each problem on one line, then a count. The data
 * files are read and viewed, then passed with a ScreenFinder to CheckBoard.
 */
#include "board/board_view.h"
#include "checks/check.h"
#include "commands/commands.h"

namespace dorvex::ctl {

int CmdCheck(CtlContext& ctx, int year) {
  BoardFiles files;
  if (!LoadBoard(ctx, files)) return kExitUsage;
  BoardView board = ViewBoard(files);
  ScreenFinder screens(board.ini, ctx.files, ctx.list_archive, ctx.list_folder);
  CheckScope scope{board, ctx.files, screens, static_cast<uint16_t>(year)};
  Problems problems = CheckBoard(scope);
  for (const Problem& p : problems) ctx.out << FormatProblem(p) << "\n";
  if (problems.empty()) {
    ctx.out << "No problems found.\n";
    return kExitFine;
  }
  ctx.out << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " found.\n";
  // Any problem at all gives kExitProblems, so scripts can tell a board without problems from one
  // with findings.
  return kExitProblems;
}

}  // namespace dorvex::ctl
