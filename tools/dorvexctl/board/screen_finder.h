#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ctl_context.h"
#include "settings/ini_record.h"

namespace dorvex::ctl {

/// One screen kind as the installation takes it: its trimmed extension.
struct ScreenKind {
  const char* label;  // "ANSI", "ASCII", "graphic"
  std::string extension;
};

/// The kinds a run installs, in its order; a kind whose extension is blank is left out.
std::vector<ScreenKind> ConfiguredKinds(const INIStuff& ini);

/// Finds the source screens a run would install: a file in SourcePath, or, with an
/// archive configured, a member of the archive. The folder is listed and the archive's
/// members are indexed once, so a folder of many other files costs one listing.
class ScreenFinder {
 public:
  ScreenFinder(const INIStuff& ini, FileSystem& files, const ArchiveLister& list_archive,
               const FolderLister& list_folder = {});

  /// Where the screen `name`.`extension` would come from ("C:\SCR\MAIN.SCR", "member of
  /// C:\SCR\HOLI.ZIP"), or empty when a run would find it nowhere.
  std::string Find(const std::string& name, const std::string& extension);
  /// The stored name of the archive member a run would take `name`.`extension` from; empty
  /// when it would take a file of SourcePath, or find it nowhere.
  std::string Member(const std::string& name, const std::string& extension);

  /// The DOS name of the archive, empty when none is configured.
  const std::string& ArchiveName() const { return archive_name_; }
  /// True when an archive is configured but missing or unreadable.
  bool ArchiveUnusable();

 private:
  const INIStuff& ini_;
  FileSystem& files_;
  /// False when no file of that name (letter case ignored) is in the folder of `source`,
  /// a DOS name; true when there may be.
  bool MayBeInFolder(const std::string& source);

  const ArchiveLister& list_archive_;
  FolderLister list_folder_;
  std::string archive_name_;
  bool listed_ = false;
  /// The archive's members by their name in lower case, the first of each in archive order.
  std::optional<std::map<std::string, std::string>> members_;
  /// Folders by their DOS name: the names of their entries in lower case, or nothing when
  /// the folder cannot be listed.
  std::map<std::string, std::optional<std::set<std::string>>> folders_;
};

}  // namespace dorvex::ctl
