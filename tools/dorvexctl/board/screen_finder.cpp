#include "board/screen_finder.h"

#include "platform/dos_name.h"
#include "support/file_exists.h"
#include "support/text.h"

namespace dorvex::ctl {

std::vector<ScreenKind> ConfiguredKinds(const INIStuff& ini) {
  std::vector<ScreenKind> kinds;
  const std::pair<const char*, std::string> all[] = {{"ANSI", Trim(ini.ANSIScreen.Text())},
                                                      {"ASCII", Trim(ini.ASCIIScreen.Text())},
                                                      {"graphic", Trim(ini.GraphicScreen.Text())}};
  for (const auto& [label, extension] : all) {
    if (!extension.empty()) kinds.push_back({label, extension});
  }
  return kinds;
}

ScreenFinder::ScreenFinder(const INIStuff& ini, FileSystem& files, const ArchiveLister& list_archive)
    : ini_(ini), files_(files), list_archive_(list_archive) {
  if (!ini.ArchiveFile.IsEmpty()) archive_name_ = ini.SourcePath.Text() + ini.ArchiveFile.Text();
}

bool ScreenFinder::ArchiveUnusable() {
  if (archive_name_.empty()) return false;
  if (!listed_) {
    listed_ = true;
    if (FileExists(files_, archive_name_) && list_archive_) members_ = list_archive_(files_.HostPath(archive_name_));
  }
  return !members_.has_value();
}

std::string ScreenFinder::Find(const std::string& name, const std::string& extension) {
  std::string source = ini_.SourcePath.Text() + name + "." + extension;
  if (FileExists(files_, source)) return source;
  std::string member = Member(name, extension);
  return member.empty() ? "" : "member " + member + " of " + archive_name_;
}

std::string ScreenFinder::Member(const std::string& name, const std::string& extension) {
  std::string file = name + "." + extension;
  if (archive_name_.empty() || FileExists(files_, ini_.SourcePath.Text() + file) || ArchiveUnusable()) return "";
  for (const std::string& member : *members_) {
    if (EqualsIgnoringCase(member, file)) return member;
  }
  return "";
}

}  // namespace dorvex::ctl
