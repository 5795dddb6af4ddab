#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dorvex::ctl::editor {

// The editor's screen, laid out on the terminal's size (at least 80 x 24): the title box on
// rows 1-3 (rows 1-2 on a terminal of 24 rows), the work box below it down to the third row
// from the bottom, a message line and the keys on the last two rows. The work box's inside
// starts at column 3 and leaves a column inside the frame on each side.
inline constexpr int kLeftColumn = 3;
inline constexpr int kLeastColumns = 80;
inline constexpr int kLeastRows = 24;
int ScreenColumns();
int ScreenRows();
int TitleRows();                                    // 3, or 2 on 24 rows
inline int WorkBoxTop() { return TitleRows() + 1; }  // the work box's top edge
inline int TopRow() { return TitleRows() + 2; }     // its first inside row
inline int BottomRow() { return ScreenRows() - 3; }  // its last inside row
inline int InsideWidth() { return ScreenColumns() - 4; }
inline int MessageRow() { return ScreenRows() - 1; }
inline int KeyRow() { return ScreenRows(); }

/// Attributes from the console palette, for colour and monochrome alike.
uint8_t NormalAt();    // text inside a box
uint8_t SelectedAt();  // the chosen line of a list or menu
uint8_t FieldAt();     // a field's value
uint8_t EditAt();      // the field being edited
uint8_t DimAt();       // what a run never reads
uint8_t KeyLineAt();   // the bottom line naming the keys
uint8_t MessageAt();   // the message line
uint8_t AlertAt();     // a line that tells of something missing

/// Writes code page 437 text cut or padded to `width` cells.
void Put(int column, int row, int width, std::string_view text, uint8_t attr);

/// Clears the screen and draws the title box, the work box with `heading` on its top
/// edge, the message line and the key line.
void DrawFrame(const std::string& heading, const std::string& message, const std::string& keys);

/// Draws a framed box with a shadow and `heading` on its top edge; its inside is cleared.
void DrawBox(int x1, int y1, int x2, int y2, const std::string& heading);

/// The scroll marks of a list of `count` lines shown `shown` at a time from line `top` on,
/// in column `column` of rows `first_row`..: an arrow up on the first row when lines lie
/// above, an arrow down on the last when lines lie below.
void DrawScrollMarks(int column, int first_row, int shown, int top, int count);

/// `text` cut to `width` characters, or padded with blanks to it.
std::string Fit(std::string_view text, size_t width);

/// `text` broken into lines of at most `width` characters at blanks (a word longer than a
/// line is cut into pieces); a line break in the text starts a new line.
std::vector<std::string> WrapText(std::string_view text, size_t width);

}  // namespace dorvex::ctl::editor
