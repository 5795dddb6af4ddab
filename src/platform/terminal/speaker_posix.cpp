/*
 * Writes the bell character only when stdout is a terminal, flushes it, then sleeps 100 ms so that
 * Beep returns after the tone.
 */
#include "platform/terminal/speaker_posix.h"

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace dorvex {

void TerminalSpeaker::Beep() {
  if (!isatty(STDOUT_FILENO)) return;
  std::fputc('\a', stdout);
  std::fflush(stdout);
  struct timespec tone = {0, 100 * 1000 * 1000};
  nanosleep(&tone, nullptr);
}

}  // namespace dorvex
