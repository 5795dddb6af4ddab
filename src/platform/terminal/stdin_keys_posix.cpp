/*
 * Fills the pending bytes of StdinKeys by polling standard input for up to timeout_ms, then
 * appending one read of at most 256 bytes.
 */
#include "platform/terminal/stdin_keys.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace dorvex {

bool StdinKeys::Fill(int timeout_ms) {
  if (at_end_) return false;
  struct pollfd fd = {STDIN_FILENO, POLLIN, 0};
  int ready = poll(&fd, 1, timeout_ms);
  if (ready <= 0) {
    // EINTR only gives false; any other failure, or a read of 0, ends the input for good.
    if (ready < 0 && errno != EINTR) at_end_ = true;
    return false;
  }
  char buffer[256];
  ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
  if (got <= 0) {
    if (got == 0 || errno != EINTR) at_end_ = true;
    return false;
  }
  pending_.append(buffer, static_cast<size_t>(got));
  return true;
}

}  // namespace dorvex
