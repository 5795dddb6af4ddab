#include <windows.h>

#include <string>

#include "platform/terminal/console_windows.h"
#include "platform/terminal/stdin_keys.h"
#include "platform/win32_text.h"

namespace dorvex {

namespace {

/// The xterm modifier parameter (1 + Shift 1, Alt 2, Ctrl 4) of a key event.
int ModifierParameter(DWORD state) {
  int m = 0;
  if (state & SHIFT_PRESSED) m |= 1;
  if (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) m |= 2;
  if (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) m |= 4;
  return m + 1;
}

/// "CSI 1;m X" for a cursor key, "CSI X" without modifiers.
std::string LetterKey(char letter, int m) {
  return m == 1 ? std::string("\x1b[") + letter : "\x1b[1;" + std::to_string(m) + letter;
}

/// "CSI n;m ~" for an editing or function key.
std::string TildeKey(int n, int m) {
  return "\x1b[" + std::to_string(n) + (m == 1 ? "" : ";" + std::to_string(m)) + "~";
}

/// The bytes a terminal sends for a key event of the console, so that one decoder reads
/// both; empty for a key that stands for nothing (Shift alone, a key let go).
std::string KeyBytes(const KEY_EVENT_RECORD& key) {
  if (!key.bKeyDown) return {};
  int m = ModifierParameter(key.dwControlKeyState);
  switch (key.wVirtualKeyCode) {
    case VK_UP: return LetterKey('A', m);
    case VK_DOWN: return LetterKey('B', m);
    case VK_RIGHT: return LetterKey('C', m);
    case VK_LEFT: return LetterKey('D', m);
    case VK_HOME: return LetterKey('H', m);
    case VK_END: return LetterKey('F', m);
    case VK_INSERT: return TildeKey(2, m);
    case VK_DELETE: return TildeKey(3, m);
    case VK_PRIOR: return TildeKey(5, m);
    case VK_NEXT: return TildeKey(6, m);
    default: break;
  }
  if (key.wVirtualKeyCode >= VK_F1 && key.wVirtualKeyCode <= VK_F12) {
    static constexpr int kNumbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    return TildeKey(kNumbers[key.wVirtualKeyCode - VK_F1], m);
  }
  wchar_t c = key.uChar.UnicodeChar;
  if (c == 0) return {};
  std::string bytes = Utf8FromWide(std::wstring_view(&c, 1));
  // Alt with a character comes as Esc and the character, as a terminal sends it.
  if ((key.dwControlKeyState & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) &&
      !(key.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED))) {
    bytes.insert(bytes.begin(), '\x1b');
  }
  std::string repeated;
  for (WORD i = 0; i < (key.wRepeatCount == 0 ? 1 : key.wRepeatCount); ++i) repeated += bytes;
  return repeated;
}

}  // namespace

bool StdinKeys::Fill(int timeout_ms) {
  if (at_end_) return false;
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  if (InputIsConsole()) {
    DWORD wait = timeout_ms < 0 ? INFINITE : static_cast<DWORD>(timeout_ms);
    ULONGLONG deadline = GetTickCount64() + (timeout_ms < 0 ? 0 : static_cast<ULONGLONG>(timeout_ms));
    for (;;) {
      if (WaitForSingleObject(in, wait) != WAIT_OBJECT_0) return false;
      INPUT_RECORD records[64];
      DWORD got = 0;
      if (!ReadConsoleInputW(in, records, 64, &got)) {
        at_end_ = true;
        return false;
      }
      std::string bytes;
      for (DWORD i = 0; i < got; ++i) {
        if (records[i].EventType == KEY_EVENT) bytes += KeyBytes(records[i].Event.KeyEvent);
      }
      if (!bytes.empty()) {
        pending_ += bytes;
        return true;
      }
      // Only events that are no keys (the mouse, focus, a key let go): wait on.
      if (timeout_ms >= 0) {
        ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        wait = static_cast<DWORD>(deadline - now);
      }
    }
  }
  // A pipe or a file: bytes as they come.
  if (GetFileType(in) == FILE_TYPE_PIPE && timeout_ms >= 0) {
    ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeout_ms);
    for (;;) {
      DWORD waiting = 0;
      if (!PeekNamedPipe(in, nullptr, 0, nullptr, &waiting, nullptr)) {
        at_end_ = true;
        return false;
      }
      if (waiting > 0) break;
      if (GetTickCount64() >= deadline) return false;
      Sleep(10);
    }
  }
  char buffer[256];
  DWORD got = 0;
  if (!ReadFile(in, buffer, sizeof buffer, &got, nullptr) || got == 0) {
    at_end_ = true;
    return false;
  }
  pending_.append(buffer, got);
  return true;
}

}  // namespace dorvex
