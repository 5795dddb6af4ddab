#pragma once

#include <string>

#include "support/scrambled.h"

namespace dorvex {

/// The author's name: the banner's last text and the sysop name of a new settings file.
inline std::string AuthorName() {
  static constexpr Scrambled kAuthor("The Dorvex Developers");
  return kAuthor.Text();
}

/// The board name of a new settings file.
inline std::string DefaultBBSName() {
  static constexpr Scrambled kBoard("Your Dorvex BBS");
  return kBoard.Text();
}

}  // namespace dorvex
