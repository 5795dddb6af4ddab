// The whole run in a real terminal (tmux on Linux): the title box in colour and the cursor
// given back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "console/title_banner.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

using testing::ReadText;
using testing::RunOptions;
using testing::RunProgram;
using testing::ScratchDir;
using testing::WriteBytes;
using testing::WriteText;

/// One character cell of a captured pane: its UTF-8 text and its ANSI colours (-1: default).
struct PaneCell {
  std::string ch;
  int fg = -1;
  int bg = -1;
};
using PaneRow = std::vector<PaneCell>;

void ApplySgr(const std::string& params, int* fg, int* bg) {
  std::vector<int> values;
  size_t start = 0;
  for (;;) {
    size_t end = params.find(';', start);
    std::string part = params.substr(start, end == std::string::npos ? std::string::npos : end - start);
    values.push_back(part.empty() ? 0 : std::stoi(part));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (size_t i = 0; i < values.size(); ++i) {
    int v = values[i];
    if (v == 0) *fg = *bg = -1;
    else if (v >= 30 && v <= 37) *fg = v - 30;
    else if (v >= 90 && v <= 97) *fg = v - 90 + 8;
    else if (v == 39) *fg = -1;
    else if (v >= 40 && v <= 47) *bg = v - 40;
    else if (v >= 100 && v <= 107) *bg = v - 100 + 8;
    else if (v == 49) *bg = -1;
    else if (v == 38 || v == 48) i += (i + 1 < values.size() && values[i + 1] == 5) ? 2 : 4;
  }
}

/// The rows of `tmux capture-pane -e -p` output, with the colours of every cell. The
/// attributes run on from one row to the next, as tmux writes them.
std::vector<PaneRow> ParsePane(const std::string& captured) {
  std::vector<PaneRow> rows(1);
  int fg = -1, bg = -1;
  for (size_t i = 0; i < captured.size();) {
    unsigned char b = static_cast<unsigned char>(captured[i]);
    if (b == 0x1b && i + 1 < captured.size() && captured[i + 1] == '[') {
      size_t end = i + 2;
      while (end < captured.size() && !(captured[end] >= 0x40 && captured[end] <= 0x7E)) ++end;
      if (end < captured.size() && captured[end] == 'm') ApplySgr(captured.substr(i + 2, end - i - 2), &fg, &bg);
      i = end + 1;
    } else if (b == 0x1b) {
      i += 2;
    } else if (b == '\n') {
      rows.emplace_back();
      ++i;
    } else {
      size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
      rows.back().push_back({captured.substr(i, length), fg, bg});
      i += length;
    }
  }
  return rows;
}

std::string TextOf(const PaneRow& row, size_t first = 0, size_t count = std::string::npos) {
  std::string text;
  for (size_t i = first; i < row.size() && i - first < count; ++i) text += row[i].ch;
  return text;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

/// A tmux server of its own, killed with everything in it when the object goes.
class TmuxServer {
 public:
  TmuxServer() : socket_("dorvex-test-" + std::to_string(getpid())) {}
  ~TmuxServer() { Tmux({"kill-server"}); }
  testing::RunResult Tmux(std::vector<std::string> args) {
    args.insert(args.begin(), {"-L", socket_, "-f", "/dev/null"});
    return RunProgram("tmux", args, RunOptions{});
  }

 private:
  std::string socket_;
};

bool TmuxInstalled() { return RunProgram("tmux", {"-V"}, RunOptions{}).exit_code == 0; }

// The whole run in a real terminal: banner, colours, the first line on row 6, and the
// cursor back after the run, here after a fatal error.
TEST(TerminalEndToEnd, BannerInTmuxAndCursorBackAfterAFatalError) {
  if (!TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  WriteBytes(dir / "DORVEX.SWP", std::vector<uint8_t>(20280, 0));
  ASSERT_EQ(chmod((dir / "DORVEX.SWP").c_str(), 0444), 0);

  std::string command = "cd '" + dir.path() +
                        "' && env -u NO_COLOR ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 '" DORVEX_BINARY
                        "'; echo $? > exit_code; sleep 60";
  TmuxServer tmux;
  ASSERT_EQ(tmux.Tmux({"new-session", "-d", "-s", "run", "-x", "80", "-y", "25", ";", "set-option", "-g", "status",
                       "off", ";", "respawn-pane", "-k", "-t", "run", command})
                .exit_code,
            0);
  for (int i = 0; i < 300 && !testing::Exists(dir / "exit_code"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(testing::Exists(dir / "exit_code"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(ReadText(dir / "exit_code"), "5\n");

  testing::RunResult pane = tmux.Tmux({"capture-pane", "-e", "-p", "-t", "run"});
  ASSERT_EQ(pane.exit_code, 0);
  std::vector<PaneRow> rows = ParsePane(pane.out);
  ASSERT_GE(rows.size(), 6u);

  EXPECT_EQ(TextOf(rows[0]), "┌" + Repeat("─", 78) + "┐");
  EXPECT_EQ(TextOf(rows[2]), "└" + Repeat("─", 78) + "┘");
  std::string title = MainTitleLine();
  EXPECT_EQ(TextOf(rows[1]), "│ " + title + std::string(77 - title.size(), ' ') + "│");
  ASSERT_EQ(rows[1].size(), 80u);
  // Light blue on cyan for the box, white on cyan for the title text.
  constexpr int kLightBlue = 12, kCyan = 6, kWhite = 15;
  for (size_t c = 0; c < 80; ++c) {
    bool text = c >= 2 && c < 2 + title.size();
    EXPECT_EQ(rows[1][c].fg, text ? kWhite : kLightBlue) << c;
    EXPECT_EQ(rows[1][c].bg, kCyan) << c;
    EXPECT_EQ(rows[0][c].fg, kLightBlue) << c;
    EXPECT_EQ(rows[0][c].bg, kCyan) << c;
  }
  EXPECT_EQ(TextOf(rows[3]), "");
  EXPECT_EQ(TextOf(rows[4]), "");
  EXPECT_EQ(TextOf(rows[5]), "Runtime error 005 at LoadSwapData.");
  EXPECT_EQ(rows[5][0].fg, -1);

  EXPECT_EQ(tmux.Tmux({"display-message", "-p", "-t", "run", "#{cursor_flag}"}).out, "1\n");
}

}  // namespace
}  // namespace dorvex
