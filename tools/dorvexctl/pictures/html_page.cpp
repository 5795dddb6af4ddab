#include "pictures/html_page.h"

#include "pictures/ansi_picture.h"

namespace dorvex::ctl {

namespace {

// Thumbnails at half size, a long screen only its top; the link opens the picture as drawn.
constexpr const char* kStyle =
    "body{background:#202020;color:#e0e0e0;font-family:sans-serif;margin:1.5em}"
    "h1{font-size:1.4em}h2{font-size:1.1em;margin-top:1.6em;border-top:1px solid #555;padding-top:.8em}"
    "p.fact{margin:.2em 0;font-family:monospace}"
    "div.shots{display:flex;flex-wrap:wrap;gap:1em;margin-top:.6em}"
    "figure{margin:0;max-width:360px}"
    "figure img{width:360px;height:auto;max-height:400px;object-fit:cover;object-position:top;border:1px solid #555;background:#000}"
    "figcaption{font-size:.85em;margin-top:.3em;word-wrap:break-word}"
    "a{color:#9cf}";

}  // namespace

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
  for (const PageBlock& block : page.blocks) {
    html += "<section>\n<h2>" + HtmlEscaped(block.heading) + "</h2>\n";
    for (const std::string& fact : block.facts) html += "<p class=\"fact\">" + HtmlEscaped(fact) + "</p>\n";
    if (!block.shots.empty()) html += "<div class=\"shots\">\n";
    for (const Shot& shot : block.shots) {
      html += "<figure>";
      if (!shot.file.empty()) {
        std::string file = HtmlEscaped(shot.file);
        html += "<a href=\"" + file + "\"><img src=\"" + file + "\" alt=\"" + HtmlEscaped(shot.alt) + "\" width=\"" +
                std::to_string(kPictureWidth) + "\"></a>";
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
