/*
 * Clears every write bit by setting mode 0444, and fails the test when chmod fails.
 */
#include "fakes/read_only_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace dorvex::testing {

void MakeReadOnly(const std::string& path) {
  if (chmod(path.c_str(), 0444) != 0) ADD_FAILURE() << "cannot make " << path << " read-only";
}

}  // namespace dorvex::testing
