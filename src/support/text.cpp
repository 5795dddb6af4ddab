/*
 * Space trimming, ASCII upper-casing and fixed-width padding over string_view, each returning a
 * new std::string. Only byte 32 counts as a space. Widths are byte counts and are capped at 255 by
 * the uint8_t parameters.
 */
#include "support/text.h"

namespace dorvex {

std::string LTrim(std::string_view text) {
  std::string_view::size_type first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  std::string_view::size_type last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// RTrim runs first, so LTrim scans the already shortened text. An empty or all-space text gives an
// empty string.
std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string UpStr(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return result;
}

std::string PadR(std::string_view text, uint8_t width, char fill) {
  if (text.size() >= width) return std::string(text.substr(0, width));
  return std::string(text) + std::string(width - text.size(), fill);
}

std::string PadL(std::string_view text, uint8_t width, char fill) {
  if (text.size() >= width) return std::string(text.substr(0, width));
  return std::string(width - text.size(), fill) + std::string(text);
}

std::string Dupe(char c, uint8_t count) { return std::string(count, c); }

}  // namespace dorvex
