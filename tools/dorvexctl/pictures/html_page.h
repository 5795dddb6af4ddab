#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pictures/screen_pictures.h"

namespace dorvex::ctl {

/// One part of a page: a heading, lines of facts and the pictures.
struct PageBlock {
  std::string heading;             // UTF-8
  std::vector<std::string> facts;  // UTF-8, one line each
  std::vector<Shot> shots;
};

/// A page of pictures: plain HTML and CSS, nothing loaded from elsewhere than its folder.
struct Page {
  std::string title;               // UTF-8
  std::vector<std::string> intro;  // UTF-8, one paragraph each
  std::vector<PageBlock> blocks;
};

/// `text` with the characters that mean something in HTML written as references.
std::string HtmlEscaped(std::string_view text);

/// The page as one HTML document. Every text is escaped; each picture is a thumbnail that
/// links to the full PNG.
std::string PageHtml(const Page& page);

}  // namespace dorvex::ctl
