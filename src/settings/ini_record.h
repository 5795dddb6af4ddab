#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "support/pstring.h"

namespace dorvex {

/// The settings record of DORVEX.INI, 300 bytes, no gaps.
struct INIStuff {
  Str<30> SysopName;      // 0
  Str<30> BBSName;        // 31
  Str<7> Reserved;        // 62
  Str<50> SourcePath;     // 70: ends with a backslash, or empty for the current directory
  Str<50> TargetPath;     // 121: neither read nor filled by the run
  Str<12> ArchiveFile;    // 172: empty means the screens lie in SourcePath as plain files
  Str<3> ANSIScreen;      // 185
  Str<3> ASCIIScreen;     // 189
  Str<3> GraphicScreen;   // 193
  int16_t Filler0 = 0;    // 197
  uint8_t ClrScrType = 0;    // 199: a clear-screen choice (rotation/board_codes.h)
  uint8_t PauseScrType = 0;  // 200: a pause choice; 4 and 5 are ours, none to the DOS program
  std::array<uint8_t, 99> Filler{};  // 201: its first byte is ClrScrExtra, which the DOS program never reads

  friend bool operator==(const INIStuff&, const INIStuff&) = default;
};

constexpr size_t kINISize = 300;
using INIImage = std::array<uint8_t, kINISize>;

INIStuff DecodeINI(std::span<const uint8_t, kINISize> bytes);
INIImage EncodeINI(const INIStuff& ini);

}  // namespace dorvex
