#include "rotation/screen_lines.h"

namespace dorvex {

std::vector<std::string> ReadScreenLines(std::string_view text) {
  if (std::string_view::size_type eof = text.find('\x1a'); eof != std::string_view::npos) {
    text = text.substr(0, eof);
  }
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t cr = text.find('\r', pos);
    size_t end = cr == std::string_view::npos ? text.size() : cr;
    std::string line(text.substr(pos, std::min(end - pos, kScreenLineLength)));
    if (lines.size() < kScreenLinesMax) {
      lines.push_back(std::move(line));
    } else {
      lines.back() = std::move(line);
    }
    pos = end;
    if (pos < text.size()) ++pos;  // the carriage return
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

}  // namespace dorvex
