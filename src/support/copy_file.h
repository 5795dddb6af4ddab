#pragma once

#include <string>

#include "platform/dos_services.h"

namespace dorvex {

/// Copies `source` byte for byte to `dest` and gives the copy the source's date and time.
/// Both names are cut to 80 characters. The copy is written beside `dest` and put in its place
/// only when complete, so a failure leaves an existing `dest` as it was. True on success; on
/// failure False, after a beep and a console line (none for a missing source).
bool CopyFile(DosServices& dos, std::string source, std::string dest);

}  // namespace dorvex
