#pragma once

#include <cstdint>
#include <memory>

#include "console/screen_type.h"

namespace dorvex {

/// A saved screen area: the cells of the rectangle at the same places as on the screen, all
/// other cells zero.
struct WindowType {
  uint8_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Convert = false;
  ScreenType wScreen;
};

/// Copies the cells of columns x1..x2 of rows y1..y2 (each row a row-major run) into
/// `window`, which is cleared first.
void SaveWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, WindowType& window);

/// Frame characters (code page 437) of the five styles: top left, top right, bottom left,
/// bottom right, top edge, sides, bottom edge, left junction, right junction.
inline constexpr uint8_t kFrames[5][9] = {
    {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA, 0xCD, 0xCC, 0xB9},  // double
    {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3, 0xC4, 0xC3, 0xB4},  // single
    {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA, 0xC4, 0xC7, 0xB6},  // double sides, single lines
    {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3, 0xCD, 0xC6, 0xB5},  // single sides, double lines
    {0xDB, 0xDB, 0xDB, 0xDB, 0xDF, 0xDB, 0xDC, 0xDF, 0xDF},  // solid blocks
};

/// A framed box drawn straight into the screen image, which keeps a copy of what it covers.
struct BoxObj {
  uint8_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool UseShadow = false;
  uint8_t BoxAt = 0;
  std::unique_ptr<WindowType> SaveWin;
  uint8_t BoxType = 0;

  /// Sets up the box (style 0..4) and saves the screen under it and its shadow margin.
  void Init(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t attr, uint8_t style);
  /// Draws the frame, fills the interior and, with UseShadow, the shadow.
  void Display();
  /// Ends the box and leaves it on the screen; the saved copy is dropped.
  void DoneNoErase();
};

}  // namespace dorvex
