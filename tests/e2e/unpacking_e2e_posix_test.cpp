// unzip through the real binary where only a POSIX host can set the scene: runs killed with
// SIGTERM while a slowed unzip unpacks, a full or read-only file system mounted on the screens
// folder, and two nodes sharing one screens folder through a symbolic link.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchDir;

const std::string kExample = DORVEX_SOURCE_DIR "/example/board";

std::map<std::string, std::vector<uint8_t>> Files(const std::string& dir) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadBytes(e.path());
  }
  return files;
}

/// Processes whose command line holds `marker`, or that work in the folder `marker`.
int Running(const std::string& marker) {
  int count = 0;
  const std::string real = fs::weakly_canonical(marker).string();
  for (const auto& e : fs::directory_iterator("/proc")) {
    std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code ignored;
    if (!fs::exists(e.path() / "cmdline", ignored)) continue;
    std::string cmdline;
    try {
      cmdline = testing::ReadText((e.path() / "cmdline").string());
    } catch (...) {
      continue;
    }
    std::error_code no_cwd;
    fs::path cwd = fs::read_symlink(e.path() / "cwd", no_cwd);
    if (cmdline.find(marker) != std::string::npos || (!no_cwd && cwd.string() == real)) ++count;
  }
  return count;
}

// A run stopped with SIGTERM while a slowed unzip unpacks: unzip is ended and waited for,
// what it unpacked and the run's folder are gone, and every board screen is old or whole.
TEST(Unpacking, ARunKilledWhileUnzipWorksLeavesNoUnzipNoFolderAndWholeScreens) {
  ScratchDir bin;
  const std::string slow = bin / "unzip";
  testing::WriteText(slow, "#!/bin/sh\nsleep 0.2\nexec /usr/bin/unzip \"$@\"\n");
  chmod(slow.c_str(), 0755);
  std::mt19937 random(20261225);
  int trials = 0, failures = 0;
  for (int trial = 0; trial < 30; ++trial) {
    ScratchDir dir;
    fs::copy(kExample, dir.path(), fs::copy_options::recursive);
    std::map<std::string, std::vector<uint8_t>> before = Files(dir / "BOARD");
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.path().c_str()) != 0) _exit(126);
      setenv("PATH", (bin.path() + ":/usr/bin:/bin").c_str(), 1);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execl(DORVEX_BINARY, "dorvex", static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 1500));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ++trials;
    // What is wrong after this trial, if anything.
    // unzip itself was waited for; whatever it started was sent SIGKILL with it, and a killed
    // process takes a moment to go on a loaded machine.
    for (int wait = 0; wait < 50 && Running(bin.path()) + Running(dir.path()) != 0; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::string wrong;
    if (Running(bin.path()) != 0) wrong += " unzip still runs;";
    if (Running(dir.path()) != 0) wrong += " a process still works in the board;";
    for (const auto& e : fs::directory_iterator(dir / "SCREENS")) {
      if (e.path().filename() != "HOLISCRN.ZIP") wrong += " left in SCREENS: " + e.path().filename().string() + ";";
    }
    std::map<std::string, std::vector<uint8_t>> after = Files(dir / "BOARD");
    for (const auto& [name, bytes] : after) {
      if (name.rfind(".dorvex-", 0) == 0) wrong += " left in BOARD: " + name + ";";
      if (bytes.empty()) wrong += " BOARD/" + name + " is empty;";
    }
    for (const auto& [name, bytes] : before) {
      if (after.count(name) == 0) wrong += " BOARD/" + name + " is missing;";
    }
    const bool ok = wrong.empty();
    if (!ok) ++failures;
    EXPECT_TRUE(ok) << "trial " << trial << " (killed with status " << status << "):" << wrong;
  }
  std::printf("killed while unpacking: %d trials, %d failures\n", trials, failures);
}

/// A small file system of its own mounted on a folder, unmounted when the object goes.
class SmallMount {
 public:
  explicit SmallMount(const std::string& dir)
      : dir_(dir), mounted_(testing::RunProgram("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", dir}, {}).exit_code == 0) {}
  ~SmallMount() {
    if (mounted_) testing::RunProgram("umount", {dir_}, {});
  }
  SmallMount(const SmallMount&) = delete;
  SmallMount& operator=(const SmallMount&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::string dir_;
  bool mounted_;
};

// The screens folder full, or mounted read-only: nothing can be unpacked, the board keeps
// every old screen, and the night says so.
TEST(Unpacking, AFullOrReadOnlyScreensFolderKeepsTheOldScreens) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  struct Case {
    std::string what;
    std::string problem;  // on standard error
  };
  const Case kCases[] = {
      {"full", "XMAS.SCR not unpacked (unzip ended with exit status 50"},
      {"read-only", "SCREENS\\: no folder to unpack into can be made there"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    fs::copy(kExample, dir.path(), fs::copy_options::recursive);
    std::vector<uint8_t> archive = ReadBytes(dir / "SCREENS/HOLISCRN.ZIP");
    fs::remove(dir / "SCREENS/HOLISCRN.ZIP");
    SmallMount mount(dir / "SCREENS");
    if (!mount.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    testing::WriteBytes(dir / "SCREENS/HOLISCRN.ZIP", archive);
    if (c.what == "full") {
      testing::RunProgram("dd", {"if=/dev/zero", "of=" + (dir / "SCREENS/FILLER"), "bs=4k", "count=1000"}, {});
    } else {
      ASSERT_EQ(testing::RunProgram("mount", {"-o", "remount,ro", dir / "SCREENS"}, {}).exit_code, 0);
    }
    std::map<std::string, std::vector<uint8_t>> old = Files(dir / "BOARD");
    testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = "2026-12-25 03:00:00"});
    EXPECT_EQ(r.exit_code, 99) << r.out << r.err;
    EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("dorvex: 3 targets, 0 screens installed;"), std::string::npos) << r.out;
    EXPECT_EQ(Files(dir / "BOARD"), old);
    for (const auto& e : fs::directory_iterator(dir / "SCREENS")) {
      EXPECT_TRUE(e.path().filename() == "HOLISCRN.ZIP" || e.path().filename() == "FILLER") << e.path();
    }
  }
}

// Two nodes' data directories with one screens folder and archive, run at once: each unpacks
// into its own folder, and both boards get their screens.
TEST(Unpacking, TwoNodesSharingAScreensFolderNeverMeet) {
  ScratchDir dir;
  testing::MakeDirs(dir / "NODE1");
  testing::MakeDirs(dir / "NODE2");
  fs::copy(kExample, dir / "NODE1", fs::copy_options::recursive);
  fs::copy(kExample, dir / "NODE2", fs::copy_options::recursive);
  fs::remove_all(dir / "NODE2/SCREENS");
  fs::create_symlink("../NODE1/SCREENS", dir / "NODE2/SCREENS");
  for (int round = 0; round < 5; ++round) {
    testing::RunResult results[2];
    std::thread other([&] {
      results[1] = testing::RunDorvex({}, {.cwd = dir / "NODE2", .fake_time = "2026-12-25 03:00:00"});
    });
    results[0] = testing::RunDorvex({}, {.cwd = dir / "NODE1", .fake_time = "2026-12-25 03:00:00"});
    other.join();
    for (const testing::RunResult& r : results) {
      EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    }
    EXPECT_NE(testing::ReadText(dir / "NODE2/BOARD/WELCOME.BBS").find("Happy Christmas!"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "NODE1/SCREENS"), {}), 1);
  }
}

}  // namespace
}  // namespace dorvex
