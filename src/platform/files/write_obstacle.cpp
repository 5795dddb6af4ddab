/*
 * Puts a found write obstacle into words for a message and into a shell command a sysop can run to
 * remove it. `Text` covers every kind of obstacle, while `Remedy` has a command only for a
 * read-only file, missing permission, or a missing folder.
 */
#include "platform/files/write_obstacle.h"

#include <cstdio>

namespace dorvex {

namespace {

std::string Octal(unsigned mode) {
  char text[8];
  // Only the permission bits are kept, e.g. a `st_mode` of 0100644 gives "0644".
  std::snprintf(text, sizeof text, "%04o", mode & 07777);
  return text;
}

std::string Users(const WriteObstacle& o) { return "owner " + o.owner + ", this run is user " + o.user; }

}  // namespace

std::string WriteObstacle::Text() const {
  switch (kind) {
    case Kind::kNone: return "";
    // A file marked read-only by the Windows attribute is named as such; otherwise its mode is
    // shown, e.g. "no write permission, mode 0444".
    case Kind::kReadOnly: return "no write permission, " + (attribute ? "read-only attribute" : "mode " + Octal(mode));
    case Kind::kNotPermitted: return "no permission to write (" + Users(*this) + ")";
    case Kind::kDirectory: return "a directory is in its place";
    case Kind::kReadOnlyMount: return path + " lies on a read-only file system";
    case Kind::kFolder: return "no permission to write in the folder " + path + " (" + Users(*this) + ")";
    case Kind::kNoFolder: return "the folder " + path + " does not exist";
    case Kind::kNoDrive: return "its drive letter is not listed in DORVEX_DRIVES";
  }
  // Reached only by a value outside the listed kinds.
  return "";
}

std::string WriteObstacle::Remedy() const {
  switch (kind) {
    case Kind::kReadOnly: return attribute ? "attrib -r \"" + path + "\"" : "chmod u+w " + path;
    case Kind::kNotPermitted:
    // When this run's user owns it, granting write permission is enough; otherwise ownership is
    // passed to this run's user.
    case Kind::kFolder: return owner == user ? "chmod u+w " + path : "chown " + user + " " + path;
    case Kind::kNoFolder: return "mkdir -p " + path;
    default: return "";
  }
}

}  // namespace dorvex
