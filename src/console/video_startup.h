#pragma once

#include <cstdint>

#include "platform/terminal/text_display.h"

namespace dorvex {

/// Sets the detection flags and the video state for the terminal: a colour terminal is a
/// colour VGA in text mode 3, anything else a monochrome adapter in mode 7; both with 80
/// columns, 25 rows and page 0.
void DetectAdapter(bool colour_terminal);

/// Chooses the output variants, the pixel size of the mode and the video segment by the
/// detection and the current mode.
void SelectVideoOutput();

/// Width and height in pixels of a video mode (0 x 0 for the modes the table leaves open).
struct ModePixels {
  uint16_t x = 0;
  uint16_t y = 0;
};
ModePixels PixelsOfMode(uint8_t mode);

/// Start-up of the video unit: detection, choice of output, the display attached, the
/// cursor hidden, and an exit procedure that shows it again on every way out.
void StartVideo(TextDisplay& display, bool colour_terminal);

}  // namespace dorvex
