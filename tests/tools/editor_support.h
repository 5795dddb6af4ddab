#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/data_files.h"
#include "console/keyboard.h"
#include "console/video.h"
#include "console/video_startup.h"
#include "ctl_test_support.h"
#include "editor/editor.h"
#include "editor/widgets/canvas.h"
#include "fakes/fake_services.h"
#include "fakes/scratch_dir.h"
#include "platform/terminal/cp437.h"

namespace dorvex::ctl::editor {

/// An editor on a board in a scratch directory, drawn into the screen image only; keys are
/// given as the key words GetKey returns.
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() : cd_(dir_.path()) {
    AttachDisplay(nullptr);
    DetectAdapter(false);
    SelectVideoOutput();
    EditorCanvas().Resize(80, 25);
  }

  /// Writes the board and opens the editor on it.
  void Open(const testing::BoardFixture& board) {
    board.Write(dir_, {});
    Start();
  }
  void Start() {
    BoardFiles files;
    std::string failed;
    ASSERT_EQ(ReadBoardFiles(files_, files, failed), 0);
    EditorHost host{context_, [this] { ++beeps_; }};
    editor_ = std::make_unique<Editor>(host, files);
    editor_->Draw();
  }

  /// Presses keys, each a key word as GetKey gives it, and draws after each.
  void Press(std::initializer_list<uint16_t> words) {
    for (uint16_t word : words) {
      bool extended = false;
      uint16_t key = KeyWordOf(word, &extended);
      editor_->HandleKey(Key{key, extended});
      editor_->Draw();
    }
  }
  /// Types the characters of a text.
  void Type(const std::string& text) {
    for (char c : text) Press({static_cast<uint16_t>(static_cast<uint8_t>(c))});
  }

  /// Gives the editor a terminal of this size and draws it again.
  void Resize(int columns, int rows) {
    EditorCanvas().Resize(columns, rows);
    if (editor_) editor_->Draw();
  }

  /// The characters of a screen row (1-based), blanks at the end removed.
  static std::string Row(int row) {
    std::string text;
    for (int column = 1; column <= EditorCanvas().columns(); ++column) text += EditorCanvas().Ch(row, column);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  /// The attribute of a cell.
  static uint8_t At(int row, int column) { return EditorCanvas().At(row, column); }
  /// True when some row of the screen holds `text`.
  static bool Shows(const std::string& text) {
    for (int row = 1; row <= EditorCanvas().rows(); ++row) {
      if (Row(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
  static std::string Dump() {
    std::string all;
    for (int row = 1; row <= EditorCanvas().rows(); ++row) all += dorvex::Cp437ToUtf8(Row(row)) + "\n";
    return all;
  }

  std::vector<uint8_t> Bytes(const std::string& name) { return testing::ReadBytes(dir_ / name); }

  testing::ScratchDir dir_;
  testing::ChangeDir cd_;
  testing::FaultyFileSystem files_;
  std::ostringstream out_, err_;
  CtlContext context_{files_, out_, err_, ClockReading{2026, 7, 1, 3},
                      [](const std::string&) { return std::optional<std::vector<std::string>>(); }};
  std::unique_ptr<Editor> editor_;
  int beeps_ = 0;
};

}  // namespace dorvex::ctl::editor
