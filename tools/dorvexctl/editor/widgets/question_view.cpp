#include <algorithm>
#include <cctype>
#include <sstream>

#include "editor/editor.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"

namespace dorvex::ctl::editor {

namespace {

/// The lines of a box over the work box wrapped at the width it can take.
std::vector<std::string> BoxLines(const std::vector<std::string>& lines) {
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) {
    for (std::string& piece : WrapText(line, static_cast<size_t>(ScreenColumns() - 10))) wrapped.push_back(std::move(piece));
  }
  return wrapped;
}

/// How many lines a box over the work box shows: its frame and shadow stay inside.
int BoxRows() { return BottomRow() - TopRow() - 2; }

/// Lines (already wrapped) from `top` on in a box centred over the work box; it stays inside
/// the work box's frame, shadow and all, and shows scroll marks when the lines do not fit.
void DrawLinesBox(const std::string& heading, const std::vector<std::string>& lines, int top = 0) {
  size_t width = heading.size() + 4;
  for (const std::string& line : lines) width = std::max(width, line.size());
  width = std::min<size_t>(width, static_cast<size_t>(ScreenColumns() - 10));
  int height = std::min(static_cast<int>(lines.size()), BoxRows());
  int x1 = ScreenColumns() / 2 - static_cast<int>(width) / 2 - 2, x2 = x1 + static_cast<int>(width) + 3;
  int y1 = (TopRow() + BottomRow()) / 2 - height / 2 - 1, y2 = y1 + height + 1;
  DrawBox(x1, y1, x2, y2, heading);
  for (int i = 0; i < height; ++i) {
    size_t index = static_cast<size_t>(top + i);
    Put(x1 + 2, y1 + 1 + i, static_cast<int>(width), index < lines.size() ? lines[index] : "", NormalAt());
  }
  DrawScrollMarks(x2 - 1, y1 + 1, height, top, static_cast<int>(lines.size()));
}

class QuestionView : public View {
 public:
  QuestionView(std::string heading, std::vector<std::string> lines, std::vector<Answer> answers)
      : heading_(std::move(heading)), lines_(std::move(lines)), answers_(std::move(answers)) {}
  std::string Heading() const override { return heading_; }
  std::string KeyLine() const override {
    std::string keys;
    for (const Answer& a : answers_) keys += std::string(1, a.letter) + " " + a.words + "   ";
    keys += "Esc Cancel";
    if (static_cast<int>(keys.size()) < ScreenColumns() - 1) return keys;
    // Too long for the line: the letters alone; the box names what they do.
    keys.clear();
    for (const Answer& a : answers_) keys += std::string(keys.empty() ? "" : " ") + a.letter;
    return keys + "  Answer (see the box)   Esc Cancel";
  }
  std::string Help() const override { return ""; }
  bool IsOverlay() const override { return true; }
  void Draw(Editor&) override {
    std::vector<std::string> lines = lines_;
    lines.push_back("");
    for (const Answer& a : answers_) lines.push_back(std::string("  ") + a.letter + "  " + a.words);
    lines.push_back("  Esc  Cancel");
    DrawLinesBox(heading_, BoxLines(lines));
  }
  void HandleKey(const Key& key, Editor& editor) override {
    if (key.IsControl(Esc)) {
      editor.Pop();
      return;
    }
    if (key.IsTyped()) {
      char typed = static_cast<char>(std::toupper(key.Char()));
      for (const Answer& a : answers_) {
        if (typed == a.letter) {
          std::function<void(Editor&)> act = a.act;
          editor.Pop();  // the answer may open a further question
          if (act) act(editor);
          return;
        }
      }
    }
    editor.Beep();
  }

 private:
  std::string heading_;
  std::vector<std::string> lines_;
  std::vector<Answer> answers_;
};

class HelpView : public View {
 public:
  HelpView(std::string heading, std::string text) : heading_(std::move(heading)) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
    lines_.push_back("");
    lines_.push_back("Any key closes this box.");
  }
  std::string Heading() const override { return "Help: " + heading_; }
  std::string KeyLine() const override {
    return Scrolls() ? "\x18\x19 PgUp PgDn Scroll  Any other key: close the help" : "Any key: close the help";
  }
  std::string Help() const override { return ""; }
  bool IsOverlay() const override { return true; }
  void Draw(Editor&) override {
    std::vector<std::string> lines = BoxLines(lines_);
    top_ = std::clamp(top_, 0, std::max(0, static_cast<int>(lines.size()) - BoxRows()));
    DrawLinesBox(Heading(), lines, top_);
  }
  void HandleKey(const Key& key, Editor& editor) override {
    int step = key.Is(UpKey) ? -1 : key.Is(DownKey) ? 1 : key.Is(PgUp) ? -BoxRows() : key.Is(PgDown) ? BoxRows() : 0;
    if (step != 0 && Scrolls()) {
      top_ += step;  // kept within the lines when drawn
      return;
    }
    editor.Pop();
  }

 private:
  bool Scrolls() const { return static_cast<int>(BoxLines(lines_).size()) > BoxRows(); }

  std::string heading_;
  std::vector<std::string> lines_;
  int top_ = 0;
};

}  // namespace

std::unique_ptr<View> Question(std::string heading, std::vector<std::string> lines, std::vector<Answer> answers) {
  return std::make_unique<QuestionView>(std::move(heading), std::move(lines), std::move(answers));
}

std::unique_ptr<View> HelpBox(std::string heading, std::string text) {
  return std::make_unique<HelpView>(std::move(heading), std::move(text));
}

}  // namespace dorvex::ctl::editor
