/*
 * Puts standard output and standard error in binary mode, so "\n" is never turned into "\r\n".
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/host_services.h"

namespace dorvex {

void SetUpStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace dorvex
