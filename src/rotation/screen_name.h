#pragma once

#include <string_view>

namespace dorvex {

/// True when `name` is a plain file name that may go into a path or onto a child's command
/// line: not empty, not "." or "..", not starting with "-", and holding no "\", "/", ":", no
/// control character and none of the wildcard characters "*", "?", "[".
bool IsPlainScreenName(std::string_view name);

}  // namespace dorvex
