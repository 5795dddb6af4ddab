#include "rotation/screen_finisher.h"

namespace dorvex {

namespace {

constexpr char kCtrlZ = '\x1a';
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

ScreenFinisher::ScreenFinisher(std::string line_one_prefix, std::string pause_code, Sink sink)
    : prefix_(std::move(line_one_prefix)), pause_(std::move(pause_code)), sink_(std::move(sink)) {}

void ScreenFinisher::Feed(std::string_view piece) {
  while (!piece.empty()) {
    if (in_tail_) {
      sink_(piece);
      return;
    }
    if (after_cr_) {
      after_cr_ = false;
      // The LF of a CR LF pair is dropped here even when it opens a new piece.
      if (piece.front() == '\n') {
        piece.remove_prefix(1);
        continue;
      }
    }
    size_t stop = piece.find_first_of("\r\x1a");
    Text(piece.substr(0, stop));
    if (stop == std::string_view::npos) return;
    char mark = piece[stop];
    piece.remove_prefix(stop + 1);
    if (mark == '\r') {
      EndLine();
      after_cr_ = true;
    } else {
      EndText();
      in_tail_ = true;
      // The Ctrl-Z is written after the last line end and the pause line, then the tail follows
      // it.
      sink_(std::string_view(&kCtrlZ, 1));
    }
  }
}

void ScreenFinisher::Finish() {
  // Closes a screen with no Ctrl-Z the same way; in_tail_ keeps a second Finish from adding
  // another pause line.
  if (!in_tail_) EndText();
  in_tail_ = true;
}

// With a pause code, after 22 lines all further text and line ends are dropped, yet EndText still
// writes the pause line.
bool ScreenFinisher::Cut() const { return !pause_.empty() && lines_ >= kPausedLines; }

void ScreenFinisher::StartLine() {
  if (in_line_) return;
  if (lines_ == 0) sink_(prefix_);
  in_line_ = true;
}

/// Characters of the current line (no line end among them).
void ScreenFinisher::Text(std::string_view text) {
  if (text.empty() || Cut()) return;
  StartLine();
  sink_(text);
}

void ScreenFinisher::EndLine() {
  if (Cut()) return;
  StartLine();  // a carriage return ends a line, an empty one too
  sink_(kLineEnd);
  in_line_ = false;
  ++lines_;
}

void ScreenFinisher::EndText() {
  if (in_line_) EndLine();
  if (!pause_.empty()) {
    sink_(pause_);
    sink_(kLineEnd);
  }
}

}  // namespace dorvex
