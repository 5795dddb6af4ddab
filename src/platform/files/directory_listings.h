#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files/dos_name.h"

namespace dorvex {

/// What a run knows of the host directories it has looked into: each directory is listed
/// once, when a look-up first passes through it, and answers later look-ups from memory. The
/// file layer reports its own creates, erases and renames, so the listings stay true; a
/// directory another program wrote into is forgotten and goes back to asking the disk (once
/// for each name), until a name missing there makes it listed again.
class DirectoryListings {
 public:
  /// `list` reads a directory from the disk (empty when it cannot, or when it is empty: such
  /// a directory is asked about name by name); `exists` asks the disk about one path.
  DirectoryListings(DirectoryLister list, std::function<bool(const std::string&)> exists)
      : list_(std::move(list)), exists_(std::move(exists)) {}

  /// True when the host path exists (as a file, directory or link of exactly that name).
  bool Exists(const std::string& path);
  /// The first entry of a host directory in byte order that matches `part` with ASCII letters
  /// compared without case; nothing when none does.
  std::optional<std::string> Match(const std::string& dir, const std::string& part);

  /// The layer made or removed the entry at a host path.
  void Added(const std::string& path);
  void Removed(const std::string& path);
  /// Another program may have changed the host directory.
  void Forget(const std::string& dir);

  /// A directory's name as it is remembered: "./BOARD/", "BOARD" and "BOARD//" are one.
  static std::string Key(const std::string& dir);

 private:
  struct Listing {
    bool listed = false;  // false: not readable, or forgotten; the disk is asked
    std::set<std::string> entries;
    /// When not listed: the names the disk was asked about since, and whether they exist.
    std::map<std::string, bool> asked;
  };
  Listing& Read(const std::string& key, bool again);
  /// The remembered directory of a host path and the entry's own name.
  static std::pair<std::string, std::string> Split(const std::string& path);

  DirectoryLister list_;
  std::function<bool(const std::string&)> exists_;
  std::map<std::string, Listing> dirs_;
};

}  // namespace dorvex
