#pragma once

#include <string>

#include "platform/dos_services.h"
#include "support/do_exec.h"

namespace dorvex {

/// The program that takes screens out of the archive (Info-ZIP unzip).
inline constexpr const char* kUnzipProgram = "unzip";

/// Extracts the member `member` (letter case ignored, stored directories dropped) of the
/// archive `archive` into the directory `dir`, replacing a file of that name; both are DOS
/// names. What the unzip program prints goes to the console. When it cannot be started, one
/// line says so; whether the member came out shows only in the directory.
void ExtractScreen(DosServices& dos, const std::string& archive, const std::string& member, const std::string& dir,
                   const CursorCallback& cursor);

}  // namespace dorvex
