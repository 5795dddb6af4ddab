/*
 * Turns keys from a KeySource into key words. StartKeyboard stores the source and resets Extended,
 * and the GetKey and KeyPressed pointers then reach it through the two hidden functions, which
 * also answer when no source is set.
 */
#include "console/keyboard.h"

namespace dorvex {

namespace {

KeySource* g_source = nullptr;

uint16_t EnhancedGetKey() {
  // Without a keyboard there is no key to wait for: Esc stands for it.
  uint16_t bios_word = g_source != nullptr ? g_source->ReadKey() : wEsc;
  return KeyWordOf(bios_word, &Extended);
}

bool EnhancedKeyPressed() { return g_source != nullptr && g_source->KeyWaiting(); }

}  // namespace

KeyFunctionType GetKey = EnhancedGetKey;
KeyPressedFunctionType KeyPressed = EnhancedKeyPressed;
bool Extended = false;

// Extended is decided before a carriage return gets its scan code. For example, 0x1E61 gives
// 0x0061, not extended, and 0x3B00 gives 0x3B00, extended.
uint16_t KeyWordOf(uint16_t bios_word, bool* extended) {
  uint8_t scan = static_cast<uint8_t>(bios_word >> 8);
  uint8_t ch = static_cast<uint8_t>(bios_word & 0xFF);
  if (ch >= 0x20 && ch <= 0x7E) scan = 0;
  *extended = scan != 0 && !(ch >= 0x01 && ch <= 0x1F);
  if (ch == 0x0D) scan = 0x1C;
  return static_cast<uint16_t>(scan * 256 + ch);
}

void StartKeyboard(KeySource& source) {
  g_source = &source;
  Extended = false;
  GetKey = EnhancedGetKey;
  KeyPressed = EnhancedKeyPressed;
}

}  // namespace dorvex
