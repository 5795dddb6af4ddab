#pragma once

#include <cstdint>
#include <string>

#include "platform/terminal/terminal_traits.h"
#include "platform/terminal/text_display.h"

namespace dorvex {

/// The text screen drawn in the console window of standard output: with control sequences
/// where the console takes them, with the console API otherwise. On anything else (a pipe, a
/// file) every operation writes nothing.
class ConsoleTerminal : public TextDisplay {
 public:
  explicit ConsoleTerminal(TerminalTraits traits);
  void ShowCells(int first, const uint16_t* cells, int count) override;
  void MoveCursor(int column, int row) override;
  void HideCursor() override;
  void ShowCursor(bool tall) override;

 private:
  TerminalTraits traits_;
  bool sequences_ = false;
};

/// Makes Ctrl+C, Ctrl+Break and closing the window give the console its cursor back and
/// remove the run's temporary files before the program ends.
void RestoreTerminalOnSignals();

}  // namespace dorvex
