// Whole runs of the built binary in which calls of the C library fail, made to by libfiu's
// preload libraries (what `fiu-run -x` does): open, read, write, fsync, close, rename and
// unlink. Each run ends with its line and exit code, or with its closing line and exit code 0
// or 99 (a night with problems); either way every
// board screen is its old one or the whole new one, DORVEX.SWP is whole and no temporary
// file stays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "calendar/holiday_record.h"
#include "fakes/holiday_builders.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"

namespace dorvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchDir;

/// Where libfiu's preload libraries lie, and the sanitizer runtime that has to be loaded
/// before them (empty in a build without sanitizers).
const std::string kFiuDir = DORVEX_FIU_DIR;
const std::string kAsanRuntime = DORVEX_ASAN_RUNTIME;

/// Every file of a directory tree by its path inside the tree.
using Snapshot = std::map<std::string, std::vector<uint8_t>>;

Snapshot Take(const std::string& root) {
  Snapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) files[fs::relative(entry.path(), root).string()] = ReadBytes(entry.path());
  }
  return files;
}

std::string Lines(const std::string& name, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += name + " line " + std::to_string(i) + "\r\n";
  return text;
}

/// Two sequential targets in BOARD\, plain screens in SCREENS\ (no archive), Wildcat! clear
/// and pause codes, and a holiday that never falls, so that the holiday file is read but
/// the run does not depend on the date. MAIN's next screen has no RIP form: its old one is
/// erased.
void WriteBoard(const ScratchDir& dir) {
  INIStuff ini;
  ini.SourcePath.Assign("SCREENS\\");
  ini.ANSIScreen.Assign("SCR");
  ini.ASCIIScreen.Assign("BBS");
  ini.GraphicScreen.Assign("RIP");
  ini.ClrScrType = 2;
  ini.PauseScrType = 2;
  INIImage ini_image = EncodeINI(ini);
  testing::WriteBytes(dir / "DORVEX.INI", {ini_image.begin(), ini_image.end()});

  SwapStuff swap;
  const char* const kTargets[][3] = {{"MAIN", "MAIN1", "MAIN2"}, {"NEWS", "NEWS1", "NEWS2"}};
  for (int i = 1; i <= 2; ++i) {
    SwapEntry& e = swap.Entry(i);
    e.TargetFile.Assign(kTargets[i - 1][0]);
    e.TargetFilePath.Assign("BOARD\\");
    e.OnOffSwitch = 1;
    e.HolidayFlag = i == 1 ? 1 : 0;
    e.SequenceType = 1;
    e.Name(1).Assign(kTargets[i - 1][1]);
    e.Name(2).Assign(kTargets[i - 1][2]);
  }
  SwapImage swap_image = EncodeSwap(swap);
  testing::WriteBytes(dir / "DORVEX.SWP", {swap_image.begin(), swap_image.end()});
  testing::WriteBytes(dir / "DORVEX.DAT",
                      testing::HolidayFileBytes({testing::Holiday("Never", "NEVER", kHolidayConstant, 2, 30)}));

  testing::MakeDirs(dir / "SCREENS");
  testing::MakeDirs(dir / "BOARD");
  for (const char* ext : {"SCR", "BBS", "RIP"}) {
    for (const char* screen : {"MAIN1", "MAIN2", "NEWS1", "NEWS2"}) {
      std::string name = std::string(screen) + "." + ext;
      if (name != "MAIN1.RIP") testing::WriteText(dir / ("SCREENS/" + name), Lines(name, 30));
    }
    for (const char* target : {"MAIN", "NEWS"}) {
      testing::WriteText(dir / ("BOARD/" + std::string(target) + "." + ext), Lines(std::string("old ") + target, 3));
    }
  }
}

/// The last line a run printed.
std::string LastLine(const std::string& out) {
  std::istringstream in(out);
  std::string line, last;
  while (std::getline(in, line)) {
    if (!line.empty()) last = line;
  }
  return last;
}

