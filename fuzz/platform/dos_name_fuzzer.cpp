// A DOS name from a data file mapped to the host file it names: the syntax first, then the
// letter case of each component looked up in directories.
//
// Input: the directory entries that exist, one per line, as host paths ("BOARD/Welcome.scr");
// after the first empty line, the DOS name.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_name.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

/// The path with runs of "/" made one.
std::string OneSlash(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c != '/' || out.empty() || out.back() != '/') out += c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find("\n\n");
  std::string_view listing = input.substr(0, split == std::string_view::npos ? 0 : split);
  std::string_view dos_name = split == std::string_view::npos ? input : input.substr(split + 2);

  // The tree: every entry and the directories above it.
  std::set<std::string> paths;
  while (!listing.empty()) {
    size_t end = listing.find('\n');
    std::string entry(listing.substr(0, end));
    listing = end == std::string_view::npos ? std::string_view() : listing.substr(end + 1);
    for (size_t slash = entry.find('/'); slash != std::string::npos; slash = entry.find('/', slash + 1)) {
      if (slash > 0) paths.insert(entry.substr(0, slash));
    }
    if (!entry.empty()) paths.insert(entry);
  }
  auto exists = [&](const std::string& path) { return paths.count(OneSlash(path)) != 0; };
  auto list = [&](const std::string& dir) {
    std::vector<std::string> names;
    std::string prefix = dir == "." ? "" : OneSlash(dir + "/");
    for (const std::string& path : paths) {
      if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
          path.find('/', prefix.size()) == std::string::npos) {
        names.push_back(path.substr(prefix.size()));
      }
    }
    return names;
  };

  std::string host = dorvex::DosNameToHostSyntax(dos_name);
  Require(!host.empty());
  Require(host.find('\\') == std::string::npos);

  // Each component is the one written, or an existing entry equal to it but for case.
  std::string resolved = dorvex::ResolveLetterCase(host, list, exists);
  Require(!resolved.empty());
  std::string expected = OneSlash(host);
  Require(dorvex::EqualsIgnoringCase(resolved, expected));
  return 0;
}
