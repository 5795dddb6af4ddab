// A program's arguments on Windows come from the UTF-16 command line: names outside the
// system's code page arrive whole, as UTF-8.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "fakes/scratch_dir.h"
#include "platform/child_runner_windows.h"
#include "platform/win32_text.h"

namespace dorvex {
namespace {

TEST(WindowsProgramArguments, NamesOutsideTheCodePageArriveWholeAsUtf8) {
  testing::ScratchDir dir;
  const std::string out = dir / "args.txt";
  // Latin-1 letters, Greek, CJK and a letter beyond the 16-bit plane, with blanks and quotes.
  const std::vector<std::string> args = {"Tafel Ü\\ä ö", "Ελληνικά", "掲示板.SCR", "\xF0\x9F\x8E\x84 tree",
                                         "quote \" inside", "C:\\BBS\\\xC3\x89" "cran\\", ""};
  std::vector<std::wstring> wide = {L"args", WideFromUtf8(out)};
  for (const std::string& arg : args) wide.push_back(WideFromUtf8(arg));
  std::wstring line = WindowsCommandLine(WideFromUtf8(DORVEX_CHILD_PROGRAM), wide);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child));
  CloseHandle(child.hThread);
  ASSERT_EQ(WaitForSingleObject(child.hProcess, 60000), static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD code = 1;
  GetExitCodeProcess(child.hProcess, &code);
  CloseHandle(child.hProcess);
  ASSERT_EQ(code, 0u);
  std::string expected;
  for (const std::string& arg : args) expected += arg + "\n";
  EXPECT_EQ(testing::ReadText(out), expected);
}

}  // namespace
}  // namespace dorvex
