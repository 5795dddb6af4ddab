#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorvex::ctl {

/// A TOML string holding a UTF-8 text: a literal string ('...') when the text allows one,
/// so that DOS paths keep their single backslashes, else a basic string with escapes.
std::string TomlString(std::string_view utf8);

/// Bytes as lower-case hex digits, two per byte.
std::string Hex(std::span<const uint8_t> bytes);
/// The bytes of a hex text (either case, no separators); empty when it is not hex.
std::optional<std::vector<uint8_t>> FromHex(std::string_view hex);

/// True when every byte is zero.
bool AllZero(std::span<const uint8_t> bytes);

}  // namespace dorvex::ctl
