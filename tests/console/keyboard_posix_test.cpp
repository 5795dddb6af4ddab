// The Linux keyboard: keys from standard input, a terminal's or a pipe's bytes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "console/key_codes.h"
#include "platform/terminal/keyboard_posix.h"

namespace dorvex {
namespace {

/// Standard input replaced by a pipe for the lifetime of the object.
class PipedStdin {
 public:
  PipedStdin() {
    saved_ = dup(STDIN_FILENO);
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
    writer_ = fds[1];
  }
  ~PipedStdin() {
    if (writer_ >= 0) close(writer_);
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  void Send(const std::string& bytes) { EXPECT_EQ(write(writer_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void Close() {
    close(writer_);
    writer_ = -1;
  }

 private:
  int saved_ = -1;
  int writer_ = -1;
};

TEST(PosixKeyboard, ReadsKeysFromStandardInput) {
  PipedStdin input;
  PosixKeyboard keyboard;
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
