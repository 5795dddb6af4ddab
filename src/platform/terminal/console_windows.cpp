#include "platform/terminal/console_windows.h"

#include <cstdio>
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

bool ConsoleTakesControlSequences() {
  static const bool takes = [] {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(out, &mode)) return false;
    if (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
    return SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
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
