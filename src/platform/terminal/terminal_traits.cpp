/*
 * Derives whether output is a terminal, is drawn on, and is in colour, from terminal status, TERM
 * and NO_COLOR.
 */
#include "platform/terminal/terminal_traits.h"

#include <cstring>

namespace dorvex {

TerminalTraits TraitsFor(bool is_terminal, const char* term, const char* no_color) {
  TerminalTraits traits;
  traits.is_terminal = is_terminal;
  // A non-terminal leaves draws and colour false.
  if (!is_terminal) return traits;
  bool dumb = term != nullptr && std::strcmp(term, "dumb") == 0;
  traits.draws = !dumb;
  // NO_COLOR set to an empty string counts as unset.
  traits.colour = !dumb && (no_color == nullptr || no_color[0] == '\0');
  return traits;
}

}  // namespace dorvex
