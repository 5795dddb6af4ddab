#include "console/palette.h"

namespace dorvex {

uint8_t BoxAt = 0x07;
uint8_t BoxEAt = 0x0F;
uint8_t Title1At = 0x70;
uint8_t Title2At = 0x09;
uint8_t Title3At = 0x0F;
uint8_t TextAt = 0x07;
uint8_t TextEAt = 0x0F;
uint8_t Help1At = 0x07;
uint8_t Help2At = 0x07;
uint8_t Help3At = 0x0F;
uint8_t Misc1At = 0x07;

void SetColourPalette() {
  BoxAt = 0x39;     // light blue on cyan
  BoxEAt = 0x39;    // light blue on cyan
  Title1At = 0x3F;  // white on cyan
  Title2At = 0x30;  // black on cyan
  TextAt = 0x39;    // light blue on cyan
  TextEAt = 0x1F;   // white on blue
  Help1At = 0x30;   // black on cyan
  Help2At = 0x30;   // black on cyan
  Help3At = 0xCE;   // yellow on red, blinking
  Misc1At = 0x3C;   // light red on cyan
}

}  // namespace dorvex
