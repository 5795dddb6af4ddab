#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dorvex::ctl::editor {

// The editor's screen: the title box on rows 1-3, the work box on rows 4-23 with its
// inside on rows 5-22, columns 3-78, a message line on row 24 and the keys on row 25.
inline constexpr int kTopRow = 5;
inline constexpr int kBottomRow = 22;
inline constexpr int kLeftColumn = 3;
inline constexpr int kInsideWidth = 76;
inline constexpr int kMessageRow = 24;
inline constexpr int kKeyRow = 25;

/// Attributes from the console palette, for colour and monochrome alike.
uint8_t NormalAt();    // text inside a box
uint8_t SelectedAt();  // the chosen line of a list or menu
uint8_t FieldAt();     // a field's value
uint8_t EditAt();      // the field being edited
uint8_t DimAt();       // what a run never reads
uint8_t KeyLineAt();   // the bottom line naming the keys
uint8_t MessageAt();   // the message line

/// Writes code page 437 text cut or padded to `width` cells.
void Put(int column, int row, int width, std::string_view text, uint8_t attr);

/// Clears the screen and draws the title box, the work box with `heading` on its top
/// edge, the message line and the key line.
void DrawFrame(const std::string& heading, const std::string& message, const std::string& keys);

/// Draws a framed box with a shadow and `heading` on its top edge; its inside is cleared.
void DrawBox(int x1, int y1, int x2, int y2, const std::string& heading);

/// `text` cut to `width` characters, or padded with blanks to it.
std::string Fit(std::string_view text, size_t width);

}  // namespace dorvex::ctl::editor
