/*
 * Turns texts and bytes into the pieces a TOML document is written with, and back again:
 * TomlString quotes a text, Hex and FromHex carry bytes as hex digits, and AllZero tests a run of
 * bytes. The helpers share no state.
 */
#include "document/toml_text.h"

#include <algorithm>
#include <cstdio>

namespace dorvex::ctl {

namespace {

bool IsControl(char c) {
  auto b = static_cast<unsigned char>(c);
  return (b < 0x20 && b != '\t') || b == 0x7F;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string TomlString(std::string_view utf8) {
  // A literal string has no escapes, so it cannot hold a control character, a tab or a single
  // quote. IsControl lets tabs through, so the tab is tested here as well, and any of these forces
  // the basic form.
  bool literal = std::none_of(utf8.begin(), utf8.end(), [](char c) { return IsControl(c) || c == '\'' || c == '\t'; });
  if (literal) return "'" + std::string(utf8) + "'";
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (IsControl(c) || c == '\t') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned char>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Hex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

std::optional<std::vector<uint8_t>> FromHex(std::string_view hex) {
  // An odd count cannot pair into bytes. An empty text gives an empty vector, not nullopt.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int high = HexDigit(hex[i]);
    int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return bytes;
}

bool AllZero(std::span<const uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

}  // namespace dorvex::ctl
