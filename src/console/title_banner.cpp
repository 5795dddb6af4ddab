/*
 * Builds and draws the banner at the top of the screen. The name, version, notice and year are
 * kept as Scrambled constants and joined with the author's name into one line, which
 * DisplayMainTitle writes inside a framed box.
 */
#include "console/title_banner.h"

#include <cstddef>
#include <string>

#include "console/boxes.h"
#include "console/palette.h"
#include "console/video.h"
#include "support/program_identity.h"
#include "support/scrambled.h"
#include "support/text.h"
#include "version.h"

namespace dorvex {

namespace {

// The version from the build, as a character array that can be stored scrambled.
constexpr size_t kVersionSize = std::char_traits<char>::length(kDorvexVersion) + 1;
struct VersionChars {
  char text[kVersionSize];
};
// Copies kVersionSize characters, so the terminator comes along for the Scrambled constructor.
constexpr VersionChars MakeVersionChars() {
  VersionChars chars{};
  for (size_t i = 0; i < kVersionSize; ++i) chars.text[i] = kDorvexVersion[i];
  return chars;
}
constexpr VersionChars kVersionChars = MakeVersionChars();

constexpr Scrambled kName("Dorvex");
constexpr Scrambled<kVersionSize> kVersion(kVersionChars.text);
constexpr Scrambled kNotice("Copyright");
constexpr Scrambled kYear("2026");

}  // namespace

std::string MainTitleLine() {
  std::string line = kName.Text();
  line += " v";
  line += kVersion.Text();
  line += Dupe(' ', 26);
  line += kNotice.Text();
  line += " ";
  line += kYear.Text();
  line += " ";
  line += AuthorName();
  return line.substr(0, 80);
}

void DisplayMainTitle() {
  BoxObj box;
  box.Init(1, 1, 80, 3, BoxAt, 1);
  box.Display();
  box.DoneNoErase();
  std::string line = MainTitleLine();
  // The width is the line's own length, at most 80 after the cut, so nothing is padded.
  WriteStr(3, 2, static_cast<uint8_t>(line.size()), line, Title1At);
}

}  // namespace dorvex
