#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dorvex::testing {

/// Makes a file read-only the host's way: no write permission at all (mode 0444) on Linux,
/// the read-only attribute on Windows.
void MakeReadOnly(const std::string& path);

/// What the file layer says of a file made read-only so, in a message such as
/// "DORVEX.SWP: <this>".
std::string ReadOnlyReason();

/// A file's time of last change, in whole seconds since 1970-01-01 UTC; and setting it.
int64_t ModifiedTime(const std::string& path);
void SetModifiedTime(const std::string& path, int64_t seconds);

/// The files a finished run leaves in its data folder besides the data files: none on Linux
/// (the folder itself is locked), the hidden lock file on Windows.
std::vector<std::string> FilesLeftByARun();

/// A file held open as a live run holds the temporary file it is writing, until the object
/// goes: a locked descriptor on Linux, an open handle on Windows.
class HeldOpenFile {
 public:
  explicit HeldOpenFile(const std::string& path);
  ~HeldOpenFile();
  HeldOpenFile(const HeldOpenFile&) = delete;
  HeldOpenFile& operator=(const HeldOpenFile&) = delete;

  /// False when the file could not be opened and held.
  bool held() const { return held_; }

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  bool held_ = false;
};

/// The unzip program the test build uses is found on the search path: on Linux the system's
/// own already is; on Windows the unzip.exe kept beside dorvex.exe is put in front of it.
void FindBundledUnzip();

}  // namespace dorvex::testing
