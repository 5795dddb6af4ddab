#pragma once

#include <cstdint>
#include <string>

namespace dorvex {

/// Control sequences that show the text screen on an ANSI (xterm/VT) terminal.
inline constexpr const char* kAnsiHideCursor = "\x1b[?25l";
inline constexpr const char* kAnsiNormalVideo = "\x1b[0m";

/// The SGR sequence for a PC attribute: its 16 colours as the 16 ANSI colours and blink as
/// SGR 5; on a monochrome terminal bright, underline, reverse and blink as a monochrome
/// adapter shows them.
std::string AnsiAttribute(uint8_t attr, bool colour);

/// Moves the cursor to a cell (1-based).
std::string AnsiCursorTo(int column, int row);

/// Shows the cursor: the terminal's default shape, or a blinking block when `tall`.
std::string AnsiShowCursor(bool tall);

/// Draws `count` cells in row-major order from the 0-based index `first` of an 80-column
/// screen: positioning at each row, attributes where they change, the characters in UTF-8;
/// a row drawn whole is cleared first up to the terminal's own right edge (row 25 also
/// down to its bottom).
/// The cursor is back where it was afterwards, in normal video, as a store into video
/// memory leaves the cursor alone.
/// Draws a whole row (1-based) of `count` cells from its first column, and clears what the
/// terminal shows right of them; the cursor is back where it was afterwards.
std::string AnsiDrawRow(int row, const uint16_t* cells, int count, bool colour);

std::string AnsiDrawCells(int first, const uint16_t* cells, int count, bool colour);

}  // namespace dorvex
