#pragma once

#include <string>

namespace dorvex {

/// How a file is to be written: in place (opened for writing), or replaced by a new file put
/// in its folder and renamed over it (which needs the folder, not the file, to be writable).
enum class WriteWay { kInPlace, kReplace };

/// What stands in the way of writing a file, as the host sees it for the user this process
/// runs as.
struct WriteObstacle {
  enum class Kind {
    kNone,          ///< nothing found in the way
    kReadOnly,      ///< the file has no write permission bit at all (read-only, also for root), or
                    ///< the read-only attribute
    kNotPermitted,  ///< the file has write bits, but none for this user
    kDirectory,     ///< a directory has the file's name
    kReadOnlyMount, ///< the file or its folder lies on a file system mounted read-only
    kFolder,        ///< this user may not create or remove files in the folder
    kNoFolder,      ///< the folder does not exist
    kNoDrive,       ///< the name's drive letter names no drive
  };
  Kind kind = Kind::kNone;
  /// The host path of what is in the way: the file, or its folder.
  std::string path;
  /// The user who owns it, and the user this process runs as (names, or numbers).
  std::string owner;
  std::string user;
  /// The permission bits of what is in the way.
  unsigned mode = 0;
  /// Read-only by the Windows read-only attribute, not by permission bits.
  bool attribute = false;

  /// The obstacle in words, e.g. "no write permission (mode 0444)" or "no permission to
  /// write (owner root, this run is user bbs)".
  std::string Text() const;
  /// What a sysop runs to take it away, e.g. "chmod u+w /srv/bbs/BOARD/NEWS.SCR" or
  /// "chown bbs /srv/bbs/BOARD"; empty when there is no such command.
  std::string Remedy() const;
};

}  // namespace dorvex
