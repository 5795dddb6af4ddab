/*
 * Maps DOS names to host paths, optionally under a table of drive letters, and fixes letter case
 * against host directories. MapDosName removes and looks up the drive letter and rewrites
 * separators. It then either roots the path at the drive's host directory or keeps it relative to
 * the working directory; DepthBelow and Normalized keep ".." from climbing above the drive's
 * directory. ResolveLetterCase then fixes the case of each component in turn.
 */
#include "platform/files/dos_name.h"

#include <algorithm>

namespace dorvex {

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsAllDots(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c == '.'; });
}

bool HasDriveLetter(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

/// A DOS name without its drive letter in host syntax: `/` separators, a final bare "."
/// dropped, "." for an empty name.
std::string WithHostSeparators(std::string_view dos_name) {
  std::string name(dos_name);
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.empty()) return ".";
  std::string::size_type slash = name.find_last_of('/');
  std::string_view last = std::string_view(name).substr(slash == std::string::npos ? 0 : slash + 1);
  if (!last.empty() && last.back() == '.' && !IsAllDots(last)) {
    while (!name.empty() && name.back() == '.') name.pop_back();
  }
  return name;
}

size_t CountComponents(std::string_view path) {
  size_t count = 0;
  bool in_component = false;
  for (char c : path) {
    // Components are runs of non-slash characters, so "/a//b/" counts 2.
    if (c != '/' && !in_component) ++count;
    in_component = c != '/';
  }
  return count;
}

/// How deep `cwd` lies below a drive's real directory; nothing when it lies elsewhere.
std::optional<size_t> DepthBelow(std::string_view real_dir, std::string_view cwd) {
  // A drive whose real directory is the root contains every cwd, at a depth equal to cwd's
  // component count.
  if (real_dir == "/") return CountComponents(cwd);
  if (cwd.substr(0, real_dir.size()) != real_dir) return std::nullopt;
  if (cwd.size() == real_dir.size()) return 0;
  // The character after the prefix must be a separator, so a real_dir of "/home/a" does not
  // contain a cwd of "/home/ab".
  if (cwd[real_dir.size()] != '/') return std::nullopt;
  return CountComponents(cwd.substr(real_dir.size()));
}

/// A relative host path with "." and empty components gone and each ".." taking back the
/// component before it; a ".." with nothing before it climbs out of the start only while
/// `climbs` allows and is dropped after that, as DOS drops ".." at a drive's root.
std::string Normalized(std::string_view path, size_t climbs) {
  std::vector<std::string_view> parts;
  size_t up = 0;
  std::string_view rest = path;
  while (true) {
    std::string_view::size_type slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    if (part == "..") {
      if (!parts.empty()) {
        parts.pop_back();
      } else if (up < climbs) {
        ++up;
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  std::string out;
  for (size_t i = 0; i < up; ++i) out += "../";
  for (size_t i = 0; i < parts.size(); ++i) out.append(i == 0 ? "" : "/").append(parts[i]);
  // A trailing slash survives when any component remains: "a/./b/" gives "a/b/".
  if (!parts.empty() && !path.empty() && path.back() == '/') out += '/';
  return out;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::string DosNameToHostSyntax(std::string_view dos_name) {
  if (HasDriveLetter(dos_name)) dos_name.remove_prefix(2);
  return WithHostSeparators(dos_name);
}

std::optional<std::string> MapDosName(std::string_view dos_name, const DriveMapping& mapping, std::string_view cwd) {
  if (mapping.drives.empty()) return DosNameToHostSyntax(dos_name);
  // A name without a letter defaults to the first mapped drive.
  const Drive* drive = &mapping.drives.front();
  bool lettered = HasDriveLetter(dos_name);
  if (lettered) {
    drive = mapping.Find(dos_name[0]);
    if (drive == nullptr) return std::nullopt;
    dos_name.remove_prefix(2);
  }
  std::string path = WithHostSeparators(dos_name);
  std::string root = drive->host_dir == "/" ? "/" : drive->host_dir + "/";
  // A name starting with a separator lies under the drive's host directory and cannot climb out:
  // with host_dir "/srv/c", "\..\GAME" gives "/srv/c/GAME".
  if (path.front() == '/') return root + Normalized(path, 0);
  // When cwd lies in this drive's real directory, the name stays relative to cwd, and ".." climbs
  // no more levels than cwd is deep. With real_dir "/d" and cwd "/d/x", "..\..\F" gives "../F".
  if (std::optional<size_t> depth = DepthBelow(drive->real_dir, cwd)) {
    std::string relative = Normalized(path, *depth);
    // An empty result, as from "A\..", means cwd itself.
    return relative.empty() ? "." : relative;
  }
  // A lettered name on a drive that does not hold cwd starts from that drive's root.
  if (lettered) return root + Normalized(path, 0);
  // A name without a letter is taken from the working directory; lying on another mapped
  // drive, it stays on that drive as well.
  for (const Drive& other : mapping.drives) {
    if (std::optional<size_t> depth = DepthBelow(other.real_dir, cwd)) {
      std::string relative = Normalized(path, *depth);
      return relative.empty() ? "." : relative;
    }
  }
  // When no drive holds cwd, the name comes back with its separators rewritten but its "." and
  // ".." parts untouched.
  return path;
}

std::string ResolveLetterCase(const std::string& host_path, const DirectoryLister& list,
                              const std::function<bool(const std::string&)>& exists) {
  CaseMatcher match = [&list](const std::string& dir, const std::string& part) -> std::optional<std::string> {
    std::vector<std::string> entries = list(dir);
    // Sorting first makes the chosen entry the first match in byte order, whatever order the
    // lister returns.
    std::sort(entries.begin(), entries.end());
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const std::string& entry) { return EqualsIgnoringCase(entry, part); });
    if (found == entries.end()) return std::nullopt;
    return *found;
  };
  return ResolveLetterCase(host_path, match, exists);
}

std::string ResolveLetterCase(const std::string& host_path, const CaseMatcher& match,
                              const std::function<bool(const std::string&)>& exists) {
  std::string resolved;
  std::string::size_type pos = 0;
  if (!host_path.empty() && host_path[0] == '/') {
    resolved = "/";
    pos = 1;
  }
  bool looking = true;  // once a component is missing, the rest is taken as written
  while (pos <= host_path.size()) {
    std::string::size_type slash = host_path.find('/', pos);
    std::string part = host_path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    if (!part.empty()) {
      std::string dir = resolved.empty() ? "." : resolved;
      std::string candidate = (resolved.empty() || resolved.back() == '/') ? resolved + part : resolved + "/" + part;
      // "." and ".." are never matched, and an exact existing name is kept without listing the
      // directory.
      if (looking && part != "." && part != ".." && !exists(candidate)) {
        if (std::optional<std::string> entry = match(dir, part)) {
          candidate = (resolved.empty() || resolved.back() == '/') ? resolved + *entry : resolved + "/" + *entry;
        } else {
          looking = false;
        }
      }
      resolved = candidate;
    }
    if (slash == std::string::npos) break;
    if (!resolved.empty() && resolved.back() != '/') resolved += '/';
    pos = slash + 1;
  }
  // An empty input gives "."; "game/Data" with "GAME/data" on disk gives "GAME/data".
  return resolved.empty() ? "." : resolved;
}

}  // namespace dorvex
