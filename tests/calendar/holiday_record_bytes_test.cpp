#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "calendar/holiday_record.h"

namespace dorvex {
namespace {

// A holiday record holds bytes of every value: its names in code page 437, the length bytes,
// and HData4, a signed day offset. Each byte value of every field decodes to what it means on
// any machine (char signed or not) and encodes back to itself.
TEST(HolidayRecordBytes, EveryValueOfEveryByteDecodesAsStoredAndEncodesBack) {
  for (int b = 0; b <= 0xFF; ++b) {
    SCOPED_TRACE(b);
    HolidayImage image;
    image.fill(static_cast<uint8_t>(b));
    image[0] = 30;  // the name's and the code's lengths, so that their bytes count
    image[31] = 8;
    HolidayStuff h = DecodeHoliday(image);
    EXPECT_EQ(h.HolidayName.Text(), std::string(30, static_cast<char>(b)));
    EXPECT_EQ(h.HolidayCode.Text(), std::string(8, static_cast<char>(b)));
    EXPECT_EQ(h.HData1, b * 0x101);
    EXPECT_EQ(h.HData4, b < 0x80 ? b : b - 0x100);
    EXPECT_EQ(EncodeHoliday(h), image);

    image[0] = static_cast<uint8_t>(b);  // a length byte beyond the field counts as its size
    EXPECT_EQ(DecodeHoliday(image).HolidayName.Text().size(), std::min(b, 30));
    EXPECT_EQ(EncodeHoliday(DecodeHoliday(image)), image);
  }
}

}  // namespace
}  // namespace dorvex
