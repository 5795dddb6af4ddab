/*
 * Draws the 80-column text screen in the console, with control sequences where the console takes
 * them and with WriteConsoleOutputW otherwise. The constructor copies the choice into g_sequences,
 * and HideCursor and ShowCursor keep g_cursor_hidden current. This lets GiveCursorBack, registered
 * by RestoreTerminalOnSignals, restore the cursor the right way from the control handler. Every
 * operation does nothing when traits_.draws is false.
 */
#include "platform/terminal/terminal_windows.h"

#include <windows.h>

#include <cstdlib>
#include <vector>

#include "platform/files/file_system_windows.h"
#include "platform/terminal/ansi_screen.h"
#include "platform/terminal/console_windows.h"
#include "platform/terminal/cp437.h"

namespace dorvex {

namespace {

constexpr char kRestoreSequence[] = "\x1b[0m\x1b[?25h\x1b[0 q";
constexpr int kColumns = 80;

// Set while the cursor is hidden, so that the control handler knows to show it.
volatile LONG g_cursor_hidden = 0;
bool g_sequences = false;

void SetCursorVisible(bool visible, bool tall) {
  CONSOLE_CURSOR_INFO info{};
  // dwSize is the percentage of the cell the cursor fills, so 100 gives the block shape.
  info.dwSize = tall ? 100 : 25;
  info.bVisible = visible ? TRUE : FALSE;
  SetConsoleCursorInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info);
}

void GiveCursorBack() {
  // Restores the cursor only if it was hidden, and only once.
  if (InterlockedExchange(&g_cursor_hidden, 0) == 0) return;
  if (g_sequences) {
    WriteToConsole(kRestoreSequence);
  } else {
    SetCursorVisible(true, false);
  }
}

/// The top row of the console window in its buffer: cells are placed in what is shown.
SHORT WindowTop() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  // On failure, rows are placed from the top of the buffer.
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return 0;
  return info.srWindow.Top;
}

}  // namespace

TerminalTraits ProbeTerminal() {
  return TraitsFor(OutputIsConsole(), std::getenv("TERM"), std::getenv("NO_COLOR"));
}

ConsoleTerminal::ConsoleTerminal(TerminalTraits traits) : traits_(traits) {
  // Sequences are used only when the screen is drawn at all.
  sequences_ = traits_.draws && ConsoleTakesControlSequences();
  g_sequences = sequences_;
}

void ConsoleTerminal::ShowCells(int first, const uint16_t* cells, int count) {
  if (!traits_.draws || count <= 0) return;
  if (sequences_) {
    WriteToConsole(AnsiDrawCells(first, cells, count, traits_.colour));
    return;
  }
  // The console's attributes are the PC's: the character cells go in as they are, with the
  // characters of code page 437 in Unicode.
  std::vector<CHAR_INFO> row;
  int index = first;
  int end = first + count;
  SHORT top = WindowTop();
  // Splits the run at row ends. For example, first 150 and count 20 write columns 70 to 79 of row
  // 1, then columns 0 to 9 of row 2.
  while (index < end) {
    int column = index % kColumns;
    int length = std::min(kColumns - column, end - index);
    row.assign(static_cast<size_t>(length), CHAR_INFO{});
    for (int i = 0; i < length; ++i) {
      uint16_t cell = cells[index - first + i];
      row[static_cast<size_t>(i)].Char.UnicodeChar = static_cast<WCHAR>(Cp437CodePoint(static_cast<uint8_t>(cell & 0xFF)));
      uint8_t attr = static_cast<uint8_t>(cell >> 8);
      // Without colour, only the 0x88 bits of the cell's attribute carry through, with the 0x07
      // bits always set.
      row[static_cast<size_t>(i)].Attributes = traits_.colour ? attr : (attr & 0x88) | 0x07;
    }
    // Rows are offset by the window's top, because the buffer may be scrolled.
    SHORT y = static_cast<SHORT>(top + index / kColumns);
    SMALL_RECT area{static_cast<SHORT>(column), y, static_cast<SHORT>(column + length - 1), y};
    WriteConsoleOutputW(GetStdHandle(STD_OUTPUT_HANDLE), row.data(), COORD{static_cast<SHORT>(length), 1}, COORD{0, 0},
                        &area);
    index += length;
  }
}

void ConsoleTerminal::MoveCursor(int column, int row) {
  if (!traits_.draws) return;
  if (sequences_) {
    WriteToConsole(AnsiCursorTo(column, row));
    return;
  }
  SetConsoleCursorPosition(GetStdHandle(STD_OUTPUT_HANDLE),
                           COORD{static_cast<SHORT>(column - 1), static_cast<SHORT>(WindowTop() + row - 1)});
}

void ConsoleTerminal::HideCursor() {
  if (!traits_.draws) return;
  // The flag is set before hiding, so an event during the call still restores the cursor.
  InterlockedExchange(&g_cursor_hidden, 1);
  if (sequences_) {
    WriteToConsole(kAnsiHideCursor);
  } else {
    SetCursorVisible(false, false);
  }
}

void ConsoleTerminal::ShowCursor(bool tall) {
  if (!traits_.draws) return;
  if (sequences_) {
    WriteToConsole(AnsiShowCursor(tall));
  } else {
    SetCursorVisible(true, tall);
  }
  // Cleared only after the cursor is shown again.
  InterlockedExchange(&g_cursor_hidden, 0);
}

void RestoreTerminalOnSignals() {
  OnConsoleEvent(RemoveTempFilesAfterSignal);
  OnConsoleEvent(GiveCursorBack);
}

}  // namespace dorvex
