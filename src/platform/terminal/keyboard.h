#pragma once

#include <cstdint>

namespace dorvex {

/// The BIOS keyboard service: keys as key words (scan code × 256 + character), the separate
/// cursor block with character 0xE0 as the enhanced functions report it.
class KeySource {
 public:
  virtual ~KeySource() = default;
  /// Waits for a key and removes it from the input.
  virtual uint16_t ReadKey() = 0;
  /// True when a key is waiting; it stays waiting.
  virtual bool KeyWaiting() = 0;
};

}  // namespace dorvex
