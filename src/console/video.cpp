/*
 * Keeps an 80 x 25 image of the text screen, writes characters and attributes into it, and passes
 * each changed run of cells to the attached display. Every write goes through StoreRun or the cell
 * loop in FillScreenAttrib and ends in Show, which draws only while Screen still points at the
 * built-in image. StartIndex reads VidColumns, so a row is that many cells wide.
 */
#include "console/video.h"

#include <algorithm>
#include <string>

#include "support/text.h"

namespace dorvex {

namespace {

ScreenType g_image;
TextDisplay* g_display = nullptr;

uint16_t CellValue(char ch, uint8_t attr) { return static_cast<uint16_t>(attr * 256 + static_cast<uint8_t>(ch)); }

/// Shows the cells first..first+count-1 (0-based) of the image on the display, clipped to it.
void Show(int first, int count) {
  // Clips to the image: first -3 and count 5 show cells 0 and 1.
  int begin = std::max(first, 0);
  int end = std::min(first + count, kScreenCells);
  if (g_display != nullptr && begin < end && Screen == &g_image) {
    g_display->ShowCells(begin, &g_image.cells[begin], end - begin);
  }
}

/// Stores the characters of a text from the 0-based index `first` on.
void StoreRun(int first, std::string_view text, uint8_t attr) {
  int count = static_cast<int>(text.size());
  for (int i = 0; i < count; ++i) {
    int index = first + i;
    // Cells outside the image are skipped one by one; Show gets the whole run and clips it itself.
    if (index >= 0 && index < kScreenCells) Screen->cells[index] = CellValue(text[i], attr);
  }
  Show(first, count);
}

// The text is cut to 80, padded or cut to width, then cut to 80 again, so a width above 80 still
// yields 80. For example, width 5 and "Hi" give "Hi" and three blanks.
std::string PrepareText(uint8_t width, std::string_view text) {
  std::string prepared = PadR(text.substr(0, 80), width, ' ');
  return prepared.substr(0, 80);
}

// The index is 0-based: column 3 of row 2 gives 82 with 80 columns.
int StartIndex(uint8_t column, uint8_t row) { return (row - 1) * VidColumns + (column - 1); }

}  // namespace

ScreenPtr Screen = &g_image;
uint16_t VidSeg = 0xB000;
bool IsColor = false, IsMDA = false, IsCGA = false, IsEGA = false, IsVGA = false, IsMCGA = false;
bool AdapterExists = false;
bool InGraphics = false;
uint16_t VidXPixels = 0, VidYPixels = 0;
uint8_t VidMode = 7;
uint8_t VidColumns = kScreenColumns;
uint8_t VidPage = 0;
uint16_t VidPort = 0x3B4;
uint8_t VidRows = kScreenRows - 1;

WriteStrProcType WriteStr = DirectWriteStr;
FillScreenProcType FillScreen = DirectFillScreen;

void AttachDisplay(TextDisplay* display) { g_display = display; }

void PutCells(int first, std::string_view chars, uint8_t attr) { StoreRun(first - 1, chars, attr); }

void DirectWriteStr(uint8_t column, uint8_t row, uint8_t width, std::string_view text, uint8_t attr) {
  StoreRun(StartIndex(column, row), PrepareText(width, text), attr);
}

void BiosWriteStr(uint8_t column, uint8_t row, uint8_t width, std::string_view text, uint8_t attr) {
  std::string prepared = PrepareText(width, text);
  // A width of 0 leaves nothing to store.
  if (!prepared.empty()) StoreRun(StartIndex(column, row), prepared, attr);
}

void DirectFillScreen(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, char ch, uint8_t attr) {
  if (x2 < x1) return;
  std::string run(x2 - x1 + 1, ch);
  for (int row = y1; row <= y2; ++row) StoreRun((row - 1) * VidColumns + x1 - 1, run, attr);
}

void BiosFillScreen(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, char ch, uint8_t attr) {
  uint8_t width = static_cast<uint8_t>(x2 - x1 + 1);
  std::string run = Dupe(ch, width);
  for (int row = y1; row <= y2; ++row) BiosWriteStr(x1, static_cast<uint8_t>(row), width, run, attr);
}

void FillScreenAttrib(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t attr) {
  // The ranges are clamped to the 80 x 25 grid; a range that is empty after the clamp changes
  // nothing.
  int first_column = std::max<int>(x1, 1), last_column = std::min<int>(x2, kScreenColumns);
  int first_row = std::max<int>(y1, 1), last_row = std::min<int>(y2, kScreenRows);
  if (first_column > last_column) return;
  for (int row = first_row; row <= last_row; ++row) {
    for (int column = first_column; column <= last_column; ++column) Screen->D(row, column).SetAt(attr);
    Show((row - 1) * kScreenColumns + first_column - 1, last_column - first_column + 1);
  }
}

void CursorXY(uint8_t column, uint8_t row) {
  if (g_display != nullptr) g_display->MoveCursor(column, row);
}

void CursorOff() {
  if (g_display != nullptr) g_display->HideCursor();
}

void SetCursor(bool tall) {
  if (g_display != nullptr) g_display->ShowCursor(tall);
}

}  // namespace dorvex
