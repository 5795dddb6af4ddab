/*
 * Writes the bell to the console, then sleeps 100 ms as the tone.
 */
#include "platform/terminal/speaker_windows.h"

#include <windows.h>

#include "platform/terminal/console_windows.h"

namespace dorvex {

void ConsoleSpeaker::Beep() {
  if (!OutputIsConsole()) return;
  WriteToConsole("\a");
  Sleep(100);
}

}  // namespace dorvex
