#pragma once

namespace dorvex {

/// The PC speaker: the run's audible alarm.
class Speaker {
 public:
  virtual ~Speaker() = default;
  /// A short tone (the terminal bell where there is one); returns after it.
  virtual void Beep() = 0;
};

}  // namespace dorvex
