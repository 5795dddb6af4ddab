#pragma once

#include <cstdint>
#include <string>

#include "platform/terminal/terminal_traits.h"
#include "platform/terminal/text_display.h"

namespace dorvex {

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
