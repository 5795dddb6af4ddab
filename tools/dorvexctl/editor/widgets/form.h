#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/widgets/keys.h"
#include "editor/widgets/line_edit.h"

namespace dorvex::ctl::editor {

/// One field of a form, bound to a field of a record.
struct FormField {
  enum class Type { kText, kNumber, kChoice };
  std::string label;
  std::string key;  // the record's name for the field, as problems name it
  Type type = Type::kText;
  size_t max_length = 0;                    // text: the most characters the record holds
  int min = 0, max = 0;                     // number: the values it takes
  std::vector<int> values;                  // choice: the values offered, in order
  std::function<std::string(int)> name_of;  // choice: a value's name
  std::function<std::string()> get_text;
  std::function<void(const std::string&)> set_text;
  std::function<int()> get_number;
  std::function<void(int)> set_number;
};

/// Text field bound to a string of a record.
template <class S>
FormField TextField(std::string label, std::string key, S& field) {
  FormField f;
  f.label = std::move(label);
  f.key = std::move(key);
  f.max_length = S::kMax;
  f.get_text = [&field] { return field.Text(); };
  f.set_text = [&field](const std::string& text) {
    if (text != field.Text()) field.Assign(text);
  };
  return f;
}

/// Number or choice field bound to an integer of a record.
template <class T>
FormField NumberField(std::string label, std::string key, T& field, int min, int max) {
  FormField f;
  f.label = std::move(label);
  f.key = std::move(key);
  f.type = FormField::Type::kNumber;
  f.min = min, f.max = max;
  f.get_number = [&field] { return static_cast<int>(field); };
  f.set_number = [&field](int value) { field = static_cast<T>(value); };
  return f;
}
template <class T>
FormField ChoiceField(std::string label, std::string key, T& field, std::vector<int> values,
                      std::function<std::string(int)> name_of) {
  FormField f = NumberField(std::move(label), std::move(key), field, 0, 0);
  f.type = FormField::Type::kChoice;
  f.values = std::move(values);
  f.name_of = std::move(name_of);
  return f;
}

/// What a form made of a key.
struct FormOutcome {
  enum class Result { kTaken, kRefused, kNotMine } result = Result::kTaken;
  bool changed = false;
  std::string message;
};

/// Fields under each other, one of them focused: typing edits a text or number field in
/// place, Left and Right (or Space) step through a choice; Up, Down, Tab, Shift+Tab and
/// Enter go from field to field.
class Form {
 public:
  /// Puts the fields in; the focus stays on the same place where it can.
  void SetFields(std::vector<FormField> fields);
  size_t size() const { return fields_.size(); }
  int focus() const { return focus_; }
  void Focus(int index);
  /// Focuses the field with this record name (FormField::key); false when there is none.
  bool FocusKey(const std::string& key);

  /// Takes the focused field's value from the record again (after an undo).
  void Reload() { Load(); }

  /// Keys that move past the first or last field are left to the caller (kNotMine).
  FormOutcome HandleKey(const Key& key);
  /// Takes the value typed into a number field, or puts the stored one back when it is no
  /// number of the field's range (the message says so) or nothing was typed.
  FormOutcome Leave();

  /// Draws the fields from `row` on, labels in `label_width` cells. With `active`, the
  /// focused field is marked and the cursor's place returned (column 0 when none).
  void Draw(int row, int label_width, bool active, int* cursor_column, int* cursor_row) const;

 private:
  void Load();
  std::string ValueText(const FormField& f) const;
  FormOutcome Move(int step);

  std::vector<FormField> fields_;
  int focus_ = 0;
  LineEdit edit_;
  bool typed_ = false;  // the focused field was edited since it was loaded
};

}  // namespace dorvex::ctl::editor
