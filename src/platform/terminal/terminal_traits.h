#pragma once

namespace dorvex {

/// What standard output is, as far as the text screen is concerned.
struct TerminalTraits {
  bool is_terminal = false;  // standard output is a terminal
  bool draws = false;        // the screen is drawn there with control sequences
  bool colour = false;       // in colour
};

/// The traits for a terminal or not, with the values of TERM and NO_COLOR (null: unset). A
/// terminal is colour unless TERM is "dumb" or NO_COLOR is set to a non-empty value; a dumb
/// terminal cannot place the cursor, so nothing is drawn on it.
TerminalTraits TraitsFor(bool is_terminal, const char* term, const char* no_color);

/// The traits of this process's standard output and environment.
TerminalTraits ProbeTerminal();

}  // namespace dorvex
