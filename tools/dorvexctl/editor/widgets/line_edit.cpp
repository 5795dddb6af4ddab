/*
 * Keeps one line of text with a cursor and a whole-text selection, capped at a maximum length and
 * optionally at digits. HandleKey first lets a selection be replaced or cleared, then edits or
 * moves the cursor, and gives kNotMine for any other key so that the caller can use it.
 */
#include "editor/widgets/line_edit.h"

#include <algorithm>

#include "editor/widgets/look.h"

namespace dorvex::ctl::editor {

LineEdit::LineEdit(std::string text, size_t max, bool digits_only)
    : text_(std::move(text)), max_(max), cursor_(0), digits_only_(digits_only) {
  // A longer start text is cut to max, so the text never exceeds max, and the cursor starts after
  // the last character.
  if (text_.size() > max_) text_.resize(max_);
  cursor_ = text_.size();
}

LineEdit::Result LineEdit::HandleKey(const Key& key) {
  if (key.IsRefused()) return Result::kRefused;
  // In a digits-only field a non-digit is refused and the selection stays. Otherwise the text is
  // emptied and the cursor set to 0, so the insert below accepts a leading '-'.
  if (selected_ && (key.IsTyped() || key.Is(DelKey))) {
    char ch = static_cast<char>(key.Char());
    bool digit = (ch >= '0' && ch <= '9') || ch == '-';
    if (key.IsTyped() && digits_only_ && !digit) return Result::kRefused;
    selected_ = false;
    text_.clear();
    cursor_ = 0;
    if (key.Is(DelKey)) return Result::kTaken;
  }
  if (key.IsTyped() || key.IsControl(BackSpace) || key.Is(LeftKey) || key.Is(RightKey) || key.Is(HomeKey) ||
      key.Is(EndKey)) {
    selected_ = false;
  }
  if (key.IsTyped()) {
    char ch = static_cast<char>(key.Char());
    bool digit = (ch >= '0' && ch <= '9') || (ch == '-' && cursor_ == 0);
    // Example: max 3, text "12", cursor 2. Typing '5' gives "125" with the cursor at 3, and a
    // following '6' is refused.
    if (text_.size() >= max_ || (digits_only_ && !digit)) return Result::kRefused;
    text_.insert(cursor_++, 1, ch);
    return Result::kTaken;
  }
  if (key.IsControl(BackSpace)) {
    if (cursor_ == 0) return Result::kRefused;
    text_.erase(--cursor_, 1);
    return Result::kTaken;
  }
  if (key.Is(DelKey)) {
    if (cursor_ >= text_.size()) return Result::kRefused;
    text_.erase(cursor_, 1);
    return Result::kTaken;
  }
  if (key.Is(LeftKey)) {
    if (cursor_ > 0) --cursor_;
    return Result::kTaken;
  }
  if (key.Is(RightKey)) {
    if (cursor_ < text_.size()) ++cursor_;
    return Result::kTaken;
  }
  if (key.Is(HomeKey)) {
    cursor_ = 0;
    return Result::kTaken;
  }
  if (key.Is(EndKey)) {
    cursor_ = text_.size();
    return Result::kTaken;
  }
  return Result::kNotMine;
}

int LineEdit::Draw(int column, int row, int width, uint8_t attr) const {
  size_t first = 0;
  // Example: width 10, cursor 12. Here first is 3, so characters 3 to 12 show and the cursor lands
  // on the last cell, column + 9.
  if (width > 0 && cursor_ >= static_cast<size_t>(width)) first = cursor_ - static_cast<size_t>(width) + 1;
  if (selected_ && !text_.empty()) {
    // The whole width is blanked first, so only the text's own cells take the selection attribute.
    Put(column, row, width, "", attr);
    Put(column, row, std::min<int>(width, static_cast<int>(text_.size() - first)), std::string_view(text_).substr(first),
        SelectedAt());
  } else {
    Put(column, row, width, std::string_view(text_).substr(first), attr);
  }
  return column + static_cast<int>(cursor_ - first);
}

}  // namespace dorvex::ctl::editor
