/*
 * Converts between code page 437 bytes and UTF-8. ASCII passes through unchanged in both
 * directions, and higher bytes go through the CP437 helpers. Utf8ToCp437 fails for the whole text
 * at the first malformed sequence or character with no CP437 byte.
 */
#include "text/code_page.h"

#include "platform/terminal/cp437.h"

#include <array>
#include <cstdint>

namespace dorvex::ctl {

namespace {

/// Decodes one UTF-8 character at `pos`, advancing it; empty for a malformed sequence.
std::optional<uint32_t> NextCodePoint(std::string_view text, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(pos);
  size_t extra = 0;
  // A lead byte 110xxxxx takes one continuation byte, 1110xxxx takes two, and 11110xxx takes
  // three. A continuation byte or a byte of 0xF8 or more in the lead position is malformed.
  if (lead >= 0x80) {
    if ((lead & 0xE0) == 0xC0) extra = 1;
    else if ((lead & 0xF0) == 0xE0) extra = 2;
    else if ((lead & 0xF8) == 0xF0) extra = 3;
    else return std::nullopt;
  }
  // Every continuation byte must lie inside the text.
  if (pos + extra >= text.size()) return std::nullopt;
  // The mask 0x3F >> extra keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For example, C3 A9
  // gives 3, then (3 << 6) | 0x29 = 0xE9.
  uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (size_t i = 1; i <= extra; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  pos += extra + 1;
  return c;
}

}  // namespace

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  for (char ch : bytes) {
    uint8_t b = static_cast<uint8_t>(ch);
    // Bytes below 0x80 are the same in CP437 and UTF-8.
    if (b < 0x80) {
      out += ch;
    } else {
      AppendCp437AsUtf8(b, &out);
    }
  }
  return out;
}

std::optional<std::string> Utf8ToCp437(std::string_view text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    std::optional<uint32_t> c = NextCodePoint(text, pos);
    if (!c) return std::nullopt;
    // ASCII code points are copied as they are; any other code point must have a CP437 byte.
    if (*c < 0x80) {
      out += static_cast<char>(*c);
      continue;
    }
    std::optional<uint8_t> code = Cp437FromCodePoint(*c);
    if (!code) return std::nullopt;
    out += static_cast<char>(*code);
  }
  return out;
}

}  // namespace dorvex::ctl
