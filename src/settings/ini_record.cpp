/*
 * Converts the 300-byte settings image to and from INIStuff, one field at a time in file order.
 * DecodeINI and EncodeINI must keep the same order and widths, or a saved file reads back shifted.
 */
#include "settings/ini_record.h"

#include "support/byte_codec.h"

namespace dorvex {

INIStuff DecodeINI(std::span<const uint8_t, kINISize> bytes) {
  ByteReader in(bytes);
  INIStuff ini;
  in.Read(ini.SysopName);
  in.Read(ini.BBSName);
  in.Read(ini.Reserved);
  in.Read(ini.SourcePath);
  in.Read(ini.TargetPath);
  in.Read(ini.ArchiveFile);
  in.Read(ini.ANSIScreen);
  in.Read(ini.ASCIIScreen);
  in.Read(ini.GraphicScreen);
  // A 16-bit value at 197, then single bytes at 199 and 200, matching the offsets in the header.
  ini.Filler0 = in.I16();
  ini.ClrScrType = in.U8();
  ini.PauseScrType = in.U8();
  in.Read(ini.Filler);
  return ini;
}

INIImage EncodeINI(const INIStuff& ini) {
  // Starts zeroed, so any byte the writer does not reach is zero in the file.
  INIImage image{};
  ByteWriter out(image);
  out.Write(ini.SysopName);
  out.Write(ini.BBSName);
  out.Write(ini.Reserved);
  out.Write(ini.SourcePath);
  out.Write(ini.TargetPath);
  out.Write(ini.ArchiveFile);
  out.Write(ini.ANSIScreen);
  out.Write(ini.ASCIIScreen);
  out.Write(ini.GraphicScreen);
  out.I16(ini.Filler0);
  out.U8(ini.ClrScrType);
  out.U8(ini.PauseScrType);
  out.Write(ini.Filler);
  return image;
}

}  // namespace dorvex
