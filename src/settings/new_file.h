#pragma once

#include <cstddef>

#include "platform/files/file_system.h"

namespace dorvex {

/// Creates the data file `name` holding `size` bytes, whole or not at all: the bytes go to a
/// temporary file beside it, which reaches the disk and then takes the name. Any failure ends
/// the run (fatal I/O error at `where`) with no file of that name made and no temporary file
/// left.
void WriteNewFile(FileSystem& files, const char* name, const void* bytes, size_t size, const char* where);

}  // namespace dorvex
