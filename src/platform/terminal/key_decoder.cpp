#include "platform/terminal/key_decoder.h"

#include <string>

#include "platform/terminal/cp437.h"

namespace dorvex {

namespace {

using Kind = DecodedKey::Kind;

constexpr uint8_t kEsc = 0x1B;
constexpr uint16_t kEscWord = 0x011B;

// Modifier bits of an xterm key parameter (the parameter minus one).
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;

DecodedKey Key(size_t used, uint16_t word) { return {Kind::kKey, used, word}; }
DecodedKey Ignored(size_t used) { return {Kind::kIgnored, used, 0}; }
DecodedKey Incomplete() { return {Kind::kIncomplete, 0, 0}; }
DecodedKey LoneEsc() { return Key(1, kEscWord); }

uint16_t Word(int scan, int ch) { return static_cast<uint16_t>(scan * 256 + ch); }

// The scan codes of the US keyboard for the printable characters, row by row.
struct ScanRow {
  const char* plain;
  const char* shifted;
  int first_scan;
};
constexpr ScanRow kScanRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 0x02},
    {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B},
};

int ScanOf(char c) {
  if (c == ' ') return 0x39;
  for (const ScanRow& row : kScanRows) {
    for (int i = 0; row.plain[i] != '\0'; ++i) {
      if (row.plain[i] == c || row.shifted[i] == c) return row.first_scan + i;
    }
  }
  return 0;
}

// The keys of the separate cursor block: scan code alone, with Ctrl, with Alt.
struct NavKey {
  int scan;
  int ctrl_scan;
  int alt_scan;
};
constexpr NavKey kHome{0x47, 0x77, 0x97}, kUp{0x48, 0x8D, 0x98}, kPgUp{0x49, 0x84, 0x99},
    kLeft{0x4B, 0x73, 0x9B}, kRight{0x4D, 0x74, 0x9D}, kEnd{0x4F, 0x75, 0x9F}, kDown{0x50, 0x91, 0xA0},
    kPgDn{0x51, 0x76, 0xA1}, kIns{0x52, 0x92, 0xA2}, kDel{0x53, 0x93, 0xA3};

uint16_t NavWord(const NavKey& key, int modifiers) {
  if (modifiers & kAlt) return Word(key.alt_scan, 0);
  if (modifiers & kCtrl) return Word(key.ctrl_scan, 0xE0);
  return Word(key.scan, 0xE0);
}

// Function key n (1..12) with its modifiers; Alt wins over Ctrl, Ctrl over Shift.
uint16_t FunctionWord(int n, int modifiers) {
  int plain, shift, ctrl, alt;
  if (n <= 10) {
    plain = 0x3B + n - 1, shift = 0x54 + n - 1, ctrl = 0x5E + n - 1, alt = 0x68 + n - 1;
  } else {
    plain = 0x85 + n - 11, shift = 0x87 + n - 11, ctrl = 0x89 + n - 11, alt = 0x8B + n - 11;
  }
  if (modifiers & kAlt) return Word(alt, 0);
  if (modifiers & kCtrl) return Word(ctrl, 0);
  if (modifiers & kShift) return Word(shift, 0);
  return Word(plain, 0);
}

const NavKey* NavByLetter(char c) {
  switch (c) {
    case 'A': return &kUp;
    case 'B': return &kDown;
    case 'C': return &kRight;
    case 'D': return &kLeft;
    case 'H': return &kHome;
    case 'F': return &kEnd;
    default: return nullptr;
  }
}

const NavKey* NavByNumber(int n) {
  switch (n) {
    case 1: case 7: return &kHome;
    case 2: return &kIns;
    case 3: return &kDel;
    case 4: case 8: return &kEnd;
    case 5: return &kPgUp;
    case 6: return &kPgDn;
    default: return nullptr;
  }
}

// The function key of a "CSI n ~" sequence, 0 for none.
int FunctionByNumber(int n) {
  if (n >= 11 && n <= 15) return n - 10;
  if (n >= 17 && n <= 21) return n - 11;
  if (n == 23 || n == 24) return n - 12;
  return 0;
}

uint16_t ControlWord(uint8_t b) {
  switch (b) {
    case 0x00: return Word(0x03, 0x00);  // Ctrl+2
    case 0x08: return Word(0x0E, 0x08);  // Backspace on terminals that send ^H
    case 0x09: return Word(0x0F, 0x09);  // Tab
    case 0x0A: return Word(0x1C, 0x0A);  // Ctrl+Enter
    case 0x0D: return Word(0x1C, 0x0D);  // Enter
    case 0x1C: return Word(0x2B, 0x1C);
    case 0x1D: return Word(0x1B, 0x1D);
    case 0x1E: return Word(0x07, 0x1E);  // Ctrl+6
    case 0x1F: return Word(0x0C, 0x1F);  // Ctrl+minus
    default: return Word(ScanOf(static_cast<char>('a' + b - 1)), b);  // Ctrl+letter
  }
}

