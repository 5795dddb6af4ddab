#include "text/display_text.h"

#include <cstdint>

#include "text/code_page.h"

namespace dorvex::ctl {

std::string Shown(std::string_view cp437) {
  std::string out;
  for (char ch : cp437) {
    uint8_t b = static_cast<uint8_t>(ch);
    if (b < 0x20 || b == 0x7F) {
      out += '^';
      out += static_cast<char>(b == 0x7F ? '?' : b + 0x40);
    } else {
      out += Cp437ToUtf8(std::string_view(&ch, 1));
    }
  }
  return out;
}

std::string Quoted(std::string_view cp437) { return "\"" + Shown(cp437) + "\""; }

}  // namespace dorvex::ctl

namespace dorvex::ctl {

std::string PadTo(const std::string& utf8, size_t width) {
  size_t chars = 0;
  for (char c : utf8) {
    if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++chars;
  }
  // A cell as wide as its column or wider still gets one blank, so it never runs into the next.
  return chars >= width ? utf8 + ' ' : utf8 + std::string(width - chars, ' ');
}

std::string ReservedBytes(const uint8_t* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  bool zero = true;
  std::string hex;
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] != 0) zero = false;
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0xF];
  }
  return zero ? std::to_string(size) + " zero bytes" : hex;
}

}  // namespace dorvex::ctl
