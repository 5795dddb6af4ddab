/*
 * Starts the full-screen editor. It checks that the terminal can draw and is large enough, loads
 * the data files, and sets up video, the keyboard and the raw terminal session. It then loops:
 * draw into the canvas, flush it to the terminal, and pass each key to the Editor until it is done
 * or the input ends. Every refusal before the session begins returns kExitUsage with no file
 * changed.
 */
#include "editor/run_editor.h"

#include <algorithm>

#include "commands/commands.h"
#include "console/keyboard.h"
#include "console/palette.h"
#include "console/video.h"
#include "console/video_startup.h"
#include "editor/widgets/buffered_display.h"
#include "editor/widgets/canvas.h"
#include "editor/widgets/look.h"
#include "editor/editor.h"
#include "platform/terminal/terminal_posix.h"
#include "platform/terminal/terminal_session_posix.h"

namespace dorvex::ctl::editor {

int RunEditor(CtlContext& ctx) {
  TerminalTraits traits = ProbeTerminal();
  if (!TerminalSession::Available() || !traits.draws) {
    ctx.err << "dorvexctl edit: needs a terminal that can show a full screen (standard input and output on a "
               "terminal, TERM not dumb). To change the files from a script use dorvexctl export and import.\n";
    return kExitUsage;
  }
  TerminalSize size = TerminalSession::Size();
  if (size.columns < kLeastColumns || size.rows < kLeastRows) {
    ctx.err << "dorvexctl edit: the terminal has " << size.columns << " columns and " << size.rows
            << " rows; the editor needs at least 80 x 24. Make the window larger and start it again.\n";
    return kExitUsage;
  }
  BoardFiles files;
  // A failed load returns before the terminal is changed.
  if (!LoadBoard(ctx, files)) return kExitUsage;

  if (traits.colour) SetColourPalette();
  DetectAdapter(traits.colour);
  SelectVideoOutput();
  PosixTerminal terminal(traits);
  BufferedDisplay display(terminal);
  SessionKeyboard keys;
  StartKeyboard(keys);
  TerminalSession session;
  if (!session.Begin()) {
    ctx.err << "dorvexctl edit: cannot set the terminal's input mode; no file was changed.\n";
    return kExitUsage;
  }

  EditorHost host{ctx, [&session] { session.Bell(); }};
  // Signals are held only for the span of the write, so an ending signal cannot cut a file
  // replacement off partway.
  host.guarded = [&session](const std::function<int()>& write) {
    session.HoldSignals();
    int result = write();
    session.ReleaseSignals();
    return result;
  };
  // The editor is drawn at the terminal's size; a smaller window than it needs shows the
  // top left of the least size until it grows again.
  auto take_size = [&display] {
    TerminalSize now = TerminalSession::Size();
    // The canvas never shrinks below the least size. The display is clipped to the real window and
    // redrawn whole.
    EditorCanvas().Resize(std::max<int>(now.columns, kLeastColumns), std::max<int>(now.rows, kLeastRows));
    display.Clip(now.columns, now.rows);
    display.Invalidate();
  };
  take_size();
  Editor editor(host, files);
  bool input_ended = false;
  while (!editor.done()) {
    if (session.TakeResize()) take_size();
    editor.Draw();
    display.Flush(EditorCanvas());
    // Waits for a key and redraws on every resize while waiting. It stops waiting once the input
    // has ended.
    while (!KeyPressed() && !keys.AtEnd()) {
      session.WaitForInput();
      if (session.TakeResize()) {
        take_size();
        editor.Draw();
        display.Flush(EditorCanvas());
      }
    }
    // Keys still buffered are handled first; the end of input counts only when no key is left.
    if (keys.AtEnd() && !KeyPressed()) {
      input_ended = true;
      break;
    }
    uint16_t word = GetKey();
    editor.HandleKey(Key{word, Extended});
  }
  // The session ends on both ways out of the loop, before any message goes to the error stream.
  session.End();
  if (input_ended) {
    ctx.err << "dorvexctl edit: the terminal's input ended; " << (editor.unsaved() ? "the changes were not saved" : "nothing was changed")
            << ".\n";
    return kExitUsage;
  }
  return kExitFine;
}

}  // namespace dorvex::ctl::editor
