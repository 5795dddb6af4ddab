#include "pictures/installed_text.h"

namespace dorvex::ctl {

namespace {

constexpr char kCtrlZ = 26;
constexpr size_t kLinesBeforePause = 22;

}  // namespace

std::string InstalledScreenText(std::string_view source, Finishing finishing) {
  std::string_view text = source.substr(0, source.find(kCtrlZ));
  if (!finishing.finished) return std::string(text);
  std::string out;
  size_t lines = 0;
  size_t start = 0;
  while (start < text.size() && !(finishing.pause_cut && lines == kLinesBeforePause)) {
    size_t cr = text.find('\r', start);
    size_t end = cr == std::string_view::npos ? text.size() : cr;
    out.append(text.substr(start, end - start));
    out += "\r\n";
    ++lines;
    start = end + 1;
    if (cr != std::string_view::npos && start < text.size() && text[start] == '\n') ++start;
  }
  return out;
}

}  // namespace dorvex::ctl
