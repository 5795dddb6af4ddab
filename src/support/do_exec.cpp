#include "support/do_exec.h"

namespace dorvex {

int DoExec(DosServices& dos, const std::string& program, const std::vector<std::string>& args,
           const CursorCallback& cursor) {
  if (cursor) cursor();
  int status = dos.children.Run(program, args);
  if (cursor) cursor();
  return status;
}

}  // namespace dorvex
