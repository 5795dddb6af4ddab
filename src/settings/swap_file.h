#pragma once

#include "platform/files/file_system.h"
#include "settings/swap_record.h"

namespace dorvex {

inline constexpr const char* SwapFileName = "DORVEX.SWP";

/// Loads DORVEX.SWP from the current directory into `data`, creating it as 20280 zero bytes
/// when it is missing (whole or not at all). A short file is taken as far as it goes, the rest stays zero; a read
/// that fails ends the run with error 100 (read fault).
/// Failures to create, open, write or close end the run (fatal I/O error, with a line on
/// standard error that names the file and the cause). `*created` tells whether the file was
/// made now.
/// `*read` is how many bytes an existing file gave (fewer than 20280: a short file).
void LoadSwapData(FileSystem& files, SwapStuff& data, bool* created = nullptr, size_t* read = nullptr);

/// Writes the whole list back in place, as one write that reaches the disk before the file
/// is closed. The file is never shortened: bytes beyond the list stay as they were.
void SaveSwapData(FileSystem& files, const SwapStuff& data);

}  // namespace dorvex