// Esc followed by a key: the Alt form of letters, digits, minus, equals and Backspace.
DecodedKey AltKey(uint8_t b) {
  if (b >= 'A' && b <= 'Z') b = static_cast<uint8_t>(b - 'A' + 'a');
  if (b >= 'a' && b <= 'z') return Key(2, Word(ScanOf(static_cast<char>(b)), 0));
  if (b >= '1' && b <= '9') return Key(2, Word(0x78 + b - '1', 0));
  if (b == '0') return Key(2, Word(0x81, 0));
  if (b == '-') return Key(2, Word(0x82, 0));
  if (b == '=') return Key(2, Word(0x83, 0));
  if (b == 0x7F) return Key(2, Word(0x0E, 0));
  return LoneEsc();
}

// "Esc [ params final": cursor, editing and function keys.
DecodedKey DecodeCsi(std::string_view bytes, bool more_may_follow) {
  size_t i = 2;
  if (i < bytes.size() && bytes[i] == '[') {  // Linux console: Esc [ [ A .. E are F1 .. F5
    if (i + 1 >= bytes.size()) return more_may_follow ? Incomplete() : LoneEsc();
    char c = bytes[i + 1];
    if (c >= 'A' && c <= 'E') return Key(4, FunctionWord(c - 'A' + 1, 0));
    return Ignored(4);
  }
  int params[2] = {0, 0};
  int count = 0;
  for (; i < bytes.size(); ++i) {
    uint8_t b = static_cast<uint8_t>(bytes[i]);
    if (b >= '0' && b <= '9') {
      if (count < 2 && params[count] < 1000) params[count] = params[count] * 10 + (b - '0');
    } else if (b == ';') {
      ++count;
    } else if (b >= 0x20 && b <= 0x3F) {
      // other parameter or intermediate bytes: taken, not used
    } else if (b >= 0x40 && b <= 0x7E) {
      break;
    } else {
      return Ignored(i);  // not a sequence after all: drop what came before this byte
    }
  }
  if (i >= bytes.size()) return more_may_follow ? Incomplete() : LoneEsc();
  size_t used = i + 1;
  char final = bytes[i];
  int modifiers = params[1] > 1 ? params[1] - 1 : 0;
  if (const NavKey* nav = NavByLetter(final)) return Key(used, NavWord(*nav, modifiers));
  if (final >= 'P' && final <= 'S') return Key(used, FunctionWord(final - 'P' + 1, modifiers));
  if (final == 'Z') return Key(used, Word(0x0F, 0));  // Shift+Tab
  if (final == '~') {
    if (const NavKey* nav = NavByNumber(params[0])) return Key(used, NavWord(*nav, modifiers));
    if (int n = FunctionByNumber(params[0])) return Key(used, FunctionWord(n, modifiers));
  }
  return Ignored(used);
}

// "Esc O final": the application-mode cursor keys and F1 .. F4.
DecodedKey DecodeSs3(std::string_view bytes, bool more_may_follow) {
  if (bytes.size() < 3) return more_may_follow ? Incomplete() : LoneEsc();
  char final = bytes[2];
  if (const NavKey* nav = NavByLetter(final)) return Key(3, NavWord(*nav, 0));
  if (final >= 'P' && final <= 'S') return Key(3, FunctionWord(final - 'P' + 1, 0));
  if (final == 'M') return Key(3, Word(0xE0, 0x0D));  // Enter of the numeric pad
  return Ignored(3);
}

DecodedKey DecodeUtf8(std::string_view bytes, bool more_may_follow) {
  uint8_t lead = static_cast<uint8_t>(bytes[0]);
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead >= 0xF8) return Ignored(1);
  char32_t c = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if (k >= bytes.size()) return more_may_follow ? Incomplete() : Ignored(k);
    uint8_t b = static_cast<uint8_t>(bytes[k]);
    if ((b & 0xC0) != 0x80) return Ignored(k);
    c = (c << 6) | (b & 0x3F);
  }
  // A character typed without a scan code, as with Alt and the numeric pad.
  if (std::optional<uint8_t> code = Cp437FromCodePoint(c)) return Key(length, *code);
  return Ignored(length);
}

}  // namespace

DecodedKey DecodeKey(std::string_view bytes, bool more_may_follow) {
  uint8_t b = static_cast<uint8_t>(bytes[0]);
  if (b == kEsc) {
    if (bytes.size() == 1) return more_may_follow ? Incomplete() : LoneEsc();
    uint8_t next = static_cast<uint8_t>(bytes[1]);
    if (next == '[') return DecodeCsi(bytes, more_may_follow);
    if (next == 'O') return DecodeSs3(bytes, more_may_follow);
    return AltKey(next);
  }
  if (b < 0x20) return Key(1, ControlWord(b));
  if (b < 0x7F) return Key(1, Word(ScanOf(static_cast<char>(b)), b));
  if (b == 0x7F) return Key(1, Word(0x0E, 0x08));  // Backspace on terminals that send DEL
  return DecodeUtf8(bytes, more_may_follow);
}

}  // namespace dorvex
