#pragma once

#include <cstdint>
#include <string>

#include "platform/terminal/text_display.h"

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

/// The text screen drawn on standard output, when it is a terminal that can show it; on
/// anything else every operation writes nothing.
class PosixTerminal : public TextDisplay {
 public:
  explicit PosixTerminal(TerminalTraits traits) : traits_(traits) {}
  void ShowCells(int first, const uint16_t* cells, int count) override;
  void ShowRow(int row, const uint16_t* cells, int count) override;
  void MoveCursor(int column, int row) override;
  void HideCursor() override;
  void ShowCursor(bool tall) override;

 private:
  void Send(const std::string& bytes);
  TerminalTraits traits_;
};

/// Makes SIGINT, SIGTERM and SIGHUP give the terminal its cursor and keyboard mode back
/// before the program ends by the signal.
void RestoreTerminalOnSignals();

}  // namespace dorvex
