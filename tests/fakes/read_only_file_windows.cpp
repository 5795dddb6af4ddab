/*
 * Adds the read-only attribute to the file's current attributes and keeps the others; the test
 * fails when the attributes cannot be read or set.
 */
#include "fakes/read_only_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32_text.h"

namespace dorvex::testing {

void MakeReadOnly(const std::string& path) {
  std::wstring wide = WideFromUtf8(path);
  DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !SetFileAttributesW(wide.c_str(), attributes | FILE_ATTRIBUTE_READONLY)) {
    ADD_FAILURE() << "cannot set the read-only attribute of " << path;
  }
}

}  // namespace dorvex::testing
