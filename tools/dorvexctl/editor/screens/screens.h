#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/widgets/view.h"

namespace dorvex::ctl::editor {

class Editor;
class Form;

// The editor's screens, one file each.

/// Settings, Swap list, Holidays, Check, Preview, Save, Quit.
std::unique_ptr<View> MainMenu();
/// Every field of DORVEX.INI; `focus_key` names the field to start on (empty: the first).
std::unique_ptr<View> SettingsScreen(const std::string& focus_key = "");
/// The 20 entries of DORVEX.SWP as a table.
std::unique_ptr<View> SwapListScreen(int select = 1);
/// One entry (1-based): its fields and its names. `focus_key` names a field, or
/// "SwapList N" a name.
std::unique_ptr<View> EntryScreen(int entry, const std::string& focus_key = "");
/// The holiday records in file order.
std::unique_ptr<View> HolidayListScreen(size_t select = 0);
/// One holiday record (0-based), with the fields of its kind.
std::unique_ptr<View> HolidayScreen(size_t record, const std::string& focus_key = "");
/// The problems a check finds in the records as they are now.
std::unique_ptr<View> CheckScreen();
/// What a run on a date would install with the records as they are now.
std::unique_ptr<View> PreviewScreen();

/// One answer of a question: its key letter, its words, what it does.
struct Answer {
  char letter;
  std::string words;
  std::function<void(class Editor&)> act;
};
/// A question in a box over the screen; Esc closes it and does nothing else.
std::unique_ptr<View> Question(std::string heading, std::vector<std::string> lines, std::vector<Answer> answers);
/// A help box; any key closes it.
std::unique_ptr<View> HelpBox(std::string heading, std::string text);

/// Gives a key to a screen's form and tells the editor what came of it (a change, a message,
/// a refusal); false when the form does not take the key and the screen handles it.
bool FormTakesKey(Form& form, const Key& key, Editor& editor);
/// A key on a screen that is one form: the form's own keys, Esc back, and Tab, Enter and the
/// arrows wrapping round from the last field to the first and back.
void FormScreenKey(Form& form, const Key& key, Editor& editor);

}  // namespace dorvex::ctl::editor
