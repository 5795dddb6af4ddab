#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/screen_finder.h"
#include "ctl_context.h"
#include "settings/ini_record.h"

namespace dorvex::ctl {

/// One image on a page: a PNG in the page's folder.
struct Shot {
  std::string file;     // the PNG's file name, made by the tool: "screen-001.png"
  std::string alt;      // UTF-8
  std::string caption;  // UTF-8
};

/// A PNG to write beside the page.
struct PngFile {
  std::string name;
  std::vector<unsigned char> bytes;
};

/// Draws the screens a page shows, each once: an ANSI or ASCII screen as a caller sees it
/// once installed, a RIP screen, a missing one or one that cannot be read as a labelled tile.
class ScreenPictures {
 public:
  ScreenPictures(const INIStuff& ini, ScreenFinder& finder, FileSystem& files, const MemberReader& read_member);

  /// The picture of the screen `name` of one kind.
  Shot Picture(const std::string& name, const ScreenKind& kind);

  /// The PNGs drawn so far, in order.
  const std::vector<PngFile>& Files() const { return pngs_; }

 private:
  Shot Draw(const std::string& name, const ScreenKind& kind);
  /// Adds a PNG of `text`, or of a tile saying why it cannot be drawn; its file name, empty
  /// when not even that can be drawn. `*cut` when rows were left out.
  std::string Add(const std::string& text, bool* cut);

  const INIStuff& ini_;
  ScreenFinder& finder_;
  FileSystem& file_system_;
  const MemberReader& read_member_;
  std::map<std::string, Shot> shots_;  // by the screen's file name in capitals
  std::vector<PngFile> pngs_;
};

}  // namespace dorvex::ctl
