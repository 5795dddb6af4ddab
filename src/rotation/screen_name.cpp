/*
 * Rejects names that could leave the folder, pass as an option or widen into a wildcard, by
 * checking each character.
 */
#include "rotation/screen_name.h"

namespace dorvex {

bool IsPlainScreenName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.front() == '-') return false;
  for (char c : name) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) return false;
    if (std::string_view("\\/:*?[").find(c) != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace dorvex
