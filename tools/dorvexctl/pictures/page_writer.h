#pragma once

#include <string>
#include <vector>

#include "ctl_context.h"
#include "pictures/html_page.h"

namespace dorvex::ctl {

/// Writes the pictures into the folder `dir` (made when missing), then `dir`/index.html, so
/// the page never points at a picture not yet written. False after saying why on standard
/// error.
bool WritePage(CtlContext& ctx, const std::string& dir, const Page& page, const std::vector<PngFile>& pictures);

}  // namespace dorvex::ctl
