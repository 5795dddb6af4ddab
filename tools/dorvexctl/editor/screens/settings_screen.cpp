/*
 * Edits the board's INI settings through a Form whose fields are made from editor.board().ini. The
 * form is built at the first Draw, and it focuses the field named by focus_key when one was given.
 * Keys go to FormScreenKey, and a Reload is handed to the form. Below the form, the view spells
 * out, quoted, the codes a run would put before and after an installed screen for the chosen
 * clear-screen and pause settings.
 */
#include "board/names.h"
#include "editor/editor.h"
#include "editor/widgets/form.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"
#include "rotation/board_codes.h"
#include "text/code_page.h"
#include "text/display_text.h"

namespace dorvex::ctl::editor {

namespace {

constexpr int kLabelWidth = 20;

// The choice values 0..count-1, one for each name in a name table; a count of 3 gives {0, 1, 2}.
std::vector<int> Values(size_t count) {
  std::vector<int> values;
  for (size_t v = 0; v < count; ++v) values.push_back(static_cast<int>(v));
  return values;
}

// Falls back to the UTF-8 text when it cannot be converted.
std::string Cp437(const std::string& utf8) { return Utf8ToCp437(utf8).value_or(utf8); }

// Joins the non-empty codes with " and ", each quoted. Two codes give "A and B", only the second
// gives just that one, and none gives "nothing".
std::string CodesAdded(const std::string& first, const std::string& second) {
  std::string codes;
  for (const std::string& code : {first, second}) {
    if (!code.empty()) codes += (codes.empty() ? "" : " and ") + Cp437(Quoted(code));
  }
  return codes.empty() ? "nothing" : codes;
}

class SettingsView : public View {
 public:
  explicit SettingsView(const std::string& focus_key) : focus_key_(focus_key) {}
  std::string Heading() const override { return "Settings (DORVEX.INI)"; }
  std::string KeyLine() const override {
    return "Tab/\x18\x19 Next field  \x1b\x1a Choose/move  Esc Back  F1 Help  F2 Save  F10 Quit";
  }
  std::string Help() const override {
    return "The settings a run reads:\n"
           "Screens directory  where the alternative screens (and the archive) lie;\n"
           "                   end it with a backslash, or leave it empty for here\n"
           "Archive            a zip archive in that directory holding the screens;\n"
           "                   empty: the screens lie there as plain files\n"
           "Extensions         of the ANSI, ASCII and RIP form of a screen\n"
           "Clear screen       the board software whose clear-screen code goes first\n"
           "Pause              the board software whose pause code goes last\n"
           "The sysop and board names and the target directory are kept, not used.";
  }
  void Draw(Editor& editor) override {
    INIStuff& ini = editor.board().ini;
    // An empty form means it has not been built yet; because it is built only once, the focus and
    // the edit in progress survive later drawings.
    if (form_.size() == 0) {
      std::vector<FormField> fields;
      fields.push_back(TextField("Sysop name", "SysopName", ini.SysopName));
      fields.push_back(TextField("Board name", "BBSName", ini.BBSName));
      fields.push_back(TextField("Screens directory", "SourcePath", ini.SourcePath));
      fields.push_back(TextField("Target directory", "TargetPath", ini.TargetPath));
      fields.push_back(TextField("Archive", "ArchiveFile", ini.ArchiveFile));
      fields.push_back(TextField("ANSI extension", "ANSIScreen", ini.ANSIScreen));
      fields.push_back(TextField("ASCII extension", "ASCIIScreen", ini.ASCIIScreen));
      fields.push_back(TextField("RIP extension", "GraphicScreen", ini.GraphicScreen));
      fields.push_back(ChoiceField("Clear screen", "ClrScrType", ini.ClrScrType, Values(ClrScrNames.size()),
                                   [](int v) { return Cp437(ClrScrName(static_cast<uint8_t>(v))); }));
      fields.push_back(ChoiceField("Pause", "PauseScrType", ini.PauseScrType, Values(PauseScrNames.size()),
                                   [](int v) { return Cp437(PauseScrName(static_cast<uint8_t>(v))); }));
      form_.SetFields(std::move(fields));
      // An unknown key leaves the focus on the first field, because FocusKey's false is ignored.
      if (!focus_key_.empty()) form_.FocusKey(focus_key_);
    }
    int column = 0, row = 0;
    form_.Draw(TopRow(), kLabelWidth, true, &column, &row);
    // The form reports column 0 when no text or number field is focused, for example on a choice,
    // and the cursor then stays hidden.
    if (column > 0) editor.CursorAt(column, row);
    // One empty row is left between the last field and the explanation.
    int below = TopRow() + static_cast<int>(form_.size()) + 1;
    // The clear-screen setting yields two codes, a clear-screen code and a colour code, and both
    // go in front.
    Put(kLeftColumn, below, InsideWidth(),
        "A run adds " + CodesAdded(ClearScreenCode(ini.ClrScrType), ColourCode(ini.ClrScrType)) +
            " in front of an installed screen,",
        NormalAt());
    Put(kLeftColumn, below + 1, InsideWidth(), "and " + CodesAdded(PauseCode(ini.PauseScrType), "") + " at its end.",
        NormalAt());
    if (ini.ArchiveFile.IsEmpty()) {
      Put(kLeftColumn, below + 3, InsideWidth(), "No archive: the screens lie in the screens directory.", NormalAt());
    }
  }
  void HandleKey(const Key& key, Editor& editor) override {
    FormScreenKey(form_, key, editor);
  }
  bool Reload(Editor&) override {
    form_.Reload();
    return true;
  }

 private:
  std::string focus_key_;
  Form form_;
};

}  // namespace

std::unique_ptr<View> SettingsScreen(const std::string& focus_key) { return std::make_unique<SettingsView>(focus_key); }

}  // namespace dorvex::ctl::editor
