#include <algorithm>
#include <cctype>
#include <sstream>

#include "editor/editor.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"

namespace dorvex::ctl::editor {

namespace {

/// Lines in a box centred over the work box.
void DrawLinesBox(const std::string& heading, const std::vector<std::string>& lines) {
  size_t width = heading.size() + 4;
  for (const std::string& line : lines) width = std::max(width, line.size());
  width = std::min<size_t>(width, 74);
  int height = static_cast<int>(std::min<size_t>(lines.size(), 16));
  int x1 = 40 - static_cast<int>(width) / 2 - 2, x2 = x1 + static_cast<int>(width) + 3;
  int y1 = 13 - height / 2 - 1, y2 = y1 + height + 1;
  DrawBox(x1, y1, x2, y2, heading);
  for (int i = 0; i < height; ++i) Put(x1 + 2, y1 + 1 + i, static_cast<int>(width), lines[static_cast<size_t>(i)], NormalAt());
}

class QuestionView : public View {
 public:
  QuestionView(std::string heading, std::vector<std::string> lines, std::vector<Answer> answers)
      : heading_(std::move(heading)), lines_(std::move(lines)), answers_(std::move(answers)) {}
  std::string Heading() const override { return heading_; }
  std::string KeyLine() const override {
    std::string keys;
    for (const Answer& a : answers_) keys += std::string(1, a.letter) + " " + a.words + "   ";
    return keys + "Esc Cancel";
  }
  std::string Help() const override { return ""; }
  bool IsOverlay() const override { return true; }
  void Draw(Editor&) override {
    std::vector<std::string> lines = lines_;
    lines.push_back("");
    for (const Answer& a : answers_) lines.push_back(std::string("  ") + a.letter + "  " + a.words);
    lines.push_back("  Esc  Cancel");
    DrawLinesBox(heading_, lines);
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
  std::string KeyLine() const override { return "Any key: close the help"; }
  std::string Help() const override { return ""; }
  bool IsOverlay() const override { return true; }
  void Draw(Editor&) override { DrawLinesBox(Heading(), lines_); }
  void HandleKey(const Key&, Editor& editor) override { editor.Pop(); }

 private:
  std::string heading_;
  std::vector<std::string> lines_;
};

}  // namespace

std::unique_ptr<View> Question(std::string heading, std::vector<std::string> lines, std::vector<Answer> answers) {
  return std::make_unique<QuestionView>(std::move(heading), std::move(lines), std::move(answers));
}

std::unique_ptr<View> HelpBox(std::string heading, std::string text) {
  return std::make_unique<HelpView>(std::move(heading), std::move(text));
}

}  // namespace dorvex::ctl::editor
