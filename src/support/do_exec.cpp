/*
 * Runs a child program between two calls of the optional cursor callback.
 */
#include "support/do_exec.h"

namespace dorvex {

int DoExec(DosServices& dos, const std::string& program, const std::vector<std::string>& args,
           const CursorCallback& cursor, ChildExit* exit) {
  if (cursor) cursor();
  int status = dos.children.Run(program, args, exit);
  // Called whatever the status was.
  if (cursor) cursor();
  return status;
}

}  // namespace dorvex
