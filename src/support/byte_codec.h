/*
 * Sequential little-endian readers and writers over a byte span; each call takes the next bytes
 * and advances the position, so fields are read in the order they were written.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "support/pstring.h"

namespace dorvex {

/// Reads little-endian fields one after another out of a byte image.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t U8() { return bytes_[pos_++]; }
  int8_t I8() { return static_cast<int8_t>(U8()); }
  uint16_t U16() {
    // The low byte is read in its own statement so it is taken first; bytes 0x34, 0x12 give
    // 0x1234.
    uint16_t low = U8();
    return static_cast<uint16_t>(low | (U8() << 8));
  }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  template <size_t N>
  void Read(std::array<uint8_t, N>& out) {
    for (uint8_t& b : out) b = U8();
  }
  template <size_t N>
  void Read(Str<N>& out) {
    // All N character bytes are read whatever the length, so a Str<8> always takes 9 bytes.
    out.length = U8();
    Read(out.chars);
  }
  size_t Position() const { return pos_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

/// Writes little-endian fields one after another into a byte image.
class ByteWriter {
 public:
  explicit ByteWriter(std::span<uint8_t> bytes) : bytes_(bytes) {}

  void U8(uint8_t v) { bytes_[pos_++] = v; }
  void I8(int8_t v) { U8(static_cast<uint8_t>(v)); }
  void U16(uint16_t v) {
    // Low byte first: 0x1234 is written as 0x34 then 0x12.
    U8(static_cast<uint8_t>(v & 0xFF));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
  template <size_t N>
  void Write(const std::array<uint8_t, N>& in) {
    for (uint8_t b : in) U8(b);
  }
  template <size_t N>
  void Write(const Str<N>& in) {
    U8(in.length);
    Write(in.chars);
  }
  size_t Position() const { return pos_; }

 private:
  std::span<uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace dorvex
