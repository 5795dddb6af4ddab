#pragma once

#include <cstdint>
#include <random>

namespace dorvex {

/// The run's pseudo-random source, seeded once.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : engine_(seed) {}
  /// An integer in 0..n-1, each equally likely; 0 when n is 0 (or less).
  int Next(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace dorvex
