/*
 * Prints the drive mapping from DORVEX_DRIVES and, for each directory that the settings and the
 * swap list name, the host place it maps to. Place asks FileSystem::HostPath for each DOS name and
 * puts the result in words. Swap list target directories are grouped, so each appears once with
 * its entry numbers.
 */
#include <map>
#include <vector>

#include "commands/show.h"
#include "text/display_text.h"

namespace dorvex::ctl {

namespace {

void Line(std::ostream& out, const std::string& field, const std::string& value) {
  out << "  " << PadTo(field, 15) << value << "\n";
}

/// Where a DOS name lies, as the sysop reads it; a relative host path lies in the board's
/// directory.
std::string Place(FileSystem& files, const std::string& dos_name) {
  // An empty host path means the name's drive is not mapped; the name's first two characters, such
  // as "D:" of "D:\FILES\", name the drive.
  std::string host = files.HostPath(dos_name);
  if (host.empty()) return "-> no drive: " + dos_name.substr(0, 2) + " is not in DORVEX_DRIVES";
  // Both "." and "./" mean the board's own directory; any other path without a leading '/' is
  // relative to it.
  if (host == "." || host == "./") return "-> the board's directory";
  if (host.front() != '/') return "-> " + host + " in the board's directory";
  return "-> " + host;
}

}  // namespace

void ShowDrives(const BoardFiles& board, const DriveMapping& drives, FileSystem& files, std::ostream& out) {
  if (drives.drives.empty()) {
    out << "Drives: none mapped (DORVEX_DRIVES is not set): a drive letter is dropped, so C:\\BBS\\ is /BBS/\n";
  } else {
    out << "Drives (DORVEX_DRIVES)\n";
    for (size_t i = 0; i < drives.drives.size(); ++i) {
      const Drive& drive = drives.drives[i];
      // The first mapped drive is labelled as the current one.
      Line(out, std::string(1, drive.letter) + ":", drive.host_dir + (i == 0 ? " (the current drive)" : ""));
    }
  }

  out << "The directory settings on this host\n";
  INIStuff ini = SettingsOf(board.ini);
  std::string source = ini.SourcePath.Text();
  Line(out, "SourcePath", Quoted(source) + " " + Place(files, source));
  if (!ini.ArchiveFile.IsEmpty()) {
    // The archive's DOS name is SourcePath followed by ArchiveFile, so it lies in the source
    // directory.
    std::string archive = source + ini.ArchiveFile.Text();
    Line(out, "ArchiveFile", Quoted(archive) + " " + Place(files, archive));
  }
  std::string target = ini.TargetPath.Text();
  Line(out, "TargetPath", Quoted(target) + " " + Place(files, target) + " (not used by the run)");

  // Each target directory of the swap list once, with the entries that install there.
  SwapStuff swap = SwapListOf(board.swap);
  // The map groups entry numbers by directory, while dirs keeps the order in which directories are
  // first seen, since the map alone would sort them.
  std::map<std::string, std::vector<int>> entries_by_dir;
  std::vector<std::string> dirs;
  // Entries run from 1 to SwapMax; those with an empty TargetFile install nothing and are left
  // out.
  for (int i = 1; i <= SwapMax; ++i) {
    const SwapEntry& entry = swap.Entry(i);
    if (entry.TargetFile.IsEmpty()) continue;
    std::string dir = entry.TargetFilePath.Text();
    if (entries_by_dir[dir].empty()) dirs.push_back(dir);
    entries_by_dir[dir].push_back(i);
  }
  for (const std::string& dir : dirs) {
    std::string numbers;
    for (int i : entries_by_dir[dir]) numbers += (numbers.empty() ? "" : ", ") + std::to_string(i);
    Line(out, "TargetFilePath", Quoted(dir) + " " + Place(files, dir) +
                                  (entries_by_dir[dir].size() == 1 ? " (entry " : " (entries ") + numbers + ")");
  }
}

}  // namespace dorvex::ctl
