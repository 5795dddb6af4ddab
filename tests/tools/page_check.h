#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "png_check.h"

namespace dorvex::testing {

/// One image of a page, as the page names it.
struct PageImage {
  std::string src;
  std::string alt;
  DecodedPng png;
};

/// The value of `attribute="..."` in `tag`, or empty.
inline std::string Attribute(const std::string& tag, const std::string& attribute) {
  size_t at = tag.find(" " + attribute + "=\"");
  if (at == std::string::npos) return "";
  at += attribute.size() + 3;
  return tag.substr(at, tag.find('"', at) - at);
}

/// Every image of `dir`/index.html, checked: a PNG file beside the page that decodes, 80
/// columns wide (720 pixels) and whole text rows high, inside a link to that same file, with
/// alt text; and the page loads nothing from anywhere else and runs no script.
inline std::vector<PageImage> CheckedImages(const std::string& dir) {
  std::vector<PageImage> images;
  std::string html = ReadText(dir + "/index.html");
  EXPECT_EQ(html.find("://"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("url("), std::string::npos);
  for (size_t at = html.find("<img "); at != std::string::npos; at = html.find("<img ", at + 1)) {
    std::string tag = html.substr(at, html.find('>', at) - at);
    PageImage image{Attribute(tag, "src"), Attribute(tag, "alt"), {}};
    EXPECT_FALSE(image.alt.empty()) << tag;
    EXPECT_EQ(image.src.find_first_of("/\\"), std::string::npos) << tag;
    EXPECT_EQ(image.src.substr(image.src.size() >= 4 ? image.src.size() - 4 : 0), ".png") << tag;
    size_t link = html.rfind("<a href=\"", at);
    EXPECT_EQ(html.substr(link, at - link), "<a href=\"" + image.src + "\">") << tag;
    EXPECT_TRUE(Exists(dir + "/" + image.src)) << tag;
    if (Exists(dir + "/" + image.src)) {
      std::vector<uint8_t> bytes = ReadBytes(dir + "/" + image.src);
      image.png = DecodePng(bytes.data(), bytes.size());
      EXPECT_EQ(image.png.width, 720u) << tag;
      EXPECT_TRUE(image.png.height > 0 && image.png.height % 16 == 0) << tag;
    }
    images.push_back(image);
  }
  return images;
}

/// The alt texts of the images, in page order.
inline std::vector<std::string> AltTexts(const std::vector<PageImage>& images) {
  std::vector<std::string> alts;
  for (const PageImage& image : images) alts.push_back(image.alt);
  return alts;
}

/// Copies the example board into `dir`.
inline void CopyExampleBoard(const ScratchDir& dir) {
  RunResult copied = RunProgram("cp", {"-R", std::string(DORVEX_SOURCE_DIR) + "/example/board/.", dir.path()}, {});
  ASSERT_EQ(copied.exit_code, 0) << copied.err;
}

}  // namespace dorvex::testing
