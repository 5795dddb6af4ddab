#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dorvex {

/// A length-prefixed string of at most N characters, as stored on disk: a length byte and N
/// character bytes, of which only the first `length` count. Every byte is kept as read, so a
/// record written back holds what it held, also beyond the length.
template <size_t N>
struct Str {
  static constexpr size_t kMax = N;
  static constexpr size_t kSize = N + 1;

  uint8_t length = 0;
  std::array<uint8_t, N> chars{};

  /// The characters that count; a length byte above N counts as N.
  std::string Text() const {
    return std::string(chars.begin(), chars.begin() + std::min<size_t>(length, N));
  }
  bool IsEmpty() const { return length == 0; }
  /// Assigns a text, cut to N characters. Bytes beyond the new length keep their values.
  void Assign(std::string_view text) {
    size_t n = std::min(text.size(), N);
    length = static_cast<uint8_t>(n);
    std::copy_n(text.begin(), n, chars.begin());
  }
  friend bool operator==(const Str&, const Str&) = default;
};

using Str3 = Str<3>;
using Str8 = Str<8>;
using Str10 = Str<10>;
using Str12 = Str<12>;
using Str20 = Str<20>;
using Str30 = Str<30>;
using Str40 = Str<40>;
using Str50 = Str<50>;
using Str80 = Str<80>;

/// Cuts a text to the maximum of a string type (plain strings hold 255).
inline std::string CutTo(std::string_view text, size_t max) { return std::string(text.substr(0, max)); }

}  // namespace dorvex
