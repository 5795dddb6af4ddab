/*
 * Runs a full-screen session in the Windows console. Begin saves the console's input mode and text
 * attributes in file-level globals, installs OnControlEvent, and switches the input mode. GiveBack
 * restores what Begin changed, and g_taken makes sure it runs only once, whether End, the control
 * handler or ReleaseSignals calls it. While HoldSignals is in force, a control event is recorded
 * in g_pending_event rather than acted on, and ReleaseSignals then restores the console and ends
 * the process. A resize is found by comparing Size with last_size_ rather than by reading window
 * events.
 */
#include "platform/terminal/terminal_session_windows.h"

#include <windows.h>

#include "platform/terminal/console_windows.h"

namespace dorvex {

namespace {

constexpr char kEnterSequence[] = "\x1b[?1049h\x1b[?25l";
constexpr char kLeaveSequence[] = "\x1b[0m\x1b[2J\x1b[?1049l\x1b[?25h\x1b[0 q";

DWORD g_saved_input_mode = 0;
// Without control sequences the session draws on the console's own screen and wipes it at
// the end, in the colours it had.
bool g_sequences = true;
WORD g_saved_attributes = 0x07;
volatile LONG g_taken = 0;
volatile LONG g_held = 0;
volatile LONG g_pending_event = 0;

void GiveBack() {
  // InterlockedExchange returns the value it replaced, so only the first caller after Begin
  // restores anything, even when the handler thread and the main thread race.
  if (InterlockedExchange(&g_taken, 0) == 0) return;
  SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), g_saved_input_mode);
  if (g_sequences) {
    WriteToConsole(kLeaveSequence);
    return;
  }
  // Without sequences, every row of the visible window is filled with spaces in the saved
  // attributes, and the cursor goes to its top-left cell.
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(out, &info)) {
    const SMALL_RECT& window = info.srWindow;
    // For example, Left 0 and Right 79 give a width of 80.
    DWORD width = static_cast<DWORD>(window.Right - window.Left + 1), filled = 0;
    for (SHORT y = window.Top; y <= window.Bottom; ++y) {
      FillConsoleOutputCharacterW(out, L' ', width, COORD{window.Left, y}, &filled);
      FillConsoleOutputAttribute(out, g_saved_attributes, width, COORD{window.Left, y}, &filled);
    }
    SetConsoleCursorPosition(out, COORD{window.Left, window.Top});
  }
  SetConsoleTextAttribute(out, g_saved_attributes);
  CONSOLE_CURSOR_INFO cursor{25, TRUE};
  SetConsoleCursorInfo(out, &cursor);
}

BOOL WINAPI OnControlEvent(DWORD) {
  // While files are being replaced the event waits; the program ends once they are in place.
  if (g_held) {
    InterlockedExchange(&g_pending_event, 1);
    // TRUE marks the event as handled, so the process keeps running until ReleaseSignals ends it.
    return TRUE;
  }
  GiveBack();
  // FALSE passes the event on to the next handler, which normally ends the process.
  return FALSE;
}

}  // namespace

bool TerminalSession::Available() { return InputIsConsole() && OutputIsConsole(); }

TerminalSize TerminalSession::Size() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return {};
  return {info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
}

bool TerminalSession::Begin() {
  if (active_) return true;
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  // Fails when standard input is not a console, before anything has been changed.
  if (!GetConsoleMode(in, &g_saved_input_mode)) return false;
  g_sequences = ConsoleTakesControlSequences();
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) g_saved_attributes = info.wAttributes;
  // Key events one by one, no echo; Ctrl+C stays a signal. Window size events wake the loop.
  DWORD mode = (g_saved_input_mode | ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT) &
               ~(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_MOUSE_INPUT | ENABLE_QUICK_EDIT_MODE |
                 ENABLE_VIRTUAL_TERMINAL_INPUT);
  // The handler and g_taken are set before the mode changes, so an event during the change still
  // restores the console; on failure both are undone.
  SetConsoleCtrlHandler(OnControlEvent, TRUE);
  InterlockedExchange(&g_taken, 1);
  // ENABLE_EXTENDED_FLAGS is needed for clearing the quick-edit bit to take effect.
  if (!SetConsoleMode(in, mode | ENABLE_EXTENDED_FLAGS)) {
    InterlockedExchange(&g_taken, 0);
    SetConsoleCtrlHandler(OnControlEvent, FALSE);
    return false;
  }
  active_ = true;
  // The baseline size, so that TakeResize reports only the changes made after Begin.
  last_size_ = Size();
  if (g_sequences) {
    WriteToConsole(kEnterSequence);
  } else {
    CONSOLE_CURSOR_INFO cursor{25, FALSE};
    SetConsoleCursorInfo(GetStdHandle(STD_OUTPUT_HANDLE), &cursor);
  }
  return true;
}

void TerminalSession::End() {
  GiveBack();
  // The handler is removed only after a successful Begin; a second End does nothing because
  // GiveBack is guarded.
  if (active_) SetConsoleCtrlHandler(OnControlEvent, FALSE);
  active_ = false;
}

void TerminalSession::WaitForInput() {
  // Returns at once while a resize is still untaken; otherwise it waits at most 250 ms, so a
  // resize is noticed by polling even when no event wakes the wait.
  if (TerminalSize now = Size(); now.columns != last_size_.columns || now.rows != last_size_.rows) return;
  // Wakes on any console event; a resize shows in Size, keys in the keyboard.
  WaitForSingleObject(GetStdHandle(STD_INPUT_HANDLE), 250);
}

bool TerminalSession::TakeResize() {
  TerminalSize now = Size();
  if (now.columns == last_size_.columns && now.rows == last_size_.rows) return false;
  last_size_ = now;
  return true;
}

void TerminalSession::Bell() { WriteToConsole("\a"); }

void TerminalSession::HoldSignals() { InterlockedExchange(&g_held, 1); }

void TerminalSession::ReleaseSignals() {
  InterlockedExchange(&g_held, 0);
  if (InterlockedExchange(&g_pending_event, 0)) {
    GiveBack();
    // Called only for an event that arrived while signals were held.
    ExitProcess(STATUS_CONTROL_C_EXIT);
  }
}

uint16_t SessionKeyboard::ReadKey() {
  uint16_t word = 0;
  size_t used = 0;
  // Blocks until a key or the end of input; when Peek yields nothing, the fixed word 0x011B is
  // returned instead.
  if (!keys_.Peek(true, true, &word, &used)) return 0x011B;
  // Only the bytes of the key just read are consumed.
  keys_.Take(used);
  return word;
}

bool SessionKeyboard::KeyWaiting() {
  uint16_t word = 0;
  size_t used = 0;
  // Does not wait and consumes nothing.
  return keys_.Peek(false, true, &word, &used);
}

}  // namespace dorvex
