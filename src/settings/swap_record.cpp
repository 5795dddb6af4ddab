/*
 * Converts the swap list between its 20280-byte disk image and SwapStuff, one 1014-byte entry at a
 * time, reading and writing fields in the struct's declared order.
 */
#include "settings/swap_record.h"

#include "support/byte_codec.h"

namespace dorvex {

SwapEntry DecodeSwapEntry(std::span<const uint8_t, kSwapEntrySize> bytes) {
  ByteReader in(bytes);
  SwapEntry e;
  in.Read(e.TargetFile);
  in.Read(e.TargetFilePath);
  e.HolidayFlag = in.U8();
  e.OnOffSwitch = in.U8();
  e.SequenceType = in.U8();
  e.LastDone = in.U8();
  // Each name takes 9 bytes (length plus 8 characters), so the 100 names fill offsets 64 to 963.
  for (Str<8>& name : e.SwapList) in.Read(name);
  in.Read(e.Filler0);
  return e;
}

void EncodeSwapEntry(const SwapEntry& e, std::span<uint8_t, kSwapEntrySize> bytes) {
  ByteWriter out(bytes);
  out.Write(e.TargetFile);
  out.Write(e.TargetFilePath);
  out.U8(e.HolidayFlag);
  out.U8(e.OnOffSwitch);
  out.U8(e.SequenceType);
  out.U8(e.LastDone);
  for (const Str<8>& name : e.SwapList) out.Write(name);
  out.Write(e.Filler0);
}

SwapStuff DecodeSwap(std::span<const uint8_t, kSwapSize> bytes) {
  SwapStuff swap;
  for (size_t i = 0; i < SwapMax; ++i) {
    // Entry i starts at i * 1014; for i = 2 that is byte 2028.
    swap.entries[i] = DecodeSwapEntry(bytes.subspan(i * kSwapEntrySize).first<kSwapEntrySize>());
  }
  return swap;
}

SwapImage EncodeSwap(const SwapStuff& swap) {
  SwapImage image{};
  for (size_t i = 0; i < SwapMax; ++i) {
    EncodeSwapEntry(swap.entries[i], std::span<uint8_t>(image).subspan(i * kSwapEntrySize).first<kSwapEntrySize>());
  }
  return image;
}

}  // namespace dorvex
