#pragma once

#include <memory>
#include <string>
#include <vector>

// Making a file read-only and file times: fakes/host_files.h.
namespace dorvex::testing {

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
