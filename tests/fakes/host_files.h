#pragma once

#include <cstdint>
#include <string>

#include "fakes/scratch_dir.h"

namespace dorvex::testing {

/// Makes a file read-only the host's way: no write bit at all (mode 0444) on Linux, the
/// read-only attribute on Windows.
void MakeReadOnly(const std::string& path);

/// How the run names a file made read-only so, after "no write permission, ".
std::string ReadOnlyWords();

/// Why the host's runs cannot end an unzip that never ends by itself or writes far beyond the
/// largest screen; empty where they can.
std::string UnzipUnbounded();

/// A file's time of last change, in seconds since 1970-01-01 UTC; and setting it.
int64_t ModifiedTime(const std::string& path);
void SetModifiedTime(const std::string& path, int64_t seconds);

/// No unzip program for the runs of `dorvex()` while the object lives: PATH holds only an empty
/// folder, and on Windows, where a run looks for unzip beside itself first, `dorvex()` is a copy
/// of the program in a folder of its own.
class WithoutUnzip {
 public:
  WithoutUnzip();
  ~WithoutUnzip();
  WithoutUnzip(const WithoutUnzip&) = delete;
  WithoutUnzip& operator=(const WithoutUnzip&) = delete;

  /// The dorvex program to run.
  const std::string& dorvex() const { return dorvex_; }

 private:
  ScratchDir bin_;
  std::string old_path_;
  std::string dorvex_;
};

}  // namespace dorvex::testing
