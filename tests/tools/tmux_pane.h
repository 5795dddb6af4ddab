#pragma once

#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"

namespace dorvex::testing {

/// A program running in a pane of a tmux server of its own (80 x 25 unless told), killed
/// with everything in it when the object goes. The command's exit code lands in a file.
class TmuxPane {
 public:
  static bool Installed() { return RunProgram("tmux", {"-V"}, RunOptions{}).exit_code == 0; }

  /// Runs `command` (a shell command) in `dir`; `exit_file` receives its exit code.
  TmuxPane(const std::string& dir, const std::string& command, int columns = 80, int rows = 25)
      : socket_("dorvex-edit-" + std::to_string(getpid()) + "-" + std::to_string(counter_++)),
        exit_file_(dir + "/.exit_code") {
    // The shell itself ignores Ctrl+C, so that it still writes the exit code of a program
    // that Ctrl+C ends.
    std::string shell = "trap '' INT; cd '" + dir + "' && " + command + "; echo $? > '" + exit_file_ + "'; sleep 120";
    Tmux({"new-session", "-d", "-s", "run", "-x", std::to_string(columns), "-y", std::to_string(rows), ";",
          "set-option", "-g", "status", "off", ";", "respawn-pane", "-k", "-t", "run", shell});
  }
  ~TmuxPane() { Tmux({"kill-server"}); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  RunResult Tmux(std::vector<std::string> args) {
    args.insert(args.begin(), {"-L", socket_, "-f", "/dev/null"});
    return RunProgram("tmux", args, RunOptions{});
  }

  /// Sends tmux key names ("Down", "Enter", "F2", "C-Up").
  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"send-keys", "-t", "run"};
    args.insert(args.end(), keys.begin(), keys.end());
    Tmux(args);
  }
  /// Sends text literally.
  void Text(const std::string& text) { Tmux({"send-keys", "-t", "run", "-l", text}); }

  /// What the pane shows, as UTF-8 lines.
  std::string Capture() { return Tmux({"capture-pane", "-p", "-J", "-t", "run"}).out; }

  /// Waits until the pane shows `text`; false after `seconds`.
  bool WaitFor(const std::string& text, double seconds = 20) {
    return Poll(seconds, [&] { return Capture().find(text) != std::string::npos; });
  }
  /// Waits until the pane has not changed for `still` seconds (the program has taken every
  /// key sent); false after `seconds`.
  bool WaitUntilStill(double still, double seconds = 60) {
    std::string last = Capture();
    auto since = std::chrono::steady_clock::now();
    return Poll(seconds, [&] {
      std::string now = Capture();
      if (now != last) {
        last = now;
        since = std::chrono::steady_clock::now();
      }
      return std::chrono::steady_clock::now() - since > std::chrono::milliseconds(static_cast<int>(still * 1000));
    });
  }
  /// Waits for the command to end; its exit code, or -1 after `seconds`.
  int WaitForExit(double seconds = 30) {
    if (!Poll(seconds, [&] { return Exists(exit_file_) && !ReadText(exit_file_).empty(); })) return -1;
    return std::stoi(ReadText(exit_file_));
  }
  /// True when the terminal's cursor is shown.
  bool CursorShown() { return Tmux({"display-message", "-p", "-t", "run", "#{cursor_flag}"}).out == "1\n"; }

 private:
  template <class Test>
  static bool Poll(double seconds, Test test) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!test()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  static inline int counter_ = 0;
  std::string socket_;
  std::string exit_file_;
};

}  // namespace dorvex::testing
