#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dorvex {

/// The key word for a typed character that code page 437 lacks; no PC key has it.
inline constexpr uint16_t kRefusedCharacter = 0xFFFF;

/// Bytes from standard input, decoded into key words as they arrive; a lone Esc is taken as
/// the Esc key when the rest of a sequence does not follow in time.
class StdinKeys {
 public:
  /// Decodes the first waiting key, reading more input as needed; `wait` blocks for it. With
  /// `report_refused`, a whole character beyond code page 437 gives kRefusedCharacter instead
  /// of being dropped.
  bool Peek(bool wait, bool report_refused, uint16_t* word, size_t* used);
  /// Takes the `used` bytes of a key that Peek gave.
  void Take(size_t used) { pending_.erase(0, used); }
  /// True once the input has ended (no key will come).
  bool AtEnd() const { return at_end_; }

 private:
  /// Reads what is there within `timeout_ms` (-1: until something comes); false on none.
  bool Fill(int timeout_ms);

  std::string pending_;
  bool at_end_ = false;
};

}  // namespace dorvex
