/*
 * Fills the video state for the terminal at start-up. DetectAdapter sets the flags and the mode,
 * then SelectVideoOutput derives the output variants, the pixel size and the segment from them, so
 * it must run after detection.
 */
#include "console/video_startup.h"

#include "console/video.h"
#include "platform/halt.h"

namespace dorvex {

namespace {

// Indexed by mode 0 to 19; modes 11 and 12 hold 0 x 0, and PixelsOfMode gives 0 x 0 for any mode
// from 20 on.
constexpr ModePixels kModePixels[20] = {
    {360, 400}, {360, 400}, {720, 400}, {720, 400}, {320, 200}, {320, 200}, {640, 200},
    {720, 400}, {160, 200}, {320, 200}, {640, 200}, {0, 0},     {0, 0},     {320, 200},
    {640, 200}, {640, 350}, {640, 350}, {640, 480}, {640, 480}, {320, 200},
};

void RestoreCursor() { SetCursor(false); }

}  // namespace

ModePixels PixelsOfMode(uint8_t mode) { return mode < 20 ? kModePixels[mode] : ModePixels{}; }

void DetectAdapter(bool colour_terminal) {
  IsColor = colour_terminal;
  AdapterExists = true;
  IsMDA = !colour_terminal;
  IsCGA = IsEGA = IsMCGA = false;
  IsVGA = colour_terminal;
  VidMode = colour_terminal ? 3 : 7;
  VidColumns = kScreenColumns;
  VidPage = 0;
  VidRows = kScreenRows - 1;
  VidPort = colour_terminal ? 0x3D4 : 0x3B4;
}

void SelectVideoOutput() {
  // Modes 0 to 3 and 7 count as text and keep the direct variants; 3 and 7, the only modes
  // DetectAdapter sets, are both among them.
  InGraphics = (VidMode >= 4 && VidMode <= 6) || (VidMode >= 8 && VidMode <= 19);
  WriteStr = InGraphics ? BiosWriteStr : DirectWriteStr;
  FillScreen = InGraphics ? BiosFillScreen : DirectFillScreen;
  ModePixels pixels = PixelsOfMode(VidMode);
  VidXPixels = pixels.x;
  VidYPixels = pixels.y;
  if (!IsColor) {
    VidSeg = 0xB000;
  } else {
    VidSeg = (VidMode >= 13 && VidMode <= 19) ? 0xA000 : 0xB800;
  }
}

void StartVideo(TextDisplay& display, bool colour_terminal) {
  AddExitProc(RestoreCursor);
  DetectAdapter(colour_terminal);
  SelectVideoOutput();
  AttachDisplay(&display);
  CursorOff();
  // Lines written before the driver places the cursor (a fatal error while the settings
  // load) go below the title box as well.
  CursorXY(1, 6);
}

}  // namespace dorvex
