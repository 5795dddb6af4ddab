#pragma once

#include <cstdint>

namespace dorvex {

// The console's attribute palette, with the monochrome values to start with.
extern uint8_t BoxAt;     // title box: frame and interior
extern uint8_t BoxEAt;
extern uint8_t Title1At;  // title line
extern uint8_t Title2At;
extern uint8_t Title3At;
extern uint8_t TextAt;
extern uint8_t TextEAt;
extern uint8_t Help1At;
extern uint8_t Help2At;
extern uint8_t Help3At;
extern uint8_t Misc1At;

/// Dark grey on black: the attribute of a box's shadow.
inline constexpr uint8_t kShadowAt = 8;

/// Gives ten of the palette attributes their colour values (Title3At keeps its own).
void SetColourPalette();

}  // namespace dorvex
