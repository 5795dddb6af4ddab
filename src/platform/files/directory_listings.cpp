/*
 * Caches host directory contents for existence checks and case-insensitive matching. Paths are
 * split into a normalized directory key and an entry name. Read lists a directory once and keeps
 * its entries; when the listing comes back empty, it leaves the directory unlisted, so Exists asks
 * the disk name by name and records each answer. Added and Removed keep a cached directory
 * current, and Forget resets a directory (and, for a new subdirectory, its listed parent) so it is
 * read again.
 */
#include "platform/files/directory_listings.h"


namespace dorvex {

std::string DirectoryListings::Key(const std::string& dir) {
  // Most names are already in their remembered form: no "." part, no empty part.
  bool plain = !dir.empty() && dir.back() != '/' && dir.find("//") == std::string::npos && dir != "." &&
               dir.compare(0, 2, "./") != 0 && dir.find("/./") == std::string::npos &&
               (dir.size() < 2 || dir.compare(dir.size() - 2, 2, "/.") != 0);
  if (plain) return dir;
  std::string key;
  std::string::size_type pos = 0;
  if (!dir.empty() && dir[0] == '/') key = "/";
  while (pos <= dir.size()) {
    std::string::size_type slash = dir.find('/', pos);
    std::string part = dir.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    // Empty and "." parts are dropped but ".." is kept: "./BOARD//x/." gives "BOARD/x", and "/"
    // stays "/".
    if (!part.empty() && part != ".") {
      if (!key.empty() && key.back() != '/') key += '/';
      key += part;
    }
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  return key.empty() ? "." : key;
}

std::pair<std::string, std::string> DirectoryListings::Split(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  std::string::size_type slash = trimmed.find_last_of('/');
  if (slash == std::string::npos) return {".", trimmed};
  // The slash stays on the directory until Key removes it, so "/a" splits into "/" and "a", and
  // "a/b/" into "a" and "b".
  return {Key(trimmed.substr(0, slash + 1)), trimmed.substr(slash + 1)};
}

DirectoryListings::Listing& DirectoryListings::Read(const std::string& key, bool again) {
  auto known = dirs_.find(key);
  // A known directory is reused when it is listed or the caller does not ask again. Match passes
  // again=true, so an unlisted directory is reread on each match; this is how a forgotten
  // directory becomes listed again.
  if (known != dirs_.end() && (known->second.listed || !again)) return known->second;
  Listing& listing = dirs_[key];
  listing.entries.clear();
  listing.asked.clear();
  listing.listed = false;
  for (std::string& name : list_(key)) listing.entries.insert(std::move(name));
  // An empty result cannot be told apart from an unreadable directory, so the directory is left
  // unlisted.
  listing.listed = !listing.entries.empty();
  return listing;
}

bool DirectoryListings::Exists(const std::string& path) {
  auto [dir, name] = Split(path);
  if (name.empty() || name == "." || name == "..") return exists_(path);
  Listing& listing = Read(dir, false);
  if (listing.listed) return listing.entries.count(name) != 0;
  auto asked = listing.asked.find(name);
  if (asked == listing.asked.end()) asked = listing.asked.emplace(name, exists_(path)).first;
  return asked->second;
}

std::optional<std::string> DirectoryListings::Match(const std::string& dir, const std::string& part) {
  for (const std::string& entry : Read(Key(dir), true).entries) {
    if (EqualsIgnoringCase(entry, part)) return entry;
  }
  return std::nullopt;
}

void DirectoryListings::Added(const std::string& path) {
  auto [dir, name] = Split(path);
  auto known = dirs_.find(dir);
  if (known == dirs_.end()) return;
  if (known->second.listed) known->second.entries.insert(name);
  else known->second.asked[name] = true;
}

void DirectoryListings::Removed(const std::string& path) {
  auto [dir, name] = Split(path);
  auto known = dirs_.find(dir);
  if (known == dirs_.end()) return;
  if (known->second.listed) known->second.entries.erase(name);
  else known->second.asked[name] = false;
}

void DirectoryListings::Forget(const std::string& dir) {
  // A directory the other program made is news to the one above it, too.
  auto [parent, name] = Split(Key(dir));
  auto above = dirs_.find(parent);
  if (!name.empty() && name != "." && name != ".." && above != dirs_.end() && above->second.listed &&
      above->second.entries.count(name) == 0) {
    // A listed parent that lacks the new directory's name is cleared, so its next match reads the
    // disk again.
    above->second = Listing{};
  }
  auto known = dirs_.find(Key(dir));
  if (known != dirs_.end()) known->second = Listing{};
}

}  // namespace dorvex
