// Nights that go wrong on a copy of the example board, Christmas 2026: each is seen in the exit
// code and the closing line, no target loses a screen for want of a source, one bad target
// does not stop the others, and a target left as it was keeps its rotation position.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "fakes/host_files.h"
#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchDir;

const std::string kExample = DORVEX_SOURCE_DIR "/example/board";
const char* const kTargets[] = {"WELCOME", "NEWS", "GOODBYE"};
const char* const kKinds[] = {".SCR", ".BBS", ".RIP"};

/// Every board screen of the three active targets by its name.
std::map<std::string, std::vector<uint8_t>> BoardScreens(const ScratchDir& dir) {
  std::map<std::string, std::vector<uint8_t>> screens;
  for (const char* target : kTargets) {
    for (const char* kind : kKinds) {
      std::string name = std::string(target) + kind;
      fs::path path = dir / ("BOARD/" + name);
      if (fs::is_regular_file(path)) screens[name] = ReadBytes(path.string());
    }
  }
  return screens;
}

uint8_t LastDone(const ScratchDir& dir, int entry) { return ReadBytes(dir / "DORVEX.SWP")[1014 * (entry - 1) + 63]; }

std::string LastLine(const std::string& out) {
  std::string text = out;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
}

/// Flips bytes inside the stored data of `member` of a zip archive, so that its CRC fails.
void DamageMember(const std::string& archive, const std::string& member) {
  std::vector<uint8_t> zip = ReadBytes(archive);
  for (size_t at = 0; at + 30 < zip.size(); ++at) {
    if (zip[at] != 'P' || zip[at + 1] != 'K' || zip[at + 2] != 3 || zip[at + 3] != 4) continue;
    size_t name_length = zip[at + 26] | zip[at + 27] << 8;
    size_t extra_length = zip[at + 28] | zip[at + 29] << 8;
    if (std::string(zip.begin() + static_cast<long>(at) + 30, zip.begin() + static_cast<long>(at + 30 + name_length)) !=
        member) {
      continue;
    }
    size_t data = at + 30 + name_length + extra_length;
    for (size_t i = data + 2; i < data + 12; ++i) zip[i] ^= 0x5a;
    testing::WriteBytes(archive, zip);
    return;
  }
  ADD_FAILURE() << member << " is not in " << archive;
}

