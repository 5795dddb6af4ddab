#pragma once

#include <string>

#include "editor/widgets/keys.h"

namespace dorvex::ctl::editor {

class Editor;

/// One screen of the editor (a menu, a list, a form) or a box over it (a question, help).
class View {
 public:
  virtual ~View() = default;
  /// The heading on the work box's top edge.
  virtual std::string Heading() const = 0;
  /// The bottom line naming the keys.
  virtual std::string KeyLine() const = 0;
  /// The help box's text for F1, lines separated by '\n'.
  virtual std::string Help() const = 0;
  /// Draws the inside of the work box (or the box over it).
  virtual void Draw(Editor& editor) = 0;
  virtual void HandleKey(const Key& key, Editor& editor) = 0;
  /// A box drawn over the view below it; it takes every key, also F1, F2 and F10.
  virtual bool IsOverlay() const { return false; }
  /// Called when the view is on top again after a view above it went.
  virtual void Resume(Editor&) {}
  /// Takes what is being typed into a field, before a save or a quit.
  virtual void Commit(Editor&) {}
  /// The records were put back by an undo: the view takes them again, or says false when
  /// the record it shows is gone.
  virtual bool Reload(Editor&) { return true; }
};

}  // namespace dorvex::ctl::editor
