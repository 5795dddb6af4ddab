#include "pictures/ansi_picture.h"

namespace dorvex::ctl {

// libansilove has no source in Debian's archive to build it for Windows from.
constexpr std::string_view kNoPictures =
    "pictures (--html) are not part of the Windows build: the picture library it draws with is "
    "not available for Windows. Make the pages with dorvexctl on Linux.";

std::optional<AnsiPicture> DrawAnsi(std::string_view, std::string* error) {
  *error = std::string(kNoPictures);
  return std::nullopt;
}

std::string_view PicturesMissing() { return kNoPictures; }

}  // namespace dorvex::ctl
