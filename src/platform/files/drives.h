#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvex {

/// A drive letter mounted on a host directory, as a DOS emulator mounts it.
struct Drive {
  char letter = 'C';     // upper case
  std::string host_dir;  // absolute, as given, without a trailing '/' (but "/" itself)
  std::string real_dir;  // the same directory with symbolic links resolved
};

/// The drives of DORVEX_DRIVES in the order given; the first is the current drive. No
/// drives: drive letters are dropped from names.
struct DriveMapping {
  std::vector<Drive> drives;

  /// The drive of a letter in either case; null when the letter names no drive.
  const Drive* Find(char letter) const;
};

/// What the host says about a directory that a drive is to be mounted on.
struct DirectoryProbe {
  enum Kind { kMissing, kNotDirectory, kDirectory } kind = kMissing;
  std::string real_path;  // for kDirectory: the path with symbolic links resolved
};
using DirectoryProber = std::function<DirectoryProbe(const std::string& host_dir)>;

/// True when a host directory is an absolute path of the host (on Windows, `/` stands for
/// `\`).
bool IsAbsoluteHostDir(std::string_view dir);
/// What an absolute host directory looks like, for messages.
extern const std::string_view kAbsoluteHostDirHint;
extern const std::string_view kHostDirExample;

/// Parses a DORVEX_DRIVES value: `LETTER=HOSTDIR` pairs separated by ";", letters in either
/// case, host directories absolute and existing. Blanks around a letter or a directory and
/// empty pairs are ignored; an empty value maps no drive. Returns false on a malformed value,
/// with `*problem` one line naming what is wrong.
bool ParseDriveMapping(std::string_view value, const DirectoryProber& probe, DriveMapping* mapping,
                       std::string* problem);

/// Reads DORVEX_DRIVES from the environment and looks its directories up on the host; false
/// with `*problem` as ParseDriveMapping when the value is malformed. Unset maps no drive.
bool ReadDriveMapping(DriveMapping* mapping, std::string* problem);

}  // namespace dorvex
