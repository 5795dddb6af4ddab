#include <cstdlib>

#include "board/board_view.h"
#include "board/screen_finder.h"
#include "checks/check.h"
#include "editor/editor.h"
#include "editor/widgets/list_cursor.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"
#include "text/code_page.h"

namespace dorvex::ctl::editor {

namespace {

constexpr int kRows = kBottomRow - kTopRow - 4;
constexpr int kDetailRow = kTopRow + kRows + 1;

std::string Cp437(const std::string& utf8) { return Utf8ToCp437(utf8).value_or(utf8); }

/// Lines of at most `width` characters, broken at blanks.
std::vector<std::string> Wrap(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = std::min(text.size(), start + width);
    if (end < text.size()) {
      size_t blank = text.rfind(' ', end);
      if (blank != std::string::npos && blank > start) end = blank;
    }
    lines.push_back(text.substr(start, end - start));
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
  return lines;
}

/// The screen that shows the field a problem's place names: "DORVEX.SWP entry 3 TargetFile",
/// "DORVEX.DAT record 12 (Christmas) HData2", "DORVEX.INI SourcePath".
std::unique_ptr<View> ScreenOfPlace(const std::string& place) {
  auto field_after = [&](size_t at) { return at < place.size() ? place.substr(at + (place[at] == ' ' ? 1 : 0)) : ""; };
  const std::string swap = "DORVEX.SWP entry ";
  const std::string dat = "DORVEX.DAT record ";
  if (place.rfind(swap, 0) == 0) {
    char* end = nullptr;
    long entry = std::strtol(place.c_str() + swap.size(), &end, 10);
    if (entry < 1 || entry > SwapMax) return nullptr;
    return EntryScreen(static_cast<int>(entry), field_after(static_cast<size_t>(end - place.c_str())));
  }
  if (place.rfind(dat, 0) == 0) {
    char* end = nullptr;
    long record = std::strtol(place.c_str() + dat.size(), &end, 10);
    if (record < 1) return nullptr;
    // The holiday's name in parentheses comes before the field.
    size_t close = place.rfind(')');
    std::string field = close == std::string::npos ? "" : field_after(close + 1);
    return HolidayScreen(static_cast<size_t>(record - 1), field);
  }
  if (place == "DORVEX.INI" || place.rfind("DORVEX.INI ", 0) == 0) return SettingsScreen(field_after(10));
  return nullptr;
}

class CheckView : public View {
 public:
  std::string Heading() const override { return "Check"; }
  std::string KeyLine() const override { return "\x18\x19 PgUp PgDn Choose  Enter Go to the field  Esc Back  F1 Help"; }
  std::string Help() const override {
    return "The problems a run would meet or hide with the files as they are in the\n"
           "editor (saved or not), as dorvexctl check finds them; the screens and\n"
           "directories are looked up on the disk.\n"
           "Enter on a problem opens the field it names.";
  }
  void Resume(Editor& editor) override { Run(editor); }
  void Draw(Editor& editor) override {
    if (!ran_) Run(editor);
    int count = static_cast<int>(problems_.size());
    if (count == 0) {
      Put(kLeftColumn, kTopRow, kInsideWidth, "No problems found.", FieldAt());
      return;
    }
    cursor_.Clamp(count, kRows);
    Put(kLeftColumn, kTopRow, kInsideWidth,
        std::to_string(count) + (count == 1 ? " problem" : " problems") + " found:", FieldAt());
    for (int r = 0; r < kRows && cursor_.top + r < count; ++r) {
      const Problem& p = problems_[static_cast<size_t>(cursor_.top + r)];
      Put(kLeftColumn, kTopRow + 1 + r, kInsideWidth, Cp437(p.place + ": " + p.what),
          cursor_.top + r == cursor_.selected ? SelectedAt() : NormalAt());
    }
    std::vector<std::string> lines = Wrap(Cp437(FormatProblem(problems_[static_cast<size_t>(cursor_.selected)])), kInsideWidth);
    Put(kLeftColumn, kDetailRow, kInsideWidth, std::string(kInsideWidth, '\xC4'), NormalAt());
    for (int i = 0; i < 3 && i < static_cast<int>(lines.size()); ++i) {
      Put(kLeftColumn, kDetailRow + 1 + i, kInsideWidth, lines[static_cast<size_t>(i)], FieldAt());
    }
  }
  void HandleKey(const Key& key, Editor& editor) override {
    int count = static_cast<int>(problems_.size());
    if (cursor_.HandleKey(key, count, kRows)) return;
    if (key.IsControl(Enter) && count > 0) {
      std::unique_ptr<View> target = ScreenOfPlace(problems_[static_cast<size_t>(cursor_.selected)].place);
      if (!target) {
        editor.Refuse("This problem names no field of the editor.");
        return;
      }
      editor.Push(std::move(target));
    } else if (key.IsControl(Esc)) {
      editor.Pop();
    } else {
      editor.Beep();
    }
  }

 private:
  void Run(Editor& editor) {
    ran_ = true;
    BoardFiles files = editor.board().AsFiles();
    BoardView board = ViewBoard(files);
    ScreenFinder screens(board.ini, editor.host().ctx.files, editor.host().ctx.list_archive);
    CheckScope scope{board, editor.host().ctx.files, screens, editor.host().ctx.now.year};
    problems_ = CheckBoard(scope);
  }

  bool ran_ = false;
  Problems problems_;
  ListCursor cursor_;
};

}  // namespace

std::unique_ptr<View> CheckScreen() { return std::make_unique<CheckView>(); }

}  // namespace dorvex::ctl::editor