/// One run of the board with the libfiu command `command` (libfiu's random numbers from
/// `seed`), as `fiu-run -x -c COMMAND dorvex` runs it.
testing::RunResult RunWithFaults(const ScratchDir& dir, const std::string& command, int seed) {
  // The preload libraries find libfiu in the folder above theirs: Debian's /usr/lib, or the
  // one a build for another architecture unpacked them into (scripts/test-arch.sh).
  std::vector<std::string> env = {"FIU_PRNG_SEED=" + std::to_string(seed), "LD_LIBRARY_PATH=" + kFiuDir + "/.."};
  if (kAsanRuntime.empty()) {
    return testing::RunProgram("fiu-run", {"-x", "-l", kFiuDir, "-f", "", "-c", command, DORVEX_BINARY},
                               {.cwd = dir.path(), .env = env});
  }
  // fiu-run puts its own library first, but the sanitizer runtime has to start before any
  // other library allocates memory; so the run gets what fiu-run would give it, in that order.
  // libfiu keeps a string for the whole run, which the leak check must not count.
  ScratchDir config;
  testing::WriteText(config / "lsan.supp", "leak:fiu_run_preload.so\n");
  env.push_back("LD_PRELOAD=" + kAsanRuntime + " " + kFiuDir + "/fiu_run_preload.so " + kFiuDir +
                "/fiu_posix_preload.so");
  env.push_back("FIU_ENABLE=" + command);
  env.push_back("FIU_CTRL_FIFO=");
  env.push_back("LSAN_OPTIONS=suppressions=" + config / "lsan.supp");
  return testing::RunProgram(DORVEX_BINARY, {}, {.cwd = dir.path(), .env = env});
}

class FaultInjection : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ScratchDir dir;
    WriteBoard(dir);
    before_ = new Snapshot(Take(dir.path()));
    testing::RunResult clean = testing::RunDorvex({}, {.cwd = dir.path()});
    ASSERT_EQ(clean.exit_code, 0) << clean.out << clean.err;
    after_ = new Snapshot(Take(dir.path()));
  }
  static void TearDownTestSuite() {
    delete before_;
    delete after_;
  }
  void SetUp() override {
    if (access((kFiuDir + "/fiu_posix_preload.so").c_str(), R_OK) != 0) {
      GTEST_SKIP() << "libfiu's preload libraries are missing: install fiu-utils and libfiu-dev";
    }
  }

  /// Every file is as before the run or as after a run without faults, and none is new: no
  /// screen is lost or half written, DORVEX.SWP is whole, no temporary file stays.
  static void ExpectOldOrWhole(const Snapshot& now) {
    for (const auto& [name, bytes] : now) {
      auto old = before_->find(name);
      auto whole = after_->find(name);
      EXPECT_TRUE(old != before_->end() || whole != after_->end()) << name << " is a file that no run leaves";
      bool is_old = old != before_->end() && old->second == bytes;
      bool is_whole = whole != after_->end() && whole->second == bytes;
      // A target whose screens all stayed old keeps its old position: the swap list may mix
      // old and new positions, and nothing else.
      if (name == "DORVEX.SWP" && !is_old && !is_whole && old != before_->end() && whole != after_->end()) {
        bool mixed = bytes.size() == old->second.size() && bytes.size() == whole->second.size();
        for (size_t i = 0; mixed && i < bytes.size(); ++i) {
          mixed = bytes[i] == whole->second[i] || (i % 1014 == 63 && bytes[i] == old->second[i]);
        }
        is_old = mixed;
      }
      EXPECT_TRUE(is_old || is_whole) << name << " is neither the old file nor the whole new one";
    }
    for (const auto& [name, bytes] : *before_) {
      EXPECT_TRUE(now.count(name) != 0 || after_->count(name) == 0) << name << " is gone";
    }
  }

  static Snapshot* before_;
  static Snapshot* after_;
};

Snapshot* FaultInjection::before_ = nullptr;
Snapshot* FaultInjection::after_ = nullptr;

// With probability 0.5 and `onetime`, libfiu fails only the Nth call of its kind, N set by
// the seed: seed 2 the 2nd, 37 the 3rd, 22 the 4th. The calls of a run come in a fixed order:
// reads of DORVEX.INI, DORVEX.SWP, DORVEX.DAT, then the screens; opens likewise; the first
// write and fsync are the saved DORVEX.SWP's, the second the first screen's.
std::string Nth(const std::string& point, const std::string& errno_value) {
  return "enable_random name=posix/io/" + point + ",probability=0.5,failinfo=" + errno_value + ",onetime";
}
constexpr int kSecond = 2, kThird = 37, kFourth = 22;
const std::string kEIO = "5", kENOSPC = "28";

