/*
 * Makes the page's folder, writes each PNG into it, then writes index.html last. It stops at the
 * first failure and reports it on ctx.err, so a false return means an error message has already
 * been given.
 */
#include "pictures/page_writer.h"

namespace dorvex::ctl {

bool WritePage(CtlContext& ctx, const std::string& dir, const Page& page, const std::vector<PngFile>& pictures) {
  std::string error = ctx.output.make_directory(dir);
  if (!error.empty()) {
    ctx.err << "dorvexctl: cannot make the folder " << dir << " for the page (" << error
            << "). Give a folder that can be created or written, with --html DIR.\n";
    return false;
  }
  // A dir that already ends in '/' is used as it is, so both "out" and "out/" give
  // "out/screen-001.png".
  std::string folder = dir.back() == '/' ? dir : dir + "/";
  for (const PngFile& png : pictures) {
    std::string_view bytes(reinterpret_cast<const char*>(png.bytes.data()), png.bytes.size());
    error = ctx.output.write_file(folder + png.name, bytes);
    if (!error.empty()) {
      ctx.err << "dorvexctl: cannot write " << folder << png.name << " (" << error << "); the page is not written.\n";
      return false;
    }
  }
  // The page is written only after every picture has been written, so a failed picture stops the
  // run before any new index.html can point at it.
  error = ctx.output.write_file(folder + "index.html", PageHtml(page));
  if (!error.empty()) {
    ctx.err << "dorvexctl: cannot write " << folder << "index.html (" << error << ").\n";
    return false;
  }
  return true;
}

}  // namespace dorvex::ctl
