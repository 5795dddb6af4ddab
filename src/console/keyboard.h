#pragma once

#include <cstdint>

#include "console/key_codes.h"
#include "platform/terminal/keyboard.h"

namespace dorvex {

using KeyFunctionType = uint16_t (*)();
using KeyPressedFunctionType = bool (*)();

/// Waits for a key, takes it, sets Extended and returns its key word.
extern KeyFunctionType GetKey;
/// True when a key is waiting; it stays waiting for the next GetKey.
extern KeyPressedFunctionType KeyPressed;
/// Set by every GetKey: the key was a function, cursor or Alt key rather than a character.
extern bool Extended;

/// What GetKey makes of a key word from the keyboard service: a printable character loses
/// its scan code, every carriage return becomes 0x1C0D; `extended` tells whether the key
/// counts as extended.
uint16_t KeyWordOf(uint16_t bios_word, bool* extended);

/// Start-up of the keyboard unit: GetKey and KeyPressed read from `source`.
void StartKeyboard(KeySource& source);

}  // namespace dorvex
