#include "board/host_places.h"

namespace dorvex::ctl {

std::string HostPlace(FileSystem& files, const std::string& dos_name) {
  std::string host = files.HostPath(dos_name);
  if (!host.empty()) return host;
  // Only a name with a drive letter can name no drive.
  return "no drive " + dos_name.substr(0, 2) + " in DORVEX_DRIVES";
}

}  // namespace dorvex::ctl
