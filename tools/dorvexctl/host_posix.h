#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dorvex::ctl {

/// Makes `dir` the working directory; false when it cannot.
bool EnterDirectory(const std::string& dir);

/// The entry names of a host directory, empty when it cannot be read.
std::optional<std::vector<std::string>> ListFolder(const std::string& host_path);

/// The member names of a zip archive, from Info-ZIP's listing (unzip -Z1); empty when the
/// archive cannot be listed.
std::optional<std::vector<std::string>> ListZipMembers(const std::string& host_path);

}  // namespace dorvex::ctl
