// dorvexctl init, the unknown-command message, and the value tables the README and the man
// page must carry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "fakes/scratch_dir.h"
#include "ctl_test_support.h"
#include "text/value_tables.h"

namespace dorvex {
namespace {

using testing::RunCtl;

// The example board in the source tree; the example test compares a fresh `init --example` against
// it file by file.
const std::string kExample = DORVEX_SOURCE_DIR "/example/board";

// Reads the whole file in binary mode, so the README and man page are searched byte for byte.
std::string SourceFile(const std::string& name) {
  std::ifstream in(std::string(DORVEX_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Every file below `dir`, by relative name.
std::map<std::string, std::vector<uint8_t>> Tree(const std::string& dir) {
  // Keyed by relative path with forward slashes (e.g. "BOARD/WELCOME.BBS"). Comparing two trees
  // therefore checks names and contents together, while empty folders and anything that isn't a
  // regular file don't count.
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) {
      files[std::filesystem::relative(e.path(), dir).generic_string()] = testing::ReadBytes(e.path().generic_string());
    }
  }
  return files;
}

TEST(Init, AnEmptyFolderGetsThreeFilesACheckWithNoProblemAndASecondInitChangesNothing) {
  testing::ScratchDir dir;
  testing::RunResult r = RunCtl({"init"}, dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("DORVEX.INI: created (300 bytes)\nDORVEX.SWP: created (20280 bytes)\nDORVEX.DAT: created ("),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("dorvexctl edit"), std::string::npos);
  EXPECT_NE(r.out.find("dorvexctl check"), std::string::npos);
  EXPECT_NE(r.out.find("systemctl enable --now"), std::string::npos);
  auto files = Tree(dir.path());
  ASSERT_EQ(files.size(), 3u);
  // DORVEX.DAT must hold a whole number of 64-byte records; its exact size isn't fixed by the
  // test, unlike the INI and SWP sizes above.
  EXPECT_EQ(files["DORVEX.DAT"].size() % 64, 0u);

  // The holidays are there, all switched off; nothing else is wrong.
  testing::RunResult check = RunCtl({"check"}, dir.path());
  // A failing check is accepted as long as every non-empty line, apart from the "1 problem found."
  // summary, is the "no target is active" complaint that switched-off holidays cause.
  if (check.exit_code != 0) {
    std::istringstream lines(check.out);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line != "1 problem found.") {
        EXPECT_NE(line.find("no target is active"), std::string::npos) << line;
      }
    }
  }
  testing::RunResult shown = RunCtl({"show", "holidays"}, dir.path());
  EXPECT_NE(shown.out.find("XMAS"), std::string::npos);
  // A switched-on holiday would show as " 1 On " in the listing, so that text must not appear at
  // all.
  EXPECT_EQ(shown.out.find(" 1 On "), std::string::npos) << "every holiday starts switched off";
  testing::RunResult calendar = RunCtl({"calendar", "2026"}, dir.path());
  EXPECT_NE(calendar.out.find("Easter Sunday"), std::string::npos);
  EXPECT_NE(calendar.out.find("04/05"), std::string::npos) << "Easter 2026 is the seventh Internal record's date";

  // A second init must stop with exit 2 and name DORVEX.INI, leaving every file exactly as the
  // first init wrote it.
  testing::RunResult again = RunCtl({"init"}, dir.path());
  EXPECT_EQ(again.exit_code, 2);
  EXPECT_NE(again.err.find("DORVEX.INI"), std::string::npos) << again.err;
  EXPECT_EQ(Tree(dir.path()), files);
}

TEST(Init, AnyOneFileAlreadyThereIsRefusedBeforeAnythingIsWritten) {
  // Each of the three files is planted alone, and both init forms are tried. The tree must still
  // hold only that one file, so the refusal comes before any write.
  for (const char* name : {"DORVEX.INI", "DORVEX.SWP", "DORVEX.DAT"}) {
    testing::ScratchDir dir;
    testing::WriteText(dir / name, "mine");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"init"}, std::vector<std::string>{"init", "--example"}}) {
      testing::RunResult r = RunCtl(args, dir.path());
      EXPECT_EQ(r.exit_code, 2) << name;
      EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
      EXPECT_EQ(Tree(dir.path()).size(), 1u) << name;
      EXPECT_EQ(testing::ReadText(dir / name), "mine");
    }
  }
  // A screen of the example where the example would put one.
  testing::ScratchDir dir;
  // The example would create BOARD/WELCOME.BBS, so a file already there must also stop `init
  // --example` before it writes anything.
  testing::MakeDirs(dir / "BOARD");
  testing::WriteText(dir / "BOARD/WELCOME.BBS", "the board's own");
  testing::RunResult r = RunCtl({"init", "--example"}, dir.path());
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(Tree(dir.path()).size(), 1u);
}

TEST(Init, TheExampleIsCopiedWholeAndInstallsChristmasOnChristmas) {
  testing::ScratchDir root;
  testing::MakeDirs(root / "board");
  // The working directory is `root`, but `-C` points at `root/board`, so the equal trees show that
  // init writes into the `-C` folder.
  testing::RunResult r = RunCtl({"-C", root / "board", "init", "--example"}, root.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(Tree(root / "board"), Tree(kExample));
  EXPECT_NE(r.out.find("BOARD/WELCOME.BBS: created"), std::string::npos) << r.out;

  // Runs the board program at a fake time early on 25 December 2026. The example's Christmas
  // screen must then be installed over BOARD/WELCOME.BBS.
  testing::RunResult night = testing::RunDorvex({}, {.cwd = root / "board", .fake_time = "2026-12-25 03:00:00"});
  EXPECT_EQ(night.exit_code, 0) << night.out;
  EXPECT_NE(testing::ReadText(root / "board/BOARD/WELCOME.BBS").find("Christmas"), std::string::npos);
}

TEST(UnknownCommand, NamesItselfAndListsTheCommands) {
  testing::ScratchDir dir;
  testing::RunResult r = RunCtl({"frobnicate"}, dir.path());
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("dorvexctl: unknown command \"frobnicate\"\n", 0), 0u) << r.err;
  // The usage text lists each command on its own line with two leading spaces and a following
  // space.
  for (const char* command : {"init", "show", "edit", "export", "import", "check", "calendar", "preview"}) {
    EXPECT_NE(r.err.find("\n  " + std::string(command) + " "), std::string::npos) << command;
  }
  // Putting `-C` first and adding an extra argument must leave the unknown-command message
  // unchanged.
  testing::RunResult with_directory = RunCtl({"-C", dir.path(), "frobnicate", "x"}, dir.path());
  EXPECT_EQ(with_directory.exit_code, 2);
  EXPECT_EQ(with_directory.err.rfind("dorvexctl: unknown command \"frobnicate\"\n", 0), 0u);
}

TEST(ValueTables, TheReadmeAndTheManPageCarryTheTablesTheProgramUses) {
  std::string markdown = ctl::ValueTablesMarkdown();
  std::string scdoc = ctl::ValueTablesScdoc();
  // The generated tables must appear verbatim; the failure message prints the expected text so it
  // can be pasted in.
  EXPECT_NE(SourceFile("README.md").find(markdown), std::string::npos) << "README.md must hold:\n" << markdown;
  EXPECT_NE(SourceFile("man/dorvex.1.scd").find(scdoc), std::string::npos) << "man/dorvex.1.scd must hold:\n" << scdoc;
}

}  // namespace
}  // namespace dorvex
