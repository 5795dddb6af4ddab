#pragma once

#include <cstdint>
#include <string_view>

#include "console/screen_type.h"
#include "platform/terminal/text_display.h"

namespace dorvex {

/// The blink bit of an attribute.
inline constexpr uint8_t Blink = 0x80;

/// The screen image that every direct write goes to; the terminal shows what is written.
extern ScreenPtr Screen;
/// The segment the video memory would lie at: 0xB000, 0xB800 or 0xA000.
extern uint16_t VidSeg;

// What the adapter detection found (at most one adapter flag is set).
extern bool IsColor, IsMDA, IsCGA, IsEGA, IsVGA, IsMCGA, AdapterExists;
/// The current video mode is a graphics mode.
extern bool InGraphics;
extern uint16_t VidXPixels, VidYPixels;

// The video state a PC keeps in its BIOS data area.
extern uint8_t VidMode;     // current video mode
extern uint8_t VidColumns;  // characters per row
extern uint8_t VidPage;     // active display page
extern uint16_t VidPort;    // CRT controller port
extern uint8_t VidRows;     // rows minus one

/// Writes exactly `width` characters (at most 80) of `text`, cut or padded with blanks, from
/// the cell at `column`, `row` on, all in `attr`; past the right edge the next row goes on.
/// The cursor does not move.
using WriteStrProcType = void (*)(uint8_t column, uint8_t row, uint8_t width, std::string_view text, uint8_t attr);
/// Fills columns x1..x2 of rows y1..y2 with `ch` in `attr`.
using FillScreenProcType = void (*)(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, char ch, uint8_t attr);

extern WriteStrProcType WriteStr;
extern FillScreenProcType FillScreen;

void DirectWriteStr(uint8_t column, uint8_t row, uint8_t width, std::string_view text, uint8_t attr);
void BiosWriteStr(uint8_t column, uint8_t row, uint8_t width, std::string_view text, uint8_t attr);
void DirectFillScreen(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, char ch, uint8_t attr);
void BiosFillScreen(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, char ch, uint8_t attr);

/// Stores the characters of `chars`, all in `attr`, into the cells from `W` index `first`
/// (1-based) on, row-major; cells outside the image are not written. The display shows
/// them at once.
void PutCells(int first, std::string_view chars, uint8_t attr);

/// Sets the attribute of every cell of columns x1..x2, rows y1..y2 on the fixed 80 x 25
/// grid and keeps the characters.
void FillScreenAttrib(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t attr);

/// Puts the cursor on a cell; the next console line starts there.
void CursorXY(uint8_t column, uint8_t row);
/// Hides the cursor.
void CursorOff();
/// Shows the cursor: the normal shape, or the taller one when `tall`.
void SetCursor(bool tall);

/// The display that shows the screen image (null: none, the image alone is written).
void AttachDisplay(TextDisplay* display);

}  // namespace dorvex