TEST_F(FaultInjection, EachKindOfCallThatFailsEndsTheRunAsSpecified) {
  struct Case {
    std::string what;
    std::string command;
    int seed;
    std::string last_line;  // the run's last line; empty: any
    int exit_code;
  };
  const Case kCases[] = {
      // The first open of a run is the lock's, of the data directory.
      {"every open", "enable name=posix/io/oc/open,failinfo=" + kEIO, 0, "Runtime error 005 at Initialize.", 5},
      {"every read", "enable name=posix/io/rw/read,failinfo=" + kEIO, 0, "Runtime error 100 at LoadINIData.", 100},
      {"the read of DORVEX.SWP", Nth("rw/read", kEIO), kSecond, "Runtime error 100 at LoadSwapData.", 100},
      {"the read of DORVEX.DAT", Nth("rw/read", kEIO), kThird,
       "dorvex: 0 targets, 0 screens installed; 1 problem: DORVEX.DAT: read fault (a disk error); no screen was chosen "
       "or installed",
       99},
      {"the first screen's read", Nth("rw/read", kEIO), kFourth, "", 99},
      {"every write (disk full)", "enable name=posix/io/rw/write,failinfo=" + kENOSPC, 0,
       "Runtime error 101 at SaveSwapData.", 101},
      {"the first screen's write (disk full)", Nth("rw/write", kENOSPC), kSecond, "", 99},
      {"every fsync", "enable name=posix/io/sync/fsync,failinfo=" + kEIO, 0, "Runtime error 101 at SaveSwapData.", 101},
      {"the first screen's fsync", Nth("sync/fsync", kEIO), kSecond, "", 99},
      {"every close", "enable name=posix/io/oc/close,failinfo=" + kEIO, 0, "Runtime error 101 at LoadINIData.", 101},
      {"every rename", "enable name=posix/io/dir/rename,failinfo=" + kEIO, 0, "", 99},
      // MAIN's old RIP screen has to go, as its next screen has none: a board screen is no
      // data file, so the night goes on and says so.
      {"every unlink", "enable name=posix/io/dir/unlink,failinfo=" + kEIO, 0,
       "dorvex: 2 targets, 5 screens installed; 1 problem: BOARD\\MAIN.RIP: could not be erased (access denied)", 99},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what + ": " + c.command);
    ScratchDir dir;
    WriteBoard(dir);
    testing::RunResult r = RunWithFaults(dir, c.command, c.seed);
    SCOPED_TRACE("the run ended with exit code " + std::to_string(r.exit_code) + " after: " + LastLine(r.out));
    EXPECT_EQ(r.exit_code, c.exit_code) << r.out << r.err;
    if (!c.last_line.empty()) {
      EXPECT_EQ(LastLine(r.out), c.last_line) << r.out;
    }
    if (c.exit_code == 0 || c.exit_code == 99) {
      EXPECT_EQ(r.out.find("Runtime error"), std::string::npos) << r.out;
      EXPECT_EQ(LastLine(r.out).rfind("dorvex: ", 0), 0u) << "the closing line comes last";
    }
    ExpectOldOrWhole(Take(dir.path()));
  }
}

// Failures anywhere in the run, at random but the same on every test run.
TEST_F(FaultInjection, FailuresAtRandomLeaveEveryScreenOldOrWhole) {
  for (const char* points : {"rw/*", "oc/*", "sync/*", "dir/rename"}) {
    for (int seed = 1; seed <= 3; ++seed) {
      std::string command = std::string("enable_random name=posix/io/") + points + ",probability=0.1,failinfo=" + kEIO;
      SCOPED_TRACE(command + " seed " + std::to_string(seed));
      ScratchDir dir;
      WriteBoard(dir);
      testing::RunResult r = RunWithFaults(dir, command, seed);
      std::string last = LastLine(r.out);
      SCOPED_TRACE("the run ended with exit code " + std::to_string(r.exit_code) + " after: " + last);
      if (r.exit_code == 0 || r.exit_code == 99) {
        EXPECT_EQ(last.rfind("dorvex: ", 0), 0u) << r.out << r.err;
      } else {
        char expected[32];
        std::snprintf(expected, sizeof expected, "Runtime error %03d at ", r.exit_code);
        EXPECT_EQ(last.rfind(expected, 0), 0u) << "exit code " << r.exit_code << "\n" << r.out << r.err;
      }
      ExpectOldOrWhole(Take(dir.path()));
    }
  }
}

}  // namespace
}  // namespace dorvex
