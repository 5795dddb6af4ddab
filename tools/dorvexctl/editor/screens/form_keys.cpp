/*
 * Shared key handling for form screens: FormTakesKey hands the key to the form, shows its message,
 * beeps on a refusal and returns false only for keys the form leaves alone. FormScreenKey then
 * handles Esc, and sends focus to the first or last field.
 */
#include "editor/editor.h"
#include "editor/screens/screens.h"
#include "editor/widgets/form.h"

namespace dorvex::ctl::editor {

bool FormTakesKey(Form& form, const Key& key, Editor& editor) {
  FormOutcome out = form.HandleKey(key);
  if (!out.message.empty()) editor.Say(out.message);
  if (out.result == FormOutcome::Result::kRefused) editor.Beep();
  return out.result != FormOutcome::Result::kNotMine;
}

void FormScreenKey(Form& form, const Key& key, Editor& editor) {
  if (FormTakesKey(form, key, editor)) return;
  if (key.IsControl(Esc)) {
    editor.Pop();
  } else if (key.IsControl(Tab) || key.IsControl(Enter) || key.Is(DownKey)) {
    form.Focus(0);
  } else if (key.Is(ShftTab) || key.Is(UpKey)) {
    form.Focus(static_cast<int>(form.size()) - 1);
  } else {
    editor.Beep();
  }
}

}  // namespace dorvex::ctl::editor
