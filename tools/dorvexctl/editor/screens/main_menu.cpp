/*
 * Builds the editor's main menu from a fixed table of seven entries. Each entry pairs a label and
 * a one-line description with a function that either pushes a screen onto the editor or asks to
 * save or quit. The view draws the table with a ListCursor marking the chosen row. Below it comes
 * a summary of the three data files as they were read: their sizes and, for the holiday file, a
 * count of whole records. Keys go to the cursor first; Enter runs the chosen entry's function, Esc
 * only shows a reminder, and any other key beeps.
 */
#include "editor/editor.h"
#include "editor/widgets/list_cursor.h"
#include "editor/widgets/look.h"
#include "editor/screens/screens.h"

namespace dorvex::ctl::editor {

namespace {

struct MenuItem {
  const char* name;
  const char* about;
  // Called with the editor on Enter; the captureless lambdas in kItems convert to this plain
  // function pointer.
  void (*open)(Editor&);
};

const MenuItem kItems[] = {
    {"Settings", "DORVEX.INI: screens, archive, extensions, board codes", [](Editor& e) { e.Push(SettingsScreen()); }},
    {"Swap list", "DORVEX.SWP: the 20 target screens and their names", [](Editor& e) { e.Push(SwapListScreen()); }},
    {"Holidays", "DORVEX.DAT: the holiday records in file order", [](Editor& e) { e.Push(HolidayListScreen()); }},
    {"Check", "the problems a run would meet or hide", [](Editor& e) { e.Push(CheckScreen()); }},
    {"Preview", "what a run on a date would install", [](Editor& e) { e.Push(PreviewScreen()); }},
    {"Save", "write the changed files (F2)", [](Editor& e) { e.AskSave(); }},
    {"Quit", "leave the editor (F10)", [](Editor& e) { e.AskQuit(); }},
};
// Derived from the array, so an entry added to kItems grows the drawing and the cursor's range
// with no other change.
constexpr int kCount = static_cast<int>(sizeof kItems / sizeof kItems[0]);

// Example: a present 100-byte file with record_size 40 and whole_records true gives "name: 100
// bytes, 2 records"; the division drops a partial record.
std::string FileLine(const DataFile& file, size_t record_size, bool whole_records) {
  if (!file.present) return file.name + ": missing (made when saved with changes)";
  std::string line = file.name + ": " + std::to_string(file.bytes.size()) + " bytes";
  if (whole_records) line += ", " + std::to_string(file.bytes.size() / record_size) + " records";
  return line;
}

class MainMenuView : public View {
 public:
  std::string Heading() const override { return "Main menu"; }
  std::string KeyLine() const override { return "\x18\x19 Choose  Enter Open  F1 Help  F2 Save  F10 Quit"; }
  std::string Help() const override {
    return "Choose a part of the board's data files with the arrows and press Enter.\n"
           "Nothing is written to the disk until you save (F2, or Save here).\n"
           "Save writes only the files that changed, each through a new file that\n"
           "takes the old one's place, so a file is never half-written.\n"
           "F10 (or Quit) leaves the editor and asks first when changes are not saved.\n"
           "Ctrl+C leaves too, asking first in the same way.\n"
           "Ctrl+Z undoes the last change, and the one before, back to the files as read.";
  }
  void Draw(Editor& editor) override {
    for (int i = 0; i < kCount; ++i) {
      bool chosen = i == cursor_.selected;
      // Each item takes two rows, so item i sits at TopRow()+2+2i.
      Put(8, TopRow() + 2 + 2 * i, 14, std::string("  ") + kItems[i].name, chosen ? SelectedAt() : FieldAt());
      Put(24, TopRow() + 2 + 2 * i, InsideWidth() - 21, kItems[i].about, NormalAt());
    }
    const BoardFiles& read = editor.board().read;
    Put(8, BottomRow() - 1, InsideWidth() - 5,
        FileLine(read.ini, kINISize, false) + "   " + FileLine(read.swap, kSwapSize, false), DimAt());
    Put(8, BottomRow(), InsideWidth() - 5, FileLine(read.dat, kHolidaySize, true), DimAt());
  }
  void HandleKey(const Key& key, Editor& editor) override {
    // The page size given is kCount, the whole list; when the cursor takes the key, nothing else
    // runs.
    if (cursor_.HandleKey(key, kCount, kCount)) return;
    if (key.IsControl(Enter)) {
      kItems[cursor_.selected].open(editor);
      return;
    }
    if (key.IsControl(Esc)) {
      editor.Say("This is the main menu: F10 quits.");
      return;
    }
    editor.Beep();
  }

 private:
  ListCursor cursor_;
};

}  // namespace

std::unique_ptr<View> MainMenu() { return std::make_unique<MainMenuView>(); }

}  // namespace dorvex::ctl::editor
