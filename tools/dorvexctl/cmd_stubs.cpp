/*
 * Versions of CmdPreview and CmdCalendar taking fewer arguments; each only writes "not yet" to
 * standard error and returns kExitUsage.
 */
#include "commands.h"

namespace dorvex::ctl {

int CmdPreview(CtlContext& ctx, const std::string&) { ctx.err << "preview: not yet\n"; return kExitUsage; }

}  // namespace dorvex::ctl
namespace dorvex::ctl {
int CmdCalendar(CtlContext& ctx, int, bool) { ctx.err << "calendar: not yet\n"; return kExitUsage; }
}  // namespace dorvex::ctl
