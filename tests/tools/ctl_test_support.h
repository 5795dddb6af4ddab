#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fakes/run_binary.h"

namespace dorvex::testing {

/// `size` bytes from a fixed seed.
inline std::vector<uint8_t> RandomBytes(size_t size, uint32_t seed) {
  std::mt19937 engine(seed);
  std::vector<uint8_t> bytes(size);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(engine() & 0xFF);
  return bytes;
}

/// Runs the built dorvexctl in `cwd`.
inline RunResult RunCtl(const std::vector<std::string>& args, const std::string& cwd, const std::string& fake_time = "") {
  return RunProgram(DORVEXCTL_BINARY, args, {cwd, fake_time, {}});
}

}  // namespace dorvex::testing
