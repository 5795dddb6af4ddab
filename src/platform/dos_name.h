#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvex {

/// The host spelling of a DOS name, before letter case is looked up: `\` and `/` both
/// separate directories, a leading drive letter with its colon is dropped, an empty name is
/// the current directory, and a final component ending in a bare "." loses the dot
/// ("MAIN." names MAIN).
std::string DosNameToHostSyntax(std::string_view dos_name);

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
