// The finishing of an installed screen: the board's codes in front, the pause code last.
//
// Input: ClrScrType, PauseScrType, which kind the screen is (ASCII, ANSI or another), the
// size of the pieces the file is read in (1 byte each); the rest is the screen.
// FinishScreen is the one call into the finishing, so the target follows it when it changes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "rotation/board_codes.h"
#include "rotation/screen_finisher.h"
#include "rotation/screen_finishing.h"

namespace dorvex::fuzzing {
namespace {

/// The screen as it lies on the board after finishing; the file is read in pieces of at
/// most `read_piece` bytes.
std::vector<uint8_t> FinishScreen(const INIStuff& ini, const std::string& ext, const std::vector<uint8_t>& screen,
                                  size_t read_piece) {
  ScreenFinish finish = FinishFor(ini, ext);
  if (!finish.active) return screen;
  std::string out;
  ScreenFinisher finisher(finish.line_one_prefix, finish.pause_code, [&](std::string_view bytes) { out += bytes; });
  std::string_view rest(reinterpret_cast<const char*>(screen.data()), screen.size());
  while (!rest.empty()) {
    size_t n = std::min(rest.size(), read_piece);
    finisher.Feed(rest.substr(0, n));
    rest.remove_prefix(n);
  }
  finisher.Finish();
  return std::vector<uint8_t>(out.begin(), out.end());
}

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace
}  // namespace dorvex::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dorvex;
  using namespace dorvex::fuzzing;
  if (size < 4) return 0;
  INIStuff ini;
  ini.ANSIScreen.Assign("SCR");
  ini.ASCIIScreen.Assign("BBS");
  ini.GraphicScreen.Assign("RIP");
  ini.ClrScrType = data[0];
  ini.PauseScrType = data[1];
  static const char* const kExtensions[] = {"BBS", "SCR", "RIP", "bbs"};
  std::string ext = kExtensions[data[2] % 4];
  size_t piece = data[3] == 0 ? SIZE_MAX : data[3];
  std::vector<uint8_t> screen(data + 4, data + size);

  std::vector<uint8_t> whole = FinishScreen(ini, ext, screen, SIZE_MAX);
  // However the reads split the file, the finished screen is the same.
  Require(FinishScreen(ini, ext, screen, piece) == whole);

  std::string clear = ClearScreenCode(ini);
  std::string pause = PauseCode(ini.PauseScrType);
  if (clear.empty() && pause.empty()) {
    Require(whole == screen);
    return 0;
  }
  // The finished text: what comes before an end-of-file mark that the finishing kept.
  std::string text(whole.begin(), whole.end());
  text = text.substr(0, text.find('\x1a'));
  if (!pause.empty()) {
    std::string last = pause + "\r\n";
    Require(text.size() >= last.size() && text.compare(text.size() - last.size(), last.size(), last) == 0);
  }
  // A finished screen's first line starts with the clear code, when it has a first line.
  if (!clear.empty() && !screen.empty() && screen[0] != 0x1A && ext != "RIP") Require(text.rfind(clear, 0) == 0);
  return 0;
}
