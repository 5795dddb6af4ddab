/*
 * Turns a screen name and kind into a Shot backed by a PNG. Picture looks in a cache keyed by the
 * upper-case file name; if the screen is not there, Draw chooses between a problem tile, an
 * information tile for RIP graphics, or the screen's installed text. Add renders ANSI text to a
 * numbered PNG and records it. Files should be read only after every Picture call, because each
 * newly drawn screen appends a PNG.
 */
#include "pictures/screen_pictures.h"

#include <cstdio>

#include "pictures/ansi_picture.h"
#include "pictures/installed_text.h"
#include "pictures/screen_source.h"
#include "pictures/terminal_text.h"
#include "pictures/tiles.h"
#include "rotation/board_codes.h"
#include "rotation/screen_name.h"
#include "support/text.h"
#include "text/display_text.h"

namespace dorvex::ctl {

ScreenPictures::ScreenPictures(const INIStuff& ini, ScreenFinder& finder, FileSystem& files,
                               const MemberReader& read_member)
    : ini_(ini), finder_(finder), file_system_(files), read_member_(read_member) {}

Shot ScreenPictures::Picture(const std::string& name, const ScreenKind& kind) {
  // The key is in capitals, so "xmas" with "ans" and "XMAS" with "ANS" share one picture under
  // "XMAS.ANS".
  std::string key = UpStr(name + "." + kind.extension);
  auto found = shots_.find(key);
  // A cached Shot is returned without drawing again, so no second PNG is made for it.
  if (found != shots_.end()) return found->second;
  Shot shot = Draw(name, kind);
  shots_.emplace(key, shot);
  return shot;
}

Shot ScreenPictures::Draw(const std::string& name, const ScreenKind& kind) {
  std::string file = name + "." + kind.extension;
  std::string label = std::string(kind.label) + " " + Shown(file);
  bool cut = false;
  // Both the bare name and the name with its extension are checked, because the extension can make
  // the file name fail on its own.
  if (!IsPlainScreenName(name) || !IsPlainScreenName(file)) {
    std::string png = Add(TileText(TileKind::kProblem, "not a plain file name", {file}), &cut);
    return {png, "Tile: " + label + " is not a plain file name", label + ": skipped, not a plain file name"};
  }
  ScreenBytes screen = ReadScreen(finder_, file_system_, read_member_, name, kind.extension);
  // A missing screen has an empty from, so it is handled before from is used.
  if (screen.state == ScreenBytes::State::kMissing) {
    std::string png = Add(TileText(TileKind::kProblem, "not found", {file, "The target is left without this kind."}), &cut);
    return {png, "Tile: " + label + " not found", label + ": NOT FOUND"};
  }
  std::string from = "from " + Shown(screen.from);
  if (screen.state == ScreenBytes::State::kUnreadable) {
    std::string png = Add(TileText(TileKind::kProblem, "cannot be read", {file, screen.from}), &cut);
    return {png, "Tile: " + label + " cannot be read", label + " " + from + ": cannot be read"};
  }
  // When more is set, only the first 1 MiB was read, so bytes.size() would understate the screen's
  // size.
  std::string size = screen.more ? "more than 1 MiB" : std::to_string(screen.bytes.size()) + " bytes";
  // A screen counts as graphic by its kind's label or by its extension matching GraphicScreen with
  // blanks trimmed from both, for example "RIP " against "RIP".
  bool graphic = std::string(kind.label) == "graphic" || Trim(kind.extension) == Trim(ini_.GraphicScreen.Text());
  if (graphic) {
    std::string png = Add(TileText(TileKind::kInformation, "RIP graphics", {file + ", " + size}), &cut);
    return {png, "Tile: " + label + ", RIP graphics, " + size, label + " " + from + ": RIP graphics, " + size};
  }
  Finishing finishing;
  // These settings mirror the installation: the text is finished when a pause or a clear code is
  // configured, and it is cut to 22 lines only when there is a pause code.
  bool pause = !PauseCode(ini_.PauseScrType).empty();
  finishing.finished = pause || !ClearScreenCode(ini_).empty();
  finishing.pause_cut = pause;
  std::string png = Add(InstalledScreenText(screen.bytes, finishing), &cut);
  std::string caption = label + " " + from;
  if (pause) caption += "; its first 22 lines, as installed before the pause code";
  if (screen.more) caption += "; drawn from its first 1 MiB";
  // cut comes from Add and is true when the drawing left out rows past kPictureRowsMax.
  if (cut) caption += "; rows after " + std::to_string(kPictureRowsMax) + " not drawn";
  return {png, label + " as a caller sees it", caption};
}

std::string ScreenPictures::Add(const std::string& text, bool* cut) {
  std::string error;
  // If the text cannot be drawn, a problem tile carrying the error is drawn instead. If even that
  // fails, the name returned is empty and no PNG is added, so the Shot has no file.
  std::optional<AnsiPicture> picture = DrawAnsi(text, &error);
  if (!picture) picture = DrawAnsi(TileText(TileKind::kProblem, "cannot be drawn", {error}), &error);
  if (!picture) return "";
  *cut = picture->cut;
  char name[32];
  // PNGs are numbered from 1 by the count drawn so far: the first is "screen-001.png", and past
  // 999 the number simply grows wider, as in "screen-1000.png".
  std::snprintf(name, sizeof name, "screen-%03zu.png", pngs_.size() + 1);
  pngs_.push_back({name, std::move(picture->png)});
  return name;
}

}  // namespace dorvex::ctl
