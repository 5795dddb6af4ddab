/*
 * Finds the screen files of a board, either as files under SourcePath or as members of the
 * configured archive. ConfiguredKinds lists the screen extensions the settings name. A
 * ScreenFinder then answers Find and Member, caching one archive listing and one listing per
 * folder, so repeated lookups reach the host once. Names compare case-insensitively through
 * Folded, while archive members keep their own spelling for messages. When a lister is not given,
 * folder checks always pass and the archive counts as unusable.
 */
#include "board/screen_finder.h"

#include "platform/files/dos_name.h"
#include "support/file_exists.h"
#include "support/text.h"

namespace dorvex::ctl {

std::vector<ScreenKind> ConfiguredKinds(const INIStuff& ini) {
  std::vector<ScreenKind> kinds;
  // Blank extensions, after trimming, are left out. The order stays ANSI, ASCII, graphic.
  const std::pair<const char*, std::string> all[] = {{"ANSI", Trim(ini.ANSIScreen.Text())},
                                                      {"ASCII", Trim(ini.ASCIIScreen.Text())},
                                                      {"graphic", Trim(ini.GraphicScreen.Text())}};
  for (const auto& [label, extension] : all) {
    if (!extension.empty()) kinds.push_back({label, extension});
  }
  return kinds;
}

namespace {

std::string Folded(std::string s) {
  for (char& c : s) {
    // Only ASCII A to Z are folded; other bytes stay as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

ScreenFinder::ScreenFinder(const INIStuff& ini, FileSystem& files, const ArchiveLister& list_archive,
                           const FolderLister& list_folder)
    : ini_(ini), files_(files), list_archive_(list_archive), list_folder_(list_folder) {
  // The archive name is SourcePath joined directly to ArchiveFile. With no ArchiveFile it stays
  // empty, and every archive lookup is off.
  if (!ini.ArchiveFile.IsEmpty()) archive_name_ = ini.SourcePath.Text() + ini.ArchiveFile.Text();
}

bool ScreenFinder::ArchiveUnusable() {
  if (archive_name_.empty()) return false;
  // `listed_` makes the archive listed at most once. A missing archive or a failed listing leaves
  // `members_` empty for good, with no retry.
  if (!listed_) {
    listed_ = true;
    std::optional<std::vector<std::string>> members;
    if (FileExists(files_, archive_name_) && list_archive_) members = list_archive_(files_.HostPath(archive_name_));
    if (members) {
      members_.emplace();
      for (const std::string& member : *members) members_->emplace(Folded(member), member);
    }
  }
  return !members_.has_value();
}

bool ScreenFinder::MayBeInFolder(const std::string& source) {
  // With no folder lister, every name may exist, and FileExists decides.
  if (!list_folder_) return true;
  std::string::size_type cut = source.find_last_of("\\/");
  // A name such as "E:MAIN.ANS" with no slash is split after the drive colon, giving folder "E:".
  if (cut == std::string::npos && source.size() >= 2 && source[1] == ':') cut = 1;
  std::string folder = cut == std::string::npos ? "" : source.substr(0, cut + 1);
  std::string name = source.substr(folder.size());
  // A name the file layer reads differently ("MAIN." is MAIN) is left to the file layer.
  if (name.empty() || name.back() == '.') return true;
  auto known = folders_.find(folder);
  if (known == folders_.end()) {
    std::optional<std::set<std::string>> entries;
    // A failed listing caches an empty optional, so every name in that folder passes at the final
    // check.
    if (std::optional<std::vector<std::string>> listed = list_folder_(files_.HostPath(folder))) {
      entries.emplace();
      for (const std::string& entry : *listed) entries->insert(Folded(entry));
    }
    known = folders_.emplace(folder, std::move(entries)).first;
  }
  // For example, a folder listing "Main.ans" stores "main.ans", so a lookup of "MAIN.ANS" passes.
  return !known->second || known->second->count(Folded(name)) != 0;
}

std::string ScreenFinder::Find(const std::string& name, const std::string& extension) {
  std::string source = ini_.SourcePath.Text() + name + "." + extension;
  // The folder listing can rule out a name before FileExists asks the file layer. A loose file
  // wins over an archive member; "" means neither was found.
  if (MayBeInFolder(source) && FileExists(files_, source)) return source;
  std::string member = Member(name, extension);
  return member.empty() ? "" : "member " + member + " of " + archive_name_;
}

std::string ScreenFinder::Member(const std::string& name, const std::string& extension) {
  std::string file = name + "." + extension;
  std::string source = ini_.SourcePath.Text() + file;
  // The archive is consulted only when one is configured and no loose file of that name exists.
  // ArchiveUnusable runs last, so the archive is listed only when needed. Once it returns false,
  // `members_` holds a value, which the lookup below relies on.
  if (archive_name_.empty() || (MayBeInFolder(source) && FileExists(files_, source)) || ArchiveUnusable()) return "";
  auto member = members_->find(Folded(file));
  // The member is returned in the archive's own spelling.
  return member != members_->end() ? member->second : "";
}

}  // namespace dorvex::ctl
