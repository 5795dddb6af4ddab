#pragma once

#include <string>

namespace dorvex::testing {

/// Makes the file at `path` read-only the way the host marks it: no write permission bit at all
/// on Linux (mode 0444), the read-only attribute on Windows. Fails the test when it cannot.
void MakeReadOnly(const std::string& path);

}  // namespace dorvex::testing
