#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "support/pstring.h"

namespace dorvex {

constexpr int SwapMax = 20;       // target screens in the swap list
constexpr int SwapListMax = 100;  // alternative screen names per target

/// One target screen of DORVEX.SWP, 1014 bytes.
struct SwapEntry {
  Str<8> TargetFile;        // 0: base name of the board's screen; empty: not installed
  Str<50> TargetFilePath;   // 9: its directory, a plain prefix
  uint8_t HolidayFlag = 0;  // 60: 1 = takes holiday screens
  uint8_t OnOffSwitch = 0;  // 61: 1 = active
  uint8_t SequenceType = 0; // 62: 0 = random, any other value = sequential
  uint8_t LastDone = 0;     // 63: position chosen by the last rotation, 0 before the first
  std::array<Str<8>, SwapListMax> SwapList{};  // 64: position k at 64 + 9 * (k - 1)
  std::array<uint8_t, 50> Filler0{};           // 964

  /// Position k (1-based) of the list.
  Str<8>& Name(int k) { return SwapList[static_cast<size_t>(k - 1)]; }
  const Str<8>& Name(int k) const { return SwapList[static_cast<size_t>(k - 1)]; }
  friend bool operator==(const SwapEntry&, const SwapEntry&) = default;
};

/// The whole swap list, 20 entries, stored exactly as in the file.
struct SwapStuff {
  std::array<SwapEntry, SwapMax> entries{};

  /// Entry i (1-based).
  SwapEntry& Entry(int i) { return entries[static_cast<size_t>(i - 1)]; }
  const SwapEntry& Entry(int i) const { return entries[static_cast<size_t>(i - 1)]; }
  friend bool operator==(const SwapStuff&, const SwapStuff&) = default;
};

constexpr size_t kSwapEntrySize = 1014;
constexpr size_t kSwapSize = kSwapEntrySize * SwapMax;  // 20280
using SwapImage = std::array<uint8_t, kSwapSize>;

SwapEntry DecodeSwapEntry(std::span<const uint8_t, kSwapEntrySize> bytes);
void EncodeSwapEntry(const SwapEntry& entry, std::span<uint8_t, kSwapEntrySize> bytes);
SwapStuff DecodeSwap(std::span<const uint8_t, kSwapSize> bytes);
SwapImage EncodeSwap(const SwapStuff& swap);

}  // namespace dorvex
