#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ctl_context.h"

namespace dorvex::ctl {

/// Makes `dir` the working directory; false when it cannot.
bool EnterDirectory(const std::string& dir);

/// The entry names of a host directory, empty when it cannot be read.
std::optional<std::vector<std::string>> ListFolder(const std::string& host_path);

/// The member names of a zip archive, from Info-ZIP's listing (unzip -Z1); empty when the
/// archive cannot be listed.
std::optional<std::vector<std::string>> ListZipMembers(const std::string& host_path);

/// At most `limit` bytes of one member of a zip archive, piped from Info-ZIP (unzip -p) into
/// memory; nothing is extracted to the disk. Empty when the member cannot be read whole up to
/// the limit.
std::optional<MemberBytes> ReadZipMember(const std::string& host_path, const std::string& member, size_t limit);

/// Creates the directory `dir` unless it exists; empty, or why it cannot.
std::string MakeDirectory(const std::string& dir);

/// Writes `bytes` to the host file `path` through a new temporary file beside it, so a reader
/// never sees half a file; empty, or why it cannot. The temporary file is created exclusively
/// and the rename replaces a link at `path` itself: nothing is ever written through a link.
std::string WriteHostFile(const std::string& path, std::string_view bytes);
/// Reads the file at a host path whole into `text` when it is a regular file (a link to one is
/// followed) of at most `limit` bytes. Anything else (a directory, a device, a pipe) is never
/// read from, and no more than `limit` + 1 bytes are read whatever the file claims.
DocumentRead ReadDocument(const std::string& host_path, size_t limit, std::string& text);

}  // namespace dorvex::ctl
