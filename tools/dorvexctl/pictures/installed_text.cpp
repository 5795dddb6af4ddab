#include "pictures/installed_text.h"

#include "rotation/screen_finisher.h"

namespace dorvex::ctl {

namespace {

constexpr char kCtrlZ = 26;
// Stands for the board's pause code, which the installation writes after line 22 and which is
// no part of the picture.
constexpr std::string_view kPauseLine = "@PAUSE@\r\n";

}  // namespace

std::string InstalledScreenText(std::string_view source, Finishing finishing) {
  std::string_view text = source.substr(0, source.find(kCtrlZ));
  if (!finishing.finished) return std::string(text);
  // The same finishing as the installation's, with no codes in front of line 1.
  std::string out;
  std::string pause = finishing.pause_cut ? std::string(kPauseLine.substr(0, kPauseLine.size() - 2)) : "";
  ScreenFinisher finisher("", pause, [&out](std::string_view piece) { out.append(piece); });
  finisher.Feed(text);
  finisher.Finish();
  if (finishing.pause_cut && out.ends_with(kPauseLine)) out.resize(out.size() - kPauseLine.size());
  return out;
}

}  // namespace dorvex::ctl
