/*
 * Edit command: runs the full-screen editor and returns its exit code.
 */
#include "commands/commands.h"
#include "editor/run_editor.h"

namespace dorvex::ctl {

int CmdEdit(CtlContext& ctx) { return editor::RunEditor(ctx); }

}  // namespace dorvex::ctl
