#pragma once

#include <string>
#include <string_view>

namespace dorvex::ctl {

/// A JSON string holding a UTF-8 text.
std::string JsonString(std::string_view utf8);

}  // namespace dorvex::ctl
