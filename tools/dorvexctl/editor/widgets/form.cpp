/*
 * Runs a column of labelled fields of text, number or choice kind, with one focused field at a
 * time edited through a LineEdit. Load rebuilds that edit from the focused field's stored value
 * and clears typed_, and every change of focus goes through it. HandleKey sends navigation keys to
 * Move, which first lets Leave check a number field being left. Text fields store each accepted
 * key at once, numbers only when left, and choices step through their values directly. Results go
 * back as a FormOutcome: changed, refused with a message, or not mine, leaving the key to the
 * caller.
 */
#include "editor/widgets/form.h"

#include <algorithm>
#include <charconv>

#include "editor/widgets/look.h"

namespace dorvex::ctl::editor {

namespace {

size_t DigitsOf(int value) { return std::to_string(value).size(); }

}  // namespace

void Form::SetFields(std::vector<FormField> fields) {
  fields_ = std::move(fields);
  // Keeps the old focus index where it still fits, else moves to the last field; with no fields it
  // is 0.
  focus_ = std::clamp(focus_, 0, std::max(0, static_cast<int>(fields_.size()) - 1));
  Load();
}

void Form::Focus(int index) {
  focus_ = std::clamp(index, 0, std::max(0, static_cast<int>(fields_.size()) - 1));
  Load();
}

// The first field with the key wins; with none, it returns false and the focus stays.
bool Form::FocusKey(const std::string& key) {
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].key == key) {
      Focus(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

void Form::Load() {
  typed_ = false;
  if (fields_.empty()) return;
  const FormField& f = fields_[static_cast<size_t>(focus_)];
  if (f.type == FormField::Type::kText) {
    edit_ = LineEdit(f.get_text(), f.max_length);
    edit_.Select();
  } else if (f.type == FormField::Type::kNumber) {
    // A stored value beyond the field's range is shown whole, not cut.
    std::string value = std::to_string(f.get_number());
    // The edit's length fits the longest of min, max and the stored value. Example: min 1, max 255
    // and a stored 1000 give 4.
    edit_ = LineEdit(value, std::max({DigitsOf(f.min), DigitsOf(f.max), value.size()}), true);
    edit_.Select();
  }
}

FormOutcome Form::Leave() {
  FormOutcome out;
  if (fields_.empty()) return out;
  const FormField& f = fields_[static_cast<size_t>(focus_)];
  // Only number fields are checked on leaving, because texts and choices are already stored.
  if (f.type != FormField::Type::kNumber) return out;
  // Nothing typed: the stored value stands, also one a save changed meanwhile.
  if (!typed_) {
    Load();
    return out;
  }
  int value = 0;
  const std::string& text = edit_.text();
  if (text == std::to_string(f.get_number())) return out;  // as stored, even beyond the range
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refused for empty text, a parse error, characters after the number, or a value outside
  // min..max. Example: "12a" parses 12 but stops before the 'a', so it is refused.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < f.min || value > f.max) {
    out.result = FormOutcome::Result::kRefused;
    out.message = f.label + " takes a number from " + std::to_string(f.min) + " to " + std::to_string(f.max) +
                  "; it keeps " + std::to_string(f.get_number()) + ".";
    // The edit is reset to the stored value, so the field shows what it keeps.
    Load();
    return out;
  }
  if (value != f.get_number()) {
    f.set_number(value);
    out.changed = true;
  }
  return out;
}

FormOutcome Form::Move(int step) {
  FormOutcome out = Leave();
  if (out.result == FormOutcome::Result::kRefused) return out;  // it stays, showing the stored value
  int next = focus_ + step;
  // Moving past either end returns kNotMine with the focus unchanged, leaving the key to the
  // caller.
  if (next < 0 || next >= static_cast<int>(fields_.size())) {
    out.result = FormOutcome::Result::kNotMine;
    return out;
  }
  focus_ = next;
  Load();
  return out;
}

FormOutcome Form::HandleKey(const Key& key) {
  FormOutcome out;
  if (fields_.empty()) {
    out.result = FormOutcome::Result::kNotMine;
    return out;
  }
  if (key.Is(UpKey) || key.Is(ShftTab)) return Move(-1);
  if (key.Is(DownKey) || key.IsControl(Tab) || key.IsControl(Enter)) return Move(1);
  // PgUp moves to the first field and PgDn to the last as steps from the current one, so Leave
  // still checks the field being left.
  if (key.Is(PgUp)) return Move(-focus_);
  if (key.Is(PgDown)) return Move(static_cast<int>(fields_.size()) - 1 - focus_);

  FormField& f = fields_[static_cast<size_t>(focus_)];
  if (f.type == FormField::Type::kChoice) {
    int step = key.Is(RightKey) || key.IsControl(' ') ? 1 : key.Is(LeftKey) ? -1 : 0;
    if (step == 0) {
      // On a choice, any other typed or refused key is refused; other keys go back as not mine.
      out.result = key.IsTyped() || key.IsRefused() ? FormOutcome::Result::kRefused : FormOutcome::Result::kNotMine;
      return out;
    }
    if (f.values.empty()) {
      out.result = FormOutcome::Result::kRefused;
      return out;
    }
    auto at = std::find(f.values.begin(), f.values.end(), f.get_number());
    // A stored value not among the values starts at the first value on a right step and at the
    // last on a left step.
    int index = at == f.values.end() ? (step > 0 ? 0 : static_cast<int>(f.values.size()) - 1)
                                     : static_cast<int>(at - f.values.begin()) + step;
    int count = static_cast<int>(f.values.size());
    // Wraps both ways. Example: with 3 values, index -1 becomes (-1 % 3 + 3) % 3 = 2, and index 3
    // becomes 0.
    index = (index % count + count) % count;
    f.set_number(f.values[static_cast<size_t>(index)]);
    out.changed = true;
    return out;
  }

  LineEdit::Result result = edit_.HandleKey(key);
  if (result == LineEdit::Result::kRefused) {
    out.result = FormOutcome::Result::kRefused;
    // A refused typed key on a text field means the field is full; a key refused for another
    // reason is a character outside code page 437.
    if (f.type == FormField::Type::kText && key.IsTyped()) {
      out.message = f.label + " holds at most " + std::to_string(f.max_length) + " characters.";
    } else if (key.IsRefused()) {
      out.message = "Only characters of code page 437 can be stored.";
    }
    return out;
  }
  if (result == LineEdit::Result::kNotMine) {
    out.result = FormOutcome::Result::kNotMine;
    return out;
  }
  // Tells Leave that the number edit holds typed text and not the stored value.
  typed_ = true;
  // Text fields are stored at every edit that changes them.
  if (f.type == FormField::Type::kText && edit_.text() != f.get_text()) {
    f.set_text(edit_.text());
    out.changed = true;
  }
  return out;
}

std::string Form::ValueText(const FormField& f) const {
  switch (f.type) {
    case FormField::Type::kText: return f.get_text();
    case FormField::Type::kNumber: return std::to_string(f.get_number());
    case FormField::Type::kChoice: return f.name_of(f.get_number());
  }
  return "";
}

void Form::Draw(int row, int label_width, bool active, int* cursor_column, int* cursor_row) const {
  *cursor_column = 0;
  int value_column = kLeftColumn + label_width;
  for (size_t i = 0; i < fields_.size(); ++i) {
    const FormField& f = fields_[i];
    int r = row + static_cast<int>(i);
    bool focused = active && static_cast<int>(i) == focus_;
    Put(kLeftColumn, r, label_width, f.label, NormalAt());
    // A text field is max_length + 1 wide, and a number is the wider of min's and max's digit
    // counts plus 1, leaving one cell past the longest value; choices are sized below.
    int width = f.type == FormField::Type::kText     ? static_cast<int>(f.max_length) + 1
                : f.type == FormField::Type::kNumber ? static_cast<int>(std::max(DigitsOf(f.min), DigitsOf(f.max))) + 1
                                                     : 0;
    if (f.type == FormField::Type::kChoice) {
      std::string shown = f.name_of(f.get_number());
      for (int v : f.values) width = std::max(width, static_cast<int>(f.name_of(v).size()));
      width = std::max(width, static_cast<int>(shown.size()));
      // The widest name plus two mark cells, capped at the space right of the labels.
      width = std::min(width + 2, InsideWidth() - label_width);
      // The focused choice is framed by two mark characters; an unfocused one gets a leading space
      // in their place.
      Put(value_column, r, width, (focused ? "\x11" + shown + "\x10" : " " + shown), focused ? EditAt() : FieldAt());
      continue;
    }
    // Texts and numbers line up with the choices, which leave a cell for their mark.
    width = std::min(width, InsideWidth() - label_width - 1);
    Put(value_column, r, 1, "", FieldAt());
    if (focused) {
      *cursor_column = edit_.Draw(value_column + 1, r, width, EditAt());
      *cursor_row = r;
    } else {
      Put(value_column + 1, r, width, ValueText(f), FieldAt());
    }
  }
}

}  // namespace dorvex::ctl::editor
