#pragma once

#include <cstdint>

namespace dorvex {

/// The largest screen a run installs, from an archive or copied as a plain file: 64 MiB. Board
/// screens are kilobytes; anything larger is a mistake or an attack, and one upload must not
/// fill the board's disk.
inline constexpr uint64_t kLargestScreen = uint64_t{64} << 20;

/// kLargestScreen as messages name it.
inline constexpr const char* kLargestScreenText = "64 MiB";

}  // namespace dorvex
