#pragma once

#include "platform/terminal/speaker.h"

namespace dorvex {

/// The terminal bell, rung only when standard output is a terminal.
class TerminalSpeaker : public Speaker {
 public:
  void Beep() override;
};

}  // namespace dorvex
