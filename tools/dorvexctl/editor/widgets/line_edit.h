#pragma once

#include <cstddef>
#include <string>

#include "editor/widgets/keys.h"

namespace dorvex::ctl::editor {

/// A text being edited in a field that holds at most `max` code page 437 characters: typing
/// inserts at the cursor, Backspace and Del remove, Left, Right, Home and End move. A field
/// just entered has its whole text selected: the first character typed replaces it, Del
/// clears it, and the arrows, Home, End and Backspace leave the selection to edit in place.
class LineEdit {
 public:
  enum class Result { kTaken, kRefused, kNotMine };

  LineEdit() = default;
  LineEdit(std::string text, size_t max, bool digits_only = false);

  /// Takes a key that edits; kRefused (the caller beeps) for a character that does not fit:
  /// beyond the field's length, outside code page 437, or not a digit in a number.
  Result HandleKey(const Key& key);

  /// Selects the whole text.
  void Select() { selected_ = true; }
  bool selected() const { return selected_; }
  const std::string& text() const { return text_; }
  size_t cursor() const { return cursor_; }
  /// Draws the text in `width` cells, scrolled so that the cursor shows; the cursor's
  /// column is returned.
  int Draw(int column, int row, int width, uint8_t attr) const;

 private:
  std::string text_;
  size_t max_ = 0;
  size_t cursor_ = 0;
  bool digits_only_ = false;
  bool selected_ = false;
};

}  // namespace dorvex::ctl::editor
