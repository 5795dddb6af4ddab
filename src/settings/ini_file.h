#pragma once

#include "platform/files/file_system.h"
#include "settings/ini_record.h"

namespace dorvex {

inline constexpr const char* INIFileName = "DORVEX.INI";

/// Loads DORVEX.INI from the current directory, creating it with the defaults when it is
/// missing (whole or not at all). A short file is taken as far as it goes; an existing file is never changed. A read
/// that fails ends the run with error 100 (read fault).
/// Failures to create, open, write or close end the run (fatal I/O error, with a line on
/// standard error that names the file and the cause). `*created` tells whether the file was
/// made now.
/// `*read` is how many bytes an existing file gave (fewer than 300: a short file).
INIStuff LoadINIData(FileSystem& files, bool* created = nullptr, size_t* read = nullptr);

/// The record of a newly created settings file.
INIStuff DefaultINIData();

}  // namespace dorvex
