// The Windows keyboard when standard input is a pipe (a scheduled task, or keys piped in):
// its bytes decoded into key words as on Linux.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "console/key_codes.h"
#include "platform/terminal/keyboard_windows.h"

namespace dorvex {
namespace {

/// Standard input replaced by a pipe for the lifetime of the object.
class PipedStdin {
 public:
  PipedStdin() {
    saved_ = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE reader = INVALID_HANDLE_VALUE;
    EXPECT_TRUE(CreatePipe(&reader, &writer_, nullptr, 0));
    reader_ = reader;
    SetStdHandle(STD_INPUT_HANDLE, reader_);
  }
  ~PipedStdin() {
    Close();
    SetStdHandle(STD_INPUT_HANDLE, saved_);
    CloseHandle(reader_);
  }
  void Send(const std::string& bytes) {
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(writer_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    EXPECT_EQ(written, bytes.size());
  }
  void Close() {
    if (writer_ != INVALID_HANDLE_VALUE) CloseHandle(writer_);
    writer_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE saved_ = INVALID_HANDLE_VALUE;
  HANDLE reader_ = INVALID_HANDLE_VALUE;
  HANDLE writer_ = INVALID_HANDLE_VALUE;
};

TEST(ConsoleKeyboard, ReadsKeysFromAPipeOnStandardInput) {
  PipedStdin input;
  ConsoleKeyboard keyboard;
  EXPECT_FALSE(keyboard.KeyWaiting());
  input.Send("\x1b[Aq");
  EXPECT_TRUE(keyboard.KeyWaiting());
  EXPECT_TRUE(keyboard.KeyWaiting());
  EXPECT_EQ(keyboard.ReadKey(), wUpKey);
  EXPECT_EQ(keyboard.ReadKey(), 0x1071);  // 'q' with its scan code
  // A lone Esc: the rest of a sequence never comes.
  input.Send("\x1b");
  EXPECT_EQ(keyboard.ReadKey(), wEsc);
  // At the end of the input no key will come: Esc stands for it.
  input.Close();
  EXPECT_FALSE(keyboard.KeyWaiting());
  EXPECT_EQ(keyboard.ReadKey(), wEsc);
}

}  // namespace
}  // namespace dorvex
