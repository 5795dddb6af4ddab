#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace dorvex {

constexpr size_t kPausedLines = 22;  // lines a screen keeps in front of its pause line

/// Finishes a text screen as it streams past, piece by piece, in memory that does not grow
/// with the screen. The text is everything before the first Ctrl-Z; a line ends at a carriage
/// return, a line feed right after it belonging to that end (any other line feed is an
/// ordinary character). Every line is written whole, followed by a carriage return and a line
/// feed; `line_one_prefix` goes in front of line 1 (a screen with no text has no line 1). With
/// a pause code only the first 22 lines are written, then the pause code as one more line.
/// The bytes from the first Ctrl-Z on (the end-of-file mark and, in drawn art, its SAUCE
/// record) follow unchanged.
class ScreenFinisher {
 public:
  /// Receives the finished bytes, in order.
  using Sink = std::function<void(std::string_view)>;

  ScreenFinisher(std::string line_one_prefix, std::string pause_code, Sink sink);

  /// Takes the next piece of the screen.
  void Feed(std::string_view piece);
  /// Ends the screen: the last line's end, the pause line, when they are still due.
  void Finish();

 private:
  bool Cut() const;
  void StartLine();
  void Text(std::string_view text);
  void EndLine();
  void EndText();

  std::string prefix_;
  std::string pause_;
  Sink sink_;
  size_t lines_ = 0;       // lines written
  bool in_line_ = false;   // line started and not yet ended
  bool after_cr_ = false;  // a line feed now belongs to the line end
  bool in_tail_ = false;   // past the first Ctrl-Z
};

}  // namespace dorvex
