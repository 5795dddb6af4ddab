#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dorvex {

/// A text kept scrambled in the program's data and unscrambled when it is used.
template <size_t N>
class Scrambled {
 public:
  consteval Scrambled(const char (&text)[N]) {  // NOLINT: implicit on purpose
    for (size_t i = 0; i + 1 < N; ++i) bytes_[i] = static_cast<uint8_t>(text[i] ^ Key(i));
  }
  std::string Text() const {
    std::string text(N - 1, '\0');
    for (size_t i = 0; i + 1 < N; ++i) text[i] = static_cast<char>(bytes_[i] ^ Key(i));
    return text;
  }

 private:
  static constexpr uint8_t Key(size_t i) { return static_cast<uint8_t>(0x5A + 17 * i); }
  std::array<uint8_t, N - 1> bytes_{};
};

}  // namespace dorvex
