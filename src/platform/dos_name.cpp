/*
 * Converts DOS file names to host path syntax and fixes each component's letter case against the
 * host directories. DosNameToHostSyntax only rewrites the text. ResolveLetterCase then walks the
 * path one component at a time: it keeps an exact existing name, or else takes a case-insensitive
 * match from a lister or matcher. After the first component that neither finds, it takes the rest
 * as written.
 */
#include "platform/dos_name.h"

#include <algorithm>

namespace dorvex {

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsAllDots(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c == '.'; });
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
  std::string name(dos_name);
  // A drive prefix is a letter followed by a colon, so "C:GAME" becomes "GAME" while "1:X" is kept
  // whole.
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    name.erase(0, 2);
  }
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.empty()) return ".";
  std::string::size_type slash = name.find_last_of('/');
  std::string_view last = std::string_view(name).substr(slash == std::string::npos ? 0 : slash + 1);
  // Only trailing dots on a real name are dropped: "MAIN." becomes "MAIN" and "A\B.." gives "A/B",
  // while "." and ".." components stay as navigation.
  if (!last.empty() && last.back() == '.' && !IsAllDots(last)) {
    while (!name.empty() && name.back() == '.') name.pop_back();
  }
  return name;
}

std::string ResolveLetterCase(const std::string& host_path, const DirectoryLister& list,
                              const std::function<bool(const std::string&)>& exists) {
  CaseMatcher match = [&list](const std::string& dir, const std::string& part) -> std::optional<std::string> {
    std::vector<std::string> entries = list(dir);
    // Sorting makes the pick repeatable. With entries "Main" and "MAIN", "MAIN" wins, because
    // uppercase letters come first in byte order.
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
      // "." and ".." are never matched, and a name that exists exactly as written is kept without
      // consulting the matcher.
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
