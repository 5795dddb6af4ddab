#pragma once

#include <array>
#include <cstdint>

namespace dorvex {

constexpr uint16_t InternalListFirstYear = 1993;
constexpr uint16_t InternalListLastYear = 2000;
/// Bytes in a year's row: fourteen (month, day) pairs.
constexpr uint8_t InternalRowSize = 28;

/// The stored dates of the ordinary Internal holidays for 1993..2000, row [year - 1993],
/// pair k (1-based) in bytes 2k-2 and 2k-1; 0/0 is no date that year. Sysops' files rely on
/// these dates, so the rows stay exactly as they have always been: the empty cells of
/// 1997-2000 and the few cells that disagree with the feasts' rules (Ascension 1993, 1997
/// and 2000, Pentecost 1993, Hanukkah 1995) included.
inline constexpr std::array<std::array<uint8_t, InternalRowSize>, 8> InternalList = {{
    {2, 23, 2, 24, 4, 4, 4, 6, 4, 8, 4, 9, 4, 11, 5, 16, 5, 27, 6, 6, 6, 6, 9, 16, 9, 25, 12, 9},      // 1993
    {2, 15, 2, 16, 3, 27, 3, 27, 3, 31, 4, 1, 4, 3, 5, 8, 5, 12, 5, 22, 5, 29, 9, 6, 9, 15, 11, 28},   // 1994
    {2, 28, 3, 1, 4, 9, 4, 15, 4, 13, 4, 14, 4, 16, 5, 21, 5, 25, 6, 4, 6, 11, 9, 25, 10, 4, 10, 18},  // 1995
    {2, 20, 2, 21, 3, 31, 4, 4, 4, 4, 4, 5, 4, 7, 5, 12, 5, 16, 5, 26, 6, 2, 9, 14, 9, 23, 12, 6},     // 1996
    {2, 11, 2, 12, 3, 23, 0, 0, 3, 27, 3, 28, 3, 30, 5, 4, 5, 9, 5, 18, 5, 25, 0, 0, 0, 0, 0, 0},      // 1997
    {2, 24, 2, 25, 4, 5, 0, 0, 4, 9, 4, 10, 4, 12, 5, 17, 5, 21, 5, 31, 6, 7, 0, 0, 0, 0, 0, 0},       // 1998
    {2, 16, 2, 17, 3, 28, 0, 0, 4, 1, 4, 2, 4, 4, 5, 9, 5, 13, 5, 23, 5, 30, 0, 0, 0, 0, 0, 0},        // 1999
    {3, 7, 3, 8, 4, 16, 0, 0, 4, 20, 4, 21, 4, 23, 5, 28, 6, 2, 6, 11, 6, 18, 0, 0, 0, 0, 0, 0},       // 2000
}};

}  // namespace dorvex
