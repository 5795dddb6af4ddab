#pragma once

#include <cstdint>
#include <string>

#include "board/screen_finder.h"
#include "ctl_context.h"

namespace dorvex::ctl {

/// The most of a screen that is read and drawn.
constexpr size_t kScreenBytesMax = 1 << 20;

/// The start of a source screen, read the way a run would find it.
struct ScreenBytes {
  enum class State { kRead, kMissing, kUnreadable };
  State state = State::kMissing;
  std::string bytes;  // at most kScreenBytesMax
  bool more = false;  // the screen is larger than kScreenBytesMax
  std::string from;   // where it comes from, as preview says it ("SCREENS\XMAS.SCR", "member ...")
};

/// Reads the first kScreenBytesMax bytes of the screen `name`.`extension`: the file in
/// SourcePath, or else the archive's member, piped into memory (nothing is extracted).
ScreenBytes ReadScreen(ScreenFinder& finder, FileSystem& files, const MemberReader& read_member,
                       const std::string& name, const std::string& extension);

}  // namespace dorvex::ctl
