#pragma once

#include "platform/terminal/speaker.h"

namespace dorvex {

/// The console's bell, rung only when standard output is a console.
class ConsoleSpeaker : public Speaker {
 public:
  void Beep() override;
};

}  // namespace dorvex
