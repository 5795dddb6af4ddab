/*
 * Gathers a screen's lines one character at a time. EndLine stores each finished line under the
 * 75-line cap. Finish adds a half-done line and moves lines_ out, so the reader holds nothing
 * afterwards.
 */
#include "rotation/screen_lines.h"

namespace dorvex {

bool ScreenLineReader::Feed(std::string_view piece) {
  for (char c : piece) {
    if (ended_) break;
    if (c == '\x1a') {
      ended_ = true;
      break;
    }
    if (after_cr_) {
      after_cr_ = false;
      if (c == '\n') continue;
    }
    if (c == '\r') {
      EndLine();
      after_cr_ = true;
      continue;
    }
    in_line_ = true;
    // Characters past 255 are dropped, but the line still runs on to its carriage return.
    if (line_.size() < kScreenLineLength) line_ += c;
  }
  return !ended_;
}

std::vector<std::string> ScreenLineReader::Finish() {
  if (in_line_) EndLine();
  return std::move(lines_);
}

void ScreenLineReader::EndLine() {
  if (lines_.size() < kScreenLinesMax) {
    lines_.push_back(std::move(line_));
  } else {
    lines_.back() = std::move(line_);
  }
  line_.clear();
  in_line_ = false;
}

}  // namespace dorvex
