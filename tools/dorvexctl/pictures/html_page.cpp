/*
 * Renders a Page as one self-contained HTML document with an inline style sheet. The page gets its
 * title, the intro paragraphs, the optional year grid from YearHtml, then one section per block
 * with its facts and picture figures. Every text taken from the page passes through HtmlEscaped.
 * Colours tie each grid day to its legend entry by the same index.
 */
#include "pictures/html_page.h"

#include "pictures/ansi_picture.h"

namespace dorvex::ctl {

namespace {

// Pictures at their own size, so that the text of a screen reads as on the board; a tall
// one scrolls inside its frame of at most 400 pixels. The link opens the picture alone.
constexpr const char* kStyle =
    "body{background:#202020;color:#e0e0e0;font-family:sans-serif;margin:1.5em}"
    "h1{font-size:1.4em}h2{font-size:1.1em;margin-top:1.6em;border-top:1px solid #555;padding-top:.8em}"
    "p.fact{margin:.2em 0;font-family:monospace}"
    "div.shots{display:flex;flex-wrap:wrap;gap:1em;margin-top:.6em}"
    "figure{margin:0;max-width:740px}"
    "div.frame{max-height:400px;overflow-y:auto;overflow-x:hidden;border:1px solid #555;background:#000;width:fit-content}"
    "div.frame img{display:block;width:720px;height:auto}"
    "figcaption{font-size:.85em;margin-top:.3em;word-wrap:break-word}"
    "a{color:#9cf}"
    "div.year{display:flex;flex-wrap:wrap;gap:1.2em;margin:1em 0}"
    "table.month{border-collapse:collapse;font-family:monospace;font-size:.9em}"
    "table.month caption{font-weight:bold;padding-bottom:.3em}"
    "table.month th{font-weight:normal;color:#aaa;padding:.1em .3em}"
    "table.month td{text-align:right;padding:.15em .35em;color:#e0e0e0}"
    "table.month td a{color:#000;text-decoration:none;display:block}"
    "ul.legend{list-style:none;padding:0;display:flex;flex-wrap:wrap;gap:.4em 1.4em}"
    "ul.legend span{display:inline-block;width:1em;height:1em;margin-right:.4em;vertical-align:middle}";

// The colours of the legend's entries, in turn; light enough for black day numbers.
constexpr const char* kColours[] = {"#e57373", "#81c784", "#64b5f6", "#ffd54f", "#ba68c8", "#4dd0e1",
                                    "#ff8a65", "#f06292", "#9575cd", "#dce775", "#4db6ac", "#aed581",
                                    "#90a4ae", "#ffb74d", "#7986cb", "#a1887f"};

// Colours repeat every 16 entries: entry 17 gets kColours[1], the same colour as entry 1.
std::string Colour(int entry) {
  return kColours[static_cast<size_t>(entry) % (sizeof kColours / sizeof kColours[0])];
}

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Walks grid.days once with the shared index at, so days must come in month order. Each month
// takes the days whose month matches, and a month with none gets a table with only its header row.
std::string YearHtml(const YearGrid& grid) {
  std::string html = "<section id=\"year\">\n<h2>" + std::to_string(grid.year) + " at a glance</h2>\n";
  if (!grid.about.empty()) html += "<p>" + HtmlEscaped(grid.about) + "</p>\n";
  html += "<div class=\"year\">\n";
  size_t at = 0;
  for (int month = 1; month <= 12; ++month) {
    html += "<table class=\"month\"><caption>" + std::string(kMonthNames[month - 1]) +
            "</caption>\n<tr><th>Su</th><th>Mo</th><th>Tu</th><th>We</th><th>Th</th><th>Fr</th><th>Sa</th></tr>\n<tr>";
    int column = 0;
    bool first = true;
    for (; at < grid.days.size() && grid.days[at].month == month; ++at) {
      const YearGrid::Day& d = grid.days[at];
      if (first) {
        // Weekday 0 is Sunday, matching the header, so a month that starts on a Wednesday (3) gets
        // three empty cells first.
        for (; column < d.weekday; ++column) html += "<td></td>";
        first = false;
      } else if (column == 7) {
        html += "</tr>\n<tr>";
        column = 0;
      }
      // An entry of -1, or one past the legend, gives a plain uncoloured cell.
      if (d.entry >= 0 && static_cast<size_t>(d.entry) < grid.legend.size()) {
        const YearGrid::Entry& e = grid.legend[static_cast<size_t>(d.entry)];
        html += "<td style=\"background:" + Colour(d.entry) + "\" title=\"" + HtmlEscaped(e.name) + "\"><a href=\"#" +
                HtmlEscaped(e.anchor) + "\">" + std::to_string(d.day) + "</a></td>";
      } else {
        html += "<td>" + std::to_string(d.day) + "</td>";
      }
      ++column;
    }
    html += "</tr>\n</table>\n";
  }
  html += "</div>\n<ul class=\"legend\">\n";
  for (size_t i = 0; i < grid.legend.size(); ++i) {
    html += "<li><span style=\"background:" + Colour(static_cast<int>(i)) + "\"></span><a href=\"#" +
            HtmlEscaped(grid.legend[i].anchor) + "\">" + HtmlEscaped(grid.legend[i].name) + "</a></li>\n";
  }
  html += "</ul>\n</section>\n";
  return html;
}

}  // namespace

// Escapes the five characters that matter in markup, so text can stand in element content and in
// single- or double-quoted attributes.
std::string HtmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string PageHtml(const Page& page) {
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     HtmlEscaped(page.title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<h1>" +
                     HtmlEscaped(page.title) + "</h1>\n";
  for (const std::string& line : page.intro) html += "<p>" + HtmlEscaped(line) + "</p>\n";
  if (page.grid) html += YearHtml(*page.grid);
  for (const PageBlock& block : page.blocks) {
    // The id is written only when the block has an anchor; the year grid and legend links point at
    // these ids.
    html += block.anchor.empty() ? "<section>\n" : "<section id=\"" + HtmlEscaped(block.anchor) + "\">\n";
    html += "<h2>" + HtmlEscaped(block.heading) + "</h2>\n";
    for (const std::string& fact : block.facts) html += "<p class=\"fact\">" + HtmlEscaped(fact) + "</p>\n";
    if (!block.shots.empty()) html += "<div class=\"shots\">\n";
    for (const Shot& shot : block.shots) {
      html += "<figure>";
      // A shot with no file keeps only its caption. With a file, the image is wrapped in a link to
      // the same file.
      if (!shot.file.empty()) {
        std::string file = HtmlEscaped(shot.file);
        html += "<div class=\"frame\"><a href=\"" + file + "\"><img src=\"" + file + "\" alt=\"" + HtmlEscaped(shot.alt) +
                "\" width=\"" + std::to_string(kPictureWidth) + "\"></a></div>";
      }
      html += "<figcaption>" + HtmlEscaped(shot.caption) + "</figcaption></figure>\n";
    }
    if (!block.shots.empty()) html += "</div>\n";
    html += "</section>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace dorvex::ctl
