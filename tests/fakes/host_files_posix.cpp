/*
 * Linux versions of the host file helpers: read-only means chmod to 0444, file times go through
 * stat and utimes in whole seconds, and WithoutUnzip points PATH at an empty scratch folder until
 * it is destroyed.
 */
#include <sys/stat.h>
#include <sys/time.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "fakes/host_files.h"

namespace dorvex::testing {

void MakeReadOnly(const std::string& path) {
  if (chmod(path.c_str(), 0444) != 0) ADD_FAILURE() << "cannot make " << path << " read-only";
}

std::string ReadOnlyWords() { return "mode 0444"; }

std::string UnzipUnbounded() { return ""; }

int64_t ModifiedTime(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) ADD_FAILURE() << "cannot read the time of " << path;
  return st.st_mtime;
}

void SetModifiedTime(const std::string& path, int64_t seconds) {
  // Access and modification times are both set to seconds, with 0 microseconds.
  struct timeval stamp[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
  if (utimes(path.c_str(), stamp) != 0) ADD_FAILURE() << "cannot set the time of " << path;
}

WithoutUnzip::WithoutUnzip() : dorvex_(DORVEX_BINARY) {
  const char* path = std::getenv("PATH");
  // An unset PATH is saved as "", so it is restored as an empty PATH.
  old_path_ = path != nullptr ? path : "";
  setenv("PATH", bin_.path().c_str(), 1);
}

WithoutUnzip::~WithoutUnzip() { setenv("PATH", old_path_.c_str(), 1); }

}  // namespace dorvex::testing