TEST(FailingNights, EachIsSeenAndNoTargetLosesAScreenForWantOfASource) {
  struct Case {
    std::string what;
    std::function<void(const ScratchDir&)> spoil;
    int exit_code;
    std::string closing;               // the last line of standard output (its start, when `closing_starts`)
    bool closing_starts;
    std::set<std::string> renewed;     // screens that are the night's new ones; all others are the old ones
    int news_last_done;                // NEWS is sequential: 1 when its position moved on
    std::string error;                 // a line standard error holds
  };
  const std::set<std::string> kAll = {"WELCOME.SCR", "WELCOME.BBS", "WELCOME.RIP", "NEWS.SCR", "NEWS.BBS",
                                      "NEWS.RIP",    "GOODBYE.SCR", "GOODBYE.BBS", "GOODBYE.RIP"};
  auto without = [&](std::set<std::string> names, const std::string& target) {
    for (const char* kind : kKinds) names.erase(target + kind);
    return names;
  };
  const Case kCases[] = {
      {"an ordinary Christmas", [](const ScratchDir&) {}, 0, "dorvex: 3 targets, 9 screens installed; no problems",
       false, kAll, 1, ""},
      {"the archive missing", [](const ScratchDir& d) { fs::remove(d / "SCREENS/HOLISCRN.ZIP"); }, 99,
       "dorvex: 3 targets, 0 screens installed; 1 problem: SCREENS\\HOLISCRN.ZIP: not found; screens not already "
       "unpacked kept their old ones",
       false, {}, 0, "dorvex: SCREENS\\HOLISCRN.ZIP: not found;"},
      {"the archive cut short",
       [](const ScratchDir& d) { fs::resize_file(d / "SCREENS/HOLISCRN.ZIP", 3000); }, 99,
       "dorvex: 3 targets, 0 screens installed; 9 problems: SCREENS\\HOLISCRN.ZIP: XMAS.SCR not unpacked (unzip ended "
       "with exit status 9 (not found, or not a zip archive)); BOARD\\WELCOME.SCR kept its old screen;",
       true, {}, 0, ""},
      {"a damaged member", [](const ScratchDir& d) { DamageMember(d / "SCREENS/HOLISCRN.ZIP", "XMAS.SCR"); }, 99,
       "dorvex: 3 targets, 8 screens installed; 1 problem: SCREENS\\HOLISCRN.ZIP: XMAS.SCR not unpacked (unzip ended "
       "with exit status 2 (the archive is damaged)); BOARD\\WELCOME.SCR kept its old screen",
       false, [&] { auto s = kAll; s.erase("WELCOME.SCR"); return s; }(), 1, ""},
      {"unzip missing", nullptr, 99,
       "dorvex: 3 targets, 0 screens installed; 1 problem: unzip: not found; screens not already unpacked kept their "
       "old ones",
       false, {}, 0, "dorvex: unzip: not found;"},
      {"a read-only screen in the first target",
       [](const ScratchDir& d) { testing::MakeReadOnly(d / "BOARD/WELCOME.SCR"); }, 99,
       "dorvex: 3 targets, 6 screens installed; 1 problem: WELCOME left as it was (BOARD\\WELCOME.SCR: no write "
       "permission, " + testing::ReadOnlyWords() + ")",
       false, without(kAll, "WELCOME"), 1, "dorvex: WELCOME left as it was (BOARD\\WELCOME.SCR: no write permission"},
      {"a directory in a screen's place",
       [](const ScratchDir& d) {
         fs::remove(d / "BOARD/NEWS.RIP");
         fs::create_directory(d / "BOARD/NEWS.RIP");
       },
       99,
       "dorvex: 3 targets, 6 screens installed; 1 problem: NEWS left as it was (BOARD\\NEWS.RIP: a directory is in its "
       "place)",
       false, without(kAll, "NEWS"), 0, ""},
      {"DORVEX.DAT missing", [](const ScratchDir& d) { fs::remove(d / "DORVEX.DAT"); }, 99,
       "dorvex: 0 targets, 0 screens installed; 1 problem: DORVEX.DAT: not found; no screen was chosen or installed",
       false, {}, 0, "dorvex: DORVEX.DAT: not found; no screen was chosen or installed"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    fs::copy(kExample, dir.path(), fs::copy_options::recursive);
    if (c.spoil) c.spoil(dir);
    std::map<std::string, std::vector<uint8_t>> before = BoardScreens(dir);
    testing::RunResult r;
    {
      std::unique_ptr<testing::WithoutUnzip> no_unzip(c.spoil ? nullptr : new testing::WithoutUnzip);
      r = testing::RunProgram(no_unzip ? no_unzip->dorvex() : DORVEX_BINARY, {},
                              {.cwd = dir.path(), .fake_time = "2026-12-25 03:00:00"});
    }
    EXPECT_EQ(r.exit_code, c.exit_code) << r.out << r.err;
    if (c.closing_starts) {
      EXPECT_EQ(LastLine(r.out).rfind(c.closing, 0), 0u) << LastLine(r.out);
    } else {
      EXPECT_EQ(LastLine(r.out), c.closing);
    }
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    std::map<std::string, std::vector<uint8_t>> after = BoardScreens(dir);
    for (const auto& [name, bytes] : before) {
      if (c.renewed.count(name) != 0) {
        EXPECT_TRUE(after.count(name) && after[name] != bytes) << name << " is the night's new screen";
      } else {
        EXPECT_TRUE(after.count(name) && after[name] == bytes) << name << " is the old screen, byte for byte";
      }
    }
    EXPECT_EQ(LastDone(dir, 1), 0) << "WELCOME showed Christmas";
    EXPECT_EQ(LastDone(dir, 2), c.news_last_done);
    EXPECT_EQ(LastDone(dir, 3), 0) << "GOODBYE showed Winter";
  }
}

// A first run in an empty folder makes the data files, says so on standard error and ends
// with 0: nothing went wrong, there is nothing to do yet.
TEST(FailingNights, AnEmptyFolderGetsItsDataFilesAndEndsWithZero) {
  ScratchDir dir;
  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = "2026-12-25 03:00:00"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "dorvex: 0 targets, 0 screens installed; no problems\n");
  EXPECT_EQ(r.err,
            "dorvex: created DORVEX.INI and DORVEX.SWP with defaults; no target is active yet (dorvexctl edit adds "
            "one)\n");
  EXPECT_EQ(ReadBytes(dir / "DORVEX.SWP"), std::vector<uint8_t>(20280, 0));
}

// NEWS.SCR read-only (on Linux also for root): WELCOME and GOODBYE get their holiday screens, NEWS
// keeps its three and its position.
TEST(FailingNights, AReadOnlyNewsScreenIsLeftAloneAndKeepsItsPosition) {
  ScratchDir dir;
  fs::copy(kExample, dir.path(), fs::copy_options::recursive);
  testing::MakeReadOnly(dir / "BOARD/NEWS.SCR");
  std::map<std::string, std::vector<uint8_t>> before = BoardScreens(dir);
  testing::RunResult r = testing::RunDorvex({}, {.cwd = dir.path(), .fake_time = "2026-12-25 03:00:00"});
  EXPECT_EQ(r.exit_code, 99);
  EXPECT_NE(r.out.find("NEWS.SCR"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("NEWS.SCR"), std::string::npos) << r.err;
  std::map<std::string, std::vector<uint8_t>> after = BoardScreens(dir);
  for (const char* kind : kKinds) EXPECT_EQ(after["NEWS" + std::string(kind)], before["NEWS" + std::string(kind)]);
  EXPECT_NE(after["WELCOME.BBS"], before["WELCOME.BBS"]);
  EXPECT_NE(after["GOODBYE.BBS"], before["GOODBYE.BBS"]);
  EXPECT_EQ(LastDone(dir, 2), 0);
}

}  // namespace
}  // namespace dorvex
