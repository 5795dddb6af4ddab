#pragma once

#include <cstdint>
#include <optional>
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
  std::string anchor;  // the block's id on the page, for links to it; empty: none
};

/// A year at a glance: every day of it in month grids, a day coloured by the entry of the
/// legend it belongs to.
struct YearGrid {
  struct Day {
    uint8_t month = 1, day = 1;
    uint8_t weekday = 0;  // 0 Sunday .. 6 Saturday
    int entry = -1;       // the legend's entry (0-based); -1: an ordinary day
  };
  struct Entry {
    std::string name;    // UTF-8
    std::string anchor;  // the block a day of it links to
  };
  int year = 0;
  std::vector<Day> days;  // in date order
  std::vector<Entry> legend;
  std::string about;  // UTF-8, a line above the grids
};

/// A page of pictures: plain HTML and CSS, nothing loaded from elsewhere than its folder.
struct Page {
  std::string title;               // UTF-8
  std::vector<std::string> intro;  // UTF-8, one paragraph each
  std::optional<YearGrid> grid;    // shown after the intro
  std::vector<PageBlock> blocks;
};

/// `text` with the characters that mean something in HTML written as references.
std::string HtmlEscaped(std::string_view text);

/// The page as one HTML document. Every text is escaped; each picture is a thumbnail that
/// links to the full PNG; a year grid's day links to its holiday's block.
std::string PageHtml(const Page& page);

}  // namespace dorvex::ctl
