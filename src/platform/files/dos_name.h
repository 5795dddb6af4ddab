#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/drives.h"

namespace dorvex {

/// The host spelling of a DOS name, before letter case is looked up: `\` and `/` both
/// separate directories, a leading drive letter with its colon is dropped, an empty name is
/// the current directory, and a final component ending in a bare "." loses the dot
/// ("MAIN." names MAIN).
std::string DosNameToHostSyntax(std::string_view dos_name);

/// The host spelling of a DOS name under mapped drives, before letter case is looked up;
/// nothing when its drive letter names no drive (DOS error 15). With no drives mapped it is
/// DosNameToHostSyntax. A name with a letter lies in that drive's host directory, one that
/// starts with `\` and has no letter in the first drive's. A name that does not start with
/// `\` is taken from the drive's current directory: the working directory `cwd` (a real path)
/// when it lies in the drive's directory, else the drive's root; a name without a letter is
/// taken from `cwd` wherever that lies. `..` never climbs above a drive's directory: a name
/// taken from a `cwd` on any mapped drive stays in that drive's directory.
std::optional<std::string> MapDosName(std::string_view dos_name, const DriveMapping& mapping, std::string_view cwd);

/// Lists the entry names of a host directory; empty when it cannot be read.
using DirectoryLister = std::function<std::vector<std::string>(const std::string& dir)>;

/// Looks up each component of a host path: as written when an entry of that exact name
/// exists, else the first entry (in byte order) that matches it with ASCII letters compared
/// without case, else as written. `exists` tells whether a host path exists.
std::string ResolveLetterCase(const std::string& host_path, const DirectoryLister& list,
                              const std::function<bool(const std::string&)>& exists);

/// The entry of a host directory (`dir`, `part`) that matches `part` with ASCII letters
/// compared without case, the first in byte order; nothing when none does.
using CaseMatcher = std::function<std::optional<std::string>(const std::string& dir, const std::string& part)>;

/// The same look-up with the matching entry found by `match`.
std::string ResolveLetterCase(const std::string& host_path, const CaseMatcher& match,
                              const std::function<bool(const std::string&)>& exists);

/// True when two names are equal with ASCII letters compared without case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace dorvex
