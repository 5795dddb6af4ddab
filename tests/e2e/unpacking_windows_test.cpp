// unzip through the real Windows binary: runs ended with TerminateProcess at a random moment
// (as a scheduler ends a task: none of the run's own clean-up runs), and two nodes sharing one
// screens folder named in their settings.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "platform/win32_text.h"
#include "settings/ini_record.h"

namespace dorvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchDir;

const std::string kExample = DORVEX_SOURCE_DIR "/example/board";
const char kChristmas[] = "2026-12-25 03:00:00";

bool UnzipBesideDorvex() { return testing::Exists((fs::path(DORVEX_BINARY).parent_path() / "unzip.exe").string()); }

std::map<std::string, std::vector<uint8_t>> Files(const std::string& dir) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadBytes(e.path().string());
  }
  return files;
}

/// A run of dorvex in `cwd` on Christmas night, in a job of its own so that ending the job ends
/// what the run started as well; its output goes nowhere.
class StartedRun {
 public:
  explicit StartedRun(const std::string& cwd) {
    job_ = CreateJobObjectW(nullptr, nullptr);
    SetEnvironmentVariableW(L"DORVEX_TEST_CLOCK", WideFromUtf8(kChristmas).c_str());
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE null = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                              OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = null;
    std::wstring program = WideFromUtf8(DORVEX_BINARY);
    std::wstring line = L"\"" + program + L"\"";
    PROCESS_INFORMATION process{};
    if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                       WideFromUtf8(cwd).c_str(), &startup, &process)) {
      if (job_ != nullptr) AssignProcessToJobObject(job_, process.hProcess);
      ResumeThread(process.hThread);
      CloseHandle(process.hThread);
      process_ = process.hProcess;
    } else {
      ADD_FAILURE() << "cannot start " << DORVEX_BINARY;
    }
    CloseHandle(null);
    SetEnvironmentVariableW(L"DORVEX_TEST_CLOCK", nullptr);
  }
  ~StartedRun() {
    if (process_ != nullptr) CloseHandle(process_);
    if (job_ != nullptr) CloseHandle(job_);
  }
  StartedRun(const StartedRun&) = delete;
  StartedRun& operator=(const StartedRun&) = delete;

  /// Ends the run and all it started, and waits until they are gone.
  void Terminate() {
    if (process_ == nullptr) return;
    if (job_ == nullptr || !TerminateJobObject(job_, 1)) TerminateProcess(process_, 1);
    WaitForSingleObject(process_, INFINITE);
    // What the run started goes with the job; give it a moment to be gone.
    for (int i = 0; i < 100 && Active() > 0; ++i) Sleep(50);
  }
  /// How many processes of the job are still alive.
  DWORD Active() {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
    if (job_ == nullptr ||
        !QueryInformationJobObject(job_, JobObjectBasicAccountingInformation, &info, sizeof info, nullptr)) {
      return 0;
    }
    return info.ActiveProcesses;
  }

 private:
  HANDLE job_ = nullptr;
  HANDLE process_ = nullptr;
};

// Ended at a random moment, a run leaves every board screen there and not empty, and the next
// run clears what it left (temporary files, its unpack folder) and gives the night its screens.
TEST(UnpackingOnWindows, ARunTerminatedHalfWayLeavesWholeScreensAndTheNextRunClearsUp) {
  if (!UnzipBesideDorvex()) GTEST_SKIP() << "no unzip.exe beside dorvex.exe (test-windows.sh puts it there)";
  std::mt19937 random(20261225);
  int trials = 0, failures = 0;
  for (int trial = 0; trial < 10; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    ScratchDir dir;
    fs::copy(kExample, dir.path(), fs::copy_options::recursive);
    std::map<std::string, std::vector<uint8_t>> before = Files(dir / "BOARD");
    {
      StartedRun run(dir.path());
      Sleep(100 + random() % 1500);
      run.Terminate();
      EXPECT_EQ(run.Active(), 0u) << "what the run started was ended with it";
    }
    ++trials;
    bool ok = true;
    std::map<std::string, std::vector<uint8_t>> after = Files(dir / "BOARD");
    for (const auto& [name, bytes] : before) {
      bool whole = after.count(name) != 0 && !after[name].empty();
      EXPECT_TRUE(whole) << name;
      ok = ok && whole;
    }
    testing::RunResult next = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = kChristmas});
    EXPECT_EQ(next.exit_code, 0) << next.out << next.err;
    ok = ok && next.exit_code == 0;
    bool christmas = testing::ReadText(dir / "BOARD/WELCOME.BBS").find("Happy Christmas!") != std::string::npos;
    EXPECT_TRUE(christmas);
    ok = ok && christmas;
    for (const std::string& folder : {dir.path(), dir / "BOARD", dir / "SCREENS"}) {
      for (const auto& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        if (e.is_directory() && name.rfind(".dorvex-", 0) != 0) continue;
        bool left = name.rfind(".dorvex-", 0) == 0;
        EXPECT_FALSE(left) << folder << ": " << name << " is what the killed run left";
        ok = ok && !left;
        if (folder == dir / "SCREENS" && !e.is_directory()) {
          EXPECT_EQ(name, "HOLISCRN.ZIP") << "nothing unpacked is left beside the archive";
          ok = ok && name == "HOLISCRN.ZIP";
        }
      }
    }
    if (!ok) ++failures;
  }
  std::printf("terminated while working: %d trials, %d failures\n", trials, failures);
}

// Two nodes' data directories, the second naming the first's screens folder in its settings,
// run at once: each unpacks into its own folder, and both boards get their screens.
TEST(UnpackingOnWindows, TwoNodesSharingAScreensFolderNeverMeet) {
  if (!UnzipBesideDorvex()) GTEST_SKIP() << "no unzip.exe beside dorvex.exe (test-windows.sh puts it there)";
  ScratchDir dir;
  testing::MakeDirs(dir / "NODE1");
  testing::MakeDirs(dir / "NODE2");
  fs::copy(kExample, dir / "NODE1", fs::copy_options::recursive);
  fs::copy(kExample, dir / "NODE2", fs::copy_options::recursive);
  fs::remove_all(dir / "NODE2/SCREENS");
  std::vector<uint8_t> ini_bytes = ReadBytes(dir / "NODE2/DORVEX.INI");
  INIImage image{};
  std::copy_n(ini_bytes.begin(), image.size(), image.begin());
  INIStuff ini = DecodeINI(image);
  ini.SourcePath.Assign("..\\NODE1\\SCREENS\\");
  image = EncodeINI(ini);
  testing::WriteBytes(dir / "NODE2/DORVEX.INI", {image.begin(), image.end()});
  for (int round = 0; round < 3; ++round) {
    testing::RunResult results[2];
    std::thread other([&] { results[1] = testing::RunDorvex({}, {.cwd = dir / "NODE2", .fake_time = kChristmas}); });
    results[0] = testing::RunDorvex({}, {.cwd = dir / "NODE1", .fake_time = kChristmas});
    other.join();
    for (const testing::RunResult& r : results) EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(testing::ReadText(dir / "NODE2/BOARD/WELCOME.BBS").find("Happy Christmas!"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "NODE1/SCREENS"), {}), 1);
  }
}

}  // namespace
}  // namespace dorvex
