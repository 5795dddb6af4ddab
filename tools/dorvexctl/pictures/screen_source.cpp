/*
 * Reads the start of one screen the way a run would find it. The finder names the source; a plain
 * file is read through FileSystem, and an archive member is read through read_member. Both are
 * capped at kScreenBytesMax. The state stays kMissing when the finder finds nothing.
 */
#include "pictures/screen_source.h"

#include <algorithm>

namespace dorvex::ctl {

namespace {

/// The first kScreenBytesMax bytes of a file; false when it cannot be read.
bool ReadFileStart(FileSystem& files, const std::string& name, ScreenBytes& screen) {
  FileHandle handle = kNoFile;
  if (files.Open(name, OpenMode::kRead, &handle) != 0) return false;
  uint64_t size = 0;
  int error = files.Size(handle, &size);
  if (error == 0) {
    // The buffer is sized to the smaller of the file size and the cap; a 3 MiB file gets a 1 MiB
    // buffer and sets more.
    screen.bytes.resize(static_cast<size_t>(std::min<uint64_t>(size, kScreenBytesMax)));
    size_t got = 0;
    error = files.Read(handle, screen.bytes.data(), screen.bytes.size(), &got);
    // The buffer is shrunk to the bytes actually read, in case the read came back short.
    screen.bytes.resize(got);
    screen.more = size > kScreenBytesMax;
  }
  // The handle is closed whether Size or Read failed or not.
  files.Close(handle);
  return error == 0;
}

}  // namespace

ScreenBytes ReadScreen(ScreenFinder& finder, FileSystem& files, const MemberReader& read_member,
                       const std::string& name, const std::string& extension) {
  ScreenBytes screen;
  screen.from = finder.Find(name, extension);
  // An empty from means the screen was not found, and the default state kMissing is kept.
  if (screen.from.empty()) return screen;
  std::string member = finder.Member(name, extension);
  // An empty member name means the source is a plain file at from.
  if (member.empty()) {
    screen.state = ReadFileStart(files, screen.from, screen) ? ScreenBytes::State::kRead : ScreenBytes::State::kUnreadable;
    return screen;
  }
  std::optional<MemberBytes> got;
  // Without a read_member, got stays empty and the screen counts as unreadable. The archive is
  // read through its host path.
  if (read_member) got = read_member(files.HostPath(finder.ArchiveName()), member, kScreenBytesMax);
  if (!got) {
    screen.state = ScreenBytes::State::kUnreadable;
    return screen;
  }
  screen.state = ScreenBytes::State::kRead;
  screen.bytes = std::move(got->bytes);
  screen.more = got->more;
  return screen;
}

}  // namespace dorvex::ctl
