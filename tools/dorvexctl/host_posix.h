#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ctl_context.h"

namespace dorvex::ctl {

/// Makes `dir` the working directory; false when it cannot.
bool EnterDirectory(const std::string& dir);

/// The member names of a zip archive, from Info-ZIP's listing (unzip -Z1); empty when the
/// archive cannot be listed.
std::optional<std::vector<std::string>> ListZipMembers(const std::string& host_path);

/// Reads the file at a host path whole into `text` when it is a regular file (a link to one is
/// followed) of at most `limit` bytes. Anything else (a directory, a device, a pipe) is never
/// read from, and no more than `limit` + 1 bytes are read whatever the file claims.
DocumentRead ReadDocument(const std::string& host_path, size_t limit, std::string& text);

}  // namespace dorvex::ctl
