/*
 * Tests the byte layouts of the 300-byte settings record and the swap list of 20 entries of 1014
 * bytes. DecodeINI and DecodeSwap read each field from its offset, and EncodeINI and EncodeSwap
 * give back exactly the bytes decoded, including bytes past a string's length. Strings are Str<N>,
 * a length byte followed by N character slots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "settings/ini_record.h"
#include "settings/swap_record.h"

namespace dorvex {
namespace {

/// Puts a length byte and characters at an offset of a byte image.
void PutStr(std::vector<uint8_t>& image, size_t offset, uint8_t length, const std::string& chars) {
  // The length is written apart from the characters, so characters beyond the length can be
  // planted.
  image[offset] = length;
  for (size_t i = 0; i < chars.size(); ++i) image[offset + 1 + i] = static_cast<uint8_t>(chars[i]);
}

TEST(INIStuff, DecodesEveryFieldAtItsOffsetAndEncodesTheSameBytes) {
  std::vector<uint8_t> image(300, 0);
  PutStr(image, 0, 5, "Sysop");               // SysopName
  PutStr(image, 31, 3, "BBS");                // BBSName
  PutStr(image, 62, 7, "RESERVD");            // Reserved
  PutStr(image, 70, 4, "SRC\\");              // SourcePath
  PutStr(image, 121, 4, "TGT\\");             // TargetPath
  PutStr(image, 172, 12, "HOLISCRN.ZIP");     // ArchiveFile
  PutStr(image, 185, 3, "ANS");               // ANSIScreen
  PutStr(image, 189, 3, "ASC");               // ASCIIScreen
  // This is length 2 in a 3-slot field: Text gives RI, but the x at offset 196 must come back from
  // EncodeINI.
  PutStr(image, 193, 2, "RIx");               // GraphicScreen, a stray byte beyond the length
  image[197] = 0x34;                          // Filler0, little-endian
  image[198] = 0x12;
  image[199] = 4;                             // ClrScrType
  image[200] = 2;                             // PauseScrType
  // Offsets 201 to 299 hold their own number modulo 256, so Filler[98] is 299 - 256 = 43.
  for (size_t i = 201; i < 300; ++i) image[i] = static_cast<uint8_t>(i);  // Filler

  INIStuff ini = DecodeINI(std::span<const uint8_t, 300>(image.data(), 300));
  EXPECT_EQ(ini.SysopName.Text(), "Sysop");
  EXPECT_EQ(ini.BBSName.Text(), "BBS");
  EXPECT_EQ(ini.Reserved.Text(), "RESERVD");
  EXPECT_EQ(ini.SourcePath.Text(), "SRC\\");
  EXPECT_EQ(ini.TargetPath.Text(), "TGT\\");
  EXPECT_EQ(ini.ArchiveFile.Text(), "HOLISCRN.ZIP");
  EXPECT_EQ(ini.ANSIScreen.Text(), "ANS");
  EXPECT_EQ(ini.ASCIIScreen.Text(), "ASC");
  EXPECT_EQ(ini.GraphicScreen.Text(), "RI");
  EXPECT_EQ(ini.Filler0, 0x1234);
  EXPECT_EQ(ini.ClrScrType, 4);
  EXPECT_EQ(ini.PauseScrType, 2);
  EXPECT_EQ(ini.Filler[0], 201);
  EXPECT_EQ(ini.Filler[98], static_cast<uint8_t>(299));

  INIImage again = EncodeINI(ini);
  EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), image);
}

TEST(SwapStuff, DecodesEveryFieldAtItsOffsetAndEncodesTheSameBytes) {
  std::vector<uint8_t> image(20280, 0);
  size_t e2 = 1014;                            // entry 2
  PutStr(image, e2 + 0, 7, "WELCOME");         // TargetFile
  PutStr(image, e2 + 9, 9, "C:\\BBS\\X\\");    // TargetFilePath
  image[e2 + 60] = 1;                          // HolidayFlag
  image[e2 + 61] = 2;                          // OnOffSwitch
  image[e2 + 62] = 7;                          // SequenceType
  image[e2 + 63] = 99;                         // LastDone
  PutStr(image, e2 + 64, 4, "WEL1");           // SwapList[1]
  // SwapList[k] starts at 64 + 9 * (k - 1) within an entry, so the 100th starts at 955 and ends at
  // 963, leaving 964 to 1013 for the 50-byte Filler0.
  PutStr(image, e2 + 64 + 9 * 99, 8, "WEL100XX");  // SwapList[100]
  image[e2 + 964] = 0xAA;                      // Filler0, first byte
  image[e2 + 1013] = 0xBB;                     // Filler0, last byte
  image[20279] = 0xCC;                         // last byte of entry 20
  // Offset 64 + 9 + 5 is the fifth character of SwapList[2], whose length byte is 0.
  image[e2 + 64 + 9 + 5] = 'z';                // a byte beyond the length of SwapList[2]

  SwapStuff swap = DecodeSwap(std::span<const uint8_t, 20280>(image.data(), 20280));
  const SwapEntry& e = swap.Entry(2);
  EXPECT_EQ(e.TargetFile.Text(), "WELCOME");
  EXPECT_EQ(e.TargetFilePath.Text(), "C:\\BBS\\X\\");
  EXPECT_EQ(e.HolidayFlag, 1);
  EXPECT_EQ(e.OnOffSwitch, 2);
  EXPECT_EQ(e.SequenceType, 7);
  EXPECT_EQ(e.LastDone, 99);
  EXPECT_EQ(e.Name(1).Text(), "WEL1");
  EXPECT_EQ(e.Name(2).Text(), "");
  EXPECT_EQ(e.Name(100).Text(), "WEL100XX");
  EXPECT_EQ(e.Filler0[0], 0xAA);
  EXPECT_EQ(e.Filler0[49], 0xBB);
  EXPECT_EQ(swap.Entry(20).Filler0[49], 0xCC);
  // Entry 1 is all zero bytes and decodes equal to a default SwapEntry.
  EXPECT_EQ(swap.Entry(1), SwapEntry{});

  SwapImage again = EncodeSwap(swap);
  EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()), image);
}

TEST(Str, ALengthByteBeyondTheMaximumCountsAsTheMaximum) {
  Str<3> s;
  // A length of 200 in a Str<3> reads as 3, and Assign cuts LONGER to its first 3 characters.
  s.length = 200;
  s.chars = {'A', 'B', 'C'};
  EXPECT_EQ(s.Text(), "ABC");
  s.Assign("LONGER");
  EXPECT_EQ(s.Text(), "LON");
  EXPECT_EQ(s.length, 3);
}

}  // namespace
}  // namespace dorvex
