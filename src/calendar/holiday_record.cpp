/*
 * Converts one 64-byte DORVEX.DAT record to and from HolidayStuff through ByteReader and
 * ByteWriter. Both functions walk the same fields in the same order, fillers included, so any
 * change to the layout must be made in both alike.
 */
#include "calendar/holiday_record.h"

#include "support/byte_codec.h"

namespace dorvex {

HolidayStuff DecodeHoliday(std::span<const uint8_t, kHolidaySize> bytes) {
  ByteReader in(bytes);
  HolidayStuff h;
  in.Read(h.HolidayName);
  in.Read(h.HolidayCode);
  in.Read(h.Filler0);
  h.AuthorLock = in.U8();
  h.OnOffSwitch = in.U8();
  h.HolidayType = in.U8();
  h.HData1 = in.U16();
  h.HData2 = in.U16();
  h.HData3 = in.U16();
  h.HData4 = in.I8();
  in.Read(h.Filler);
  return h;
}

HolidayImage EncodeHoliday(const HolidayStuff& h) {
  HolidayImage image{};
  ByteWriter out(image);
  out.Write(h.HolidayName);
  out.Write(h.HolidayCode);
  out.Write(h.Filler0);
  out.U8(h.AuthorLock);
  out.U8(h.OnOffSwitch);
  out.U8(h.HolidayType);
  out.U16(h.HData1);
  out.U16(h.HData2);
  out.U16(h.HData3);
  out.I8(h.HData4);
  out.Write(h.Filler);
  return image;
}

}  // namespace dorvex
