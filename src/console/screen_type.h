#pragma once

#include <array>
#include <cstdint>

namespace dorvex {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCells = kScreenColumns * kScreenRows;

/// One cell seen as a character and an attribute (the `D` view's record).
class ScreenCell {
 public:
  explicit ScreenCell(uint16_t& cell) : cell_(cell) {}
  char sCh() const { return static_cast<char>(cell_ & 0xFF); }
  uint8_t sAt() const { return static_cast<uint8_t>(cell_ >> 8); }
  void SetCh(char ch) { cell_ = static_cast<uint16_t>((cell_ & 0xFF00) | static_cast<uint8_t>(ch)); }
  void SetAt(uint8_t attr) { cell_ = static_cast<uint16_t>((cell_ & 0x00FF) | (attr << 8)); }

 private:
  uint16_t& cell_;
};

/// The image of an 80 x 25 text screen: 2000 cells of attribute × 256 + character, in
/// row-major order. `W` and `D` are two views of the same cells.
struct ScreenType {
  std::array<uint16_t, kScreenCells> cells{};

  /// Cell `index` (1..2000) in row-major order.
  uint16_t& W(int index) { return cells.at(index - 1); }
  uint16_t W(int index) const { return cells.at(index - 1); }
  /// The cell at `row` (1..25), `column` (1..80).
  ScreenCell D(int row, int column) { return ScreenCell(cells.at((row - 1) * kScreenColumns + column - 1)); }
  char Ch(int row, int column) const { return static_cast<char>(cells.at((row - 1) * kScreenColumns + column - 1)); }
  uint8_t At(int row, int column) const {
    return static_cast<uint8_t>(cells.at((row - 1) * kScreenColumns + column - 1) >> 8);
  }
};

using ScreenPtr = ScreenType*;

}  // namespace dorvex
