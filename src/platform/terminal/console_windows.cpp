#include "platform/terminal/console_windows.h"

#include <cstdio>
#include <iterator>
#include <mutex>
#include <vector>

#include "platform/win32_text.h"

namespace dorvex {

namespace {

std::mutex g_actions_mutex;
std::vector<ConsoleEventAction> g_actions;

BOOL WINAPI OnControlEvent(DWORD) {
  std::vector<ConsoleEventAction> actions;
  {
    std::lock_guard<std::mutex> hold(g_actions_mutex);
    actions.swap(g_actions);
  }
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) (*it)();
  // Not handled: Windows goes on to end the process.
  return FALSE;
}

}  // namespace

bool OutputIsConsole() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

bool ErrorIsConsole() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

bool InputIsConsole() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

namespace {

bool SamePlace(COORD a, COORD b) { return a.X == b.X && a.Y == b.Y; }

/// True when the console acts on a control sequence instead of showing it: a console may
/// take the mode and still put the sequence's characters into its cells (Wine's console
/// does), which would shift everything drawn after them. The probe's characters, if shown,
/// are wiped again.
bool SequencesAreActedOn(HANDLE out) {
  CONSOLE_SCREEN_BUFFER_INFO before, after;
  if (!GetConsoleScreenBufferInfo(out, &before)) return true;
  static const wchar_t kProbe[] = L"\x1b[0m";
  const DWORD length = static_cast<DWORD>(std::size(kProbe) - 1);
  DWORD written = 0;
  if (!WriteConsoleW(out, kProbe, length, &written, nullptr)) return true;
  if (!GetConsoleScreenBufferInfo(out, &after) || SamePlace(before.dwCursorPosition, after.dwCursorPosition)) {
    return true;
  }
  DWORD filled = 0;
  FillConsoleOutputCharacterW(out, L' ', length, before.dwCursorPosition, &filled);
  FillConsoleOutputAttribute(out, before.wAttributes, length, before.dwCursorPosition, &filled);
  SetConsoleCursorPosition(out, before.dwCursorPosition);
  return false;
}

}  // namespace

bool ConsoleTakesControlSequences() {
  static const bool takes = [] {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(out, &mode)) return false;
    if (!(mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) && !SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
      return false;
    }
    if (SequencesAreActedOn(out)) return true;
    // Then the console API draws, and the console keeps its mode as it was.
    SetConsoleMode(out, mode);
    return false;
  }();
  return takes;
}

void WriteToConsole(std::string_view utf8, DWORD which) {
  if (utf8.empty()) return;
  // What the C runtime holds goes first, so that lines and drawing keep their order.
  std::fflush(stdout);
  std::wstring wide = WideFromUtf8(utf8);
  HANDLE out = GetStdHandle(which);
  const wchar_t* rest = wide.data();
  DWORD left = static_cast<DWORD>(wide.size());
  while (left > 0) {
    DWORD written = 0;
    if (!WriteConsoleW(out, rest, left, &written, nullptr) || written == 0) return;
    rest += written;
    left -= written;
  }
}

void OnConsoleEvent(ConsoleEventAction action) {
  static std::once_flag once;
  std::call_once(once, [] { SetConsoleCtrlHandler(OnControlEvent, TRUE); });
  std::lock_guard<std::mutex> hold(g_actions_mutex);
  g_actions.push_back(action);
}

}  // namespace dorvex
