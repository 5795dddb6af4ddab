// The Debian package as a sysop gets it: scripts/package.sh builds it once, before these tests,
// in its own optimised build without sanitizers; here it is taken apart and checked from outside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "fakes/run_binary.h"
#include "fakes/scratch_dir.h"

namespace dorvex {
namespace {

using testing::RunProgram;
using testing::RunResult;

// True when `command -v` finds `name`, which exits 0 only then; the tests use it to skip when a
// tool is missing.
bool HaveProgram(const std::string& name) {
  return RunProgram("sh", {"-c", "command -v " + name}, {}).exit_code == 0;
}

// Splits text at newlines; a last line without a newline is kept, and a trailing newline adds no
// empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// The one package in the dist folder, unpacked once per test program.
class PackageTest : public ::testing::Test {
 protected:
  // Unpacks the single .deb in the dist folder once, with `dpkg-deb -x`, into a tree that every
  // test shares. A failed ASSERT here returns only from this function.
  static void SetUpTestSuite() {
    std::vector<std::string> debs;
    for (const auto& e : std::filesystem::directory_iterator(DORVEX_PACKAGE_DIST)) {
      if (e.path().extension() == ".deb") debs.push_back(e.path().string());
    }
    ASSERT_EQ(debs.size(), 1u) << "scripts/package.sh leaves exactly one package";
    deb_ = debs[0];
    // Kept behind a pointer so the tree lasts for the whole suite; deleting it in
    // TearDownTestSuite removes the tree.
    root_ = new testing::ScratchDir;
    RunResult x = RunProgram("dpkg-deb", {"-x", deb_, root_->path()}, {});
    ASSERT_EQ(x.exit_code, 0) << x.err;
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  // Maps an installed path such as /usr/bin/dorvex to its copy in the unpacked tree; `path` must
  // begin with a slash.
  static std::string Unpacked(const std::string& path) { return root_->path() + path; }

  static std::string deb_;
  static testing::ScratchDir* root_;
};
std::string PackageTest::deb_;
testing::ScratchDir* PackageTest::root_ = nullptr;

TEST_F(PackageTest, HoldsTheProgramsPagesUnitsAndDocumentsOwnedByRoot) {
  // Every file the package must hold. The example board files are added below from the source
  // tree.
  std::set<std::string> expected = {
      "/usr/bin/dorvex",
      "/usr/bin/dorvexctl",
      "/usr/libexec/dorvex/run-as-owner",
      "/usr/share/man/man1/dorvex.1.gz",
      "/usr/share/man/man1/dorvexctl.1.gz",
      "/lib/systemd/system/dorvex@.service",
      "/lib/systemd/system/dorvex@.timer",
      "/usr/share/doc/dorvex/README.md.gz",
      "/usr/share/doc/dorvex/copyright",
      "/usr/share/doc/dorvex/changelog.Debian.gz",
      "/usr/share/doc/dorvex/examples/README.md.gz",
      "/usr/share/lintian/overrides/dorvex",
  };
  const std::string example = std::string(DORVEX_SOURCE_DIR) + "/example/board";
  // Each file under example/board is expected at the same relative path under the documentation's
  // examples/board folder.
  for (const auto& e : std::filesystem::recursive_directory_iterator(example)) {
    if (e.is_regular_file()) {
      expected.insert("/usr/share/doc/dorvex/examples/board/" +
                      std::filesystem::relative(e.path(), example).string());
    }
  }

  RunResult list = RunProgram("dpkg-deb", {"-c", deb_}, {});
  ASSERT_EQ(list.exit_code, 0) << list.err;
  std::set<std::string> files;
  for (const std::string& line : Lines(list.out)) {
    // drwxr-xr-x root/root 0 2026-12-12 19:50 ./usr/bin/
    std::istringstream fields(line);
    std::string mode, owner, size, day, time, path;
    fields >> mode >> owner >> size >> day >> time >> path;
    SCOPED_TRACE(line);
    EXPECT_EQ(owner, "root/root");
    // Drops the leading dot, so "./usr/bin/" becomes "/usr/bin/".
    path = path.substr(1);
    // rfind at position 0 tests for a prefix. Files under /usr/bin/ and /usr/libexec/ must be
    // executable by everyone; all other files must be readable but not writable by others.
    bool program = path.rfind("/usr/bin/", 0) == 0 || path.rfind("/usr/libexec/", 0) == 0;
    // Directories are checked for their mode but not collected, so the comparison with `expected`
    // covers files only.
    if (mode[0] == 'd') {
      EXPECT_EQ(mode, "drwxr-xr-x");
    } else {
      EXPECT_EQ(mode, program ? "-rwxr-xr-x" : "-rw-r--r--");
      files.insert(path);
    }
  }
  // Set equality fails both on a missing file and on an extra one.
  EXPECT_EQ(files, expected);
}

TEST_F(PackageTest, DependsOnTheSharedLibrariesAndUnzipButNoSanitizer) {
  RunResult fields = RunProgram("dpkg-deb", {"-f", deb_, "Package", "Version", "Architecture", "Depends"}, {});
  ASSERT_EQ(fields.exit_code, 0) << fields.err;
  EXPECT_NE(fields.out.find("Package: dorvex\n"), std::string::npos) << fields.out;
  // The "-1" after the version is the package revision; the filename check below expects it too.
  EXPECT_NE(fields.out.find("Version: " DORVEX_VERSION "-1\n"), std::string::npos) << fields.out;
  EXPECT_NE(fields.out.find("Architecture: " DORVEX_DEB_ARCH "\n"), std::string::npos) << fields.out;
  EXPECT_EQ(std::filesystem::path(deb_).filename(), "dorvex_" DORVEX_VERSION "-1_" DORVEX_DEB_ARCH ".deb");

  std::string depends;
  for (const std::string& line : Lines(fields.out)) {
    // With no Depends line, `depends` stays empty and the counts below fail.
    if (line.rfind("Depends: ", 0) == 0) depends = line.substr(9);
  }
  std::vector<std::string> names;
  std::istringstream items(depends);
  // Splits at commas, strips leading spaces and keeps the name before any version constraint, e.g.
  // " libc6 (>= 2.34)" gives "libc6".
  for (std::string item; std::getline(items, item, ',');) {
    item.erase(0, item.find_first_not_of(' '));
    names.push_back(item.substr(0, item.find(' ')));
  }
  SCOPED_TRACE(depends);
  // Each name must appear exactly once, so a duplicate fails just as a missing entry does.
  EXPECT_EQ(std::count(names.begin(), names.end(), "unzip"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "libc6"), 1) << "found by dpkg-shlibdeps";
  EXPECT_EQ(std::count(names.begin(), names.end(), "libstdc++6"), 1) << "found by dpkg-shlibdeps";
  // Searches the whole field text, so a sanitizer runtime anywhere in it fails the test.
  EXPECT_EQ(depends.find("libasan"), std::string::npos);
  EXPECT_EQ(depends.find("libubsan"), std::string::npos);
}

// Removing the package must not leave enabled dorvex@ timer links behind; the boards stay.
TEST_F(PackageTest, PrermStopsAndDisablesTheTimersOnRemove) {
  testing::ScratchDir control;
  ASSERT_EQ(RunProgram("dpkg-deb", {"-e", deb_, control.path()}, {}).exit_code, 0);
  std::string prerm = control / "prerm";
  struct stat st;
  ASSERT_EQ(stat(prerm.c_str(), &st), 0) << "the package has no prerm";
  // Only the permission bits are compared; 0755 is rwxr-xr-x.
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  std::string text = testing::ReadText(prerm);
  EXPECT_NE(text.find("dorvex@*.timer"), std::string::npos);
  EXPECT_NE(text.find("deb-systemd-invoke stop"), std::string::npos);
  EXPECT_NE(text.find("rm -f \"$link\""), std::string::npos) << "the enable link goes";
  // `sh -n` only parses the script, so a syntax error shows without running anything.
  EXPECT_EQ(RunProgram("sh", {"-n", prerm}, {}).exit_code, 0);
  // An upgrade keeps the timers: nothing is done.
  EXPECT_EQ(RunProgram("sh", {prerm, "upgrade", "1.0"}, {}).exit_code, 0);
}

TEST_F(PackageTest, LintianFindsNoErrorOrWarning) {
  // `--fail-on error,warning` makes lintian exit non-zero on either kind of tag. The loop below
  // also reports each E: or W: line on its own.
  RunResult lintian = RunProgram("lintian", {"--fail-on", "error,warning", deb_}, {});
  EXPECT_EQ(lintian.exit_code, 0) << lintian.out << lintian.err;
  for (const std::string& line : Lines(lintian.out)) {
    EXPECT_FALSE(line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0) << line;
  }
}

/// Renders a packaged man page as man(1) shows it, with groff's warnings on.
RunResult RenderPage(const std::string& path) {
  // A fixed width of 80 and a fixed locale keep the layout the same on every machine, and the text
  // searches depend on that layout. groff warnings go to standard error, which the callers expect
  // to be empty.
  return RunProgram("man", {"--warnings", "-l", path}, {.env = {"MANWIDTH=80", "LC_ALL=C.UTF-8"}});
}

TEST_F(PackageTest, ManPagesRenderWithoutWarningsAndCoverWhatTheyMust) {
  RunResult dorvex = RenderPage(Unpacked("/usr/share/man/man1/dorvex.1.gz"));
  EXPECT_EQ(dorvex.exit_code, 0);
  EXPECT_EQ(dorvex.err, "");
  for (const char* part : {"SYNOPSIS", "WHAT A RUN DOES", "FILES", "OUTPUT", "EXIT STATUS", "ENVIRONMENT",
                           "EXAMPLES", "DORVEX.INI", "DORVEX.SWP", "DORVEX.DAT", "NO_COLOR", "TERM", "PATH",
                           "DORVEX_DRIVES", "Runtime error NNN at WHERE.", "systemd-escape --path"}) {
    EXPECT_NE(dorvex.out.find(part), std::string::npos) << part;
  }

  RunResult ctl = RenderPage(Unpacked("/usr/share/man/man1/dorvexctl.1.gz"));
  EXPECT_EQ(ctl.exit_code, 0);
  EXPECT_EQ(ctl.err, "");
  // Every command that `dorvexctl --help` lists has its own entry under COMMANDS.
  RunResult help = RunProgram(Unpacked("/usr/bin/dorvexctl"), {"--help"}, {});
  ASSERT_EQ(help.exit_code, 0);
  size_t from = ctl.out.find("\nCOMMANDS\n");
  ASSERT_NE(from, std::string::npos);
  // The section runs up to the "THE DOCUMENT" heading. If that heading is missing, the length
  // becomes npos - from and the substring runs to the end.
  std::string commands = ctl.out.substr(from, ctl.out.find("\nTHE DOCUMENT\n") - from);
  bool listed = false;
  int count = 0;
  for (const std::string& line : Lines(help.out)) {
    if (line == "Subcommands:") {
      listed = true;
      continue;
    }
    if (!listed || line.empty()) continue;
    // A command line starts with two spaces and its name ends at the next space, e.g. "  name
    // does this" gives "name".
    std::string name = line.substr(2, line.find(' ', 2) - 2);
    ++count;
    // In the rendered page an entry name sits at a seven-space indent, either alone on its line or
    // followed by a space.
    bool entry = commands.find("\n       " + name + "\n") != std::string::npos ||
                 commands.find("\n       " + name + " ") != std::string::npos;
    EXPECT_TRUE(entry) << name << " has no entry under COMMANDS";
  }
  // Requires at least six commands, so a help layout that yields no command lines does not pass
  // silently.
  EXPECT_GE(count, 6);
}

TEST_F(PackageTest, RunAsOwnerTakesTheIdentityOfTheDataDirectorysOwner) {
  testing::ScratchDir board;
  const std::string wrapper = Unpacked("/usr/libexec/dorvex/run-as-owner");
  std::string expected = std::to_string(getuid());
  // As root, the board is given to uid and gid 65534 and the wrapper must switch to them.
  // Otherwise the board belongs to the current user and the wrapper keeps that identity.
  if (getuid() == 0) {
    ASSERT_EQ(chown(board.path().c_str(), 65534, 65534), 0);
    expected = "65534";
  }
  RunResult id = RunProgram(wrapper, {"id", "-u"}, {.cwd = board.path()});
  EXPECT_EQ(id.exit_code, 0) << id.err;
  EXPECT_EQ(id.out, expected + "\n");
  if (getuid() == 0) {
    RunResult group = RunProgram(wrapper, {"id", "-g"}, {.cwd = board.path()});
    EXPECT_EQ(group.out, "65534\n");
    // Gives the board back to root; this also checks that a root-owned directory gives uid 0.
    ASSERT_EQ(chown(board.path().c_str(), 0, 0), 0);
    EXPECT_EQ(RunProgram(wrapper, {"id", "-u"}, {.cwd = board.path()}).out, "0\n") << "a directory root owns";
  }
}

TEST_F(PackageTest, UnitsPassSystemdAnalyzeVerify) {
  if (!HaveProgram("systemd-analyze")) GTEST_SKIP() << "systemd is not installed";
  // The units as installed, with the programs they start taken from the unpacked package and
  // their man page reference checked against the packaged pages.
  testing::ScratchDir units;
  for (const char* unit : {"dorvex@.service", "dorvex@.timer"}) {
    std::string text = testing::ReadText(Unpacked(std::string("/lib/systemd/system/") + unit));
    // Inserts the unpacked root into each Exec value that starts with /usr/, e.g.
    // "ExecStart=/usr/bin/dorvex" becomes "ExecStart=<root>/usr/bin/dorvex". The newline check
    // skips a "=/usr/" that lies on a later line.
    for (size_t at = 0; (at = text.find("Exec", at)) != std::string::npos; ++at) {
      size_t value = text.find("=/usr/", at);
      if (value != std::string::npos && value < text.find('\n', at)) text.insert(value + 1, root_->path());
    }
    testing::WriteText(units / unit, text);
  }
  // MANPATH points at the unpacked pages, so the units' man page reference is checked against the
  // packaged pages.
  RunResult verify = RunProgram("systemd-analyze", {"verify", units / "dorvex@.service", units / "dorvex@.timer"},
                                {.env = {"MANPATH=" + Unpacked("/usr/share/man")}});
  EXPECT_EQ(verify.exit_code, 0) << verify.out << verify.err;
  // Any output at all fails the test, not only a failing exit code.
  EXPECT_EQ(verify.out + verify.err, "");
}

TEST_F(PackageTest, TimerRunsNightlyAtACalendarTimeSystemdAccepts) {
  std::string calendar;
  for (const std::string& line : Lines(testing::ReadText(Unpacked("/lib/systemd/system/dorvex@.timer")))) {
    if (line.rfind("OnCalendar=", 0) == 0) calendar = line.substr(11);
  }
  ASSERT_FALSE(calendar.empty());
  // The unit is read before this skip, so a missing OnCalendar fails even without systemd.
  if (!HaveProgram("systemd-analyze")) GTEST_SKIP() << "systemd is not installed";
  RunResult check = RunProgram("systemd-analyze", {"calendar", "--iterations=2", calendar}, {.env = {"TZ=UTC"}});
  EXPECT_EQ(check.exit_code, 0) << check.err;
  // Two elapses one day apart: once a night.
  std::vector<std::string> next;
  for (const std::string& line : Lines(check.out)) {
    size_t colon = line.find(": ");
    // The first elapse is on the "Next elapse" line and the second on "Iter. #2"; each value comes
    // after the first ": ".
    if (line.find("Next elapse") != std::string::npos || line.find("Iter. #2") != std::string::npos) {
      next.push_back(line.substr(colon + 2));
    }
  }
  ASSERT_EQ(next.size(), 2u) << check.out;
  // Compares the last twelve characters, a time of day hh:mm:ss followed by " UTC" because TZ is
  // UTC, so both elapses must fall at the same time of day.
  EXPECT_EQ(next[0].substr(next[0].size() - 12), next[1].substr(next[1].size() - 12)) << check.out;
}

/// The class (32 or 64 bits), byte order and machine of an ELF file: bytes 4, 5, 18 and 19.
std::vector<uint8_t> ElfMachine(const std::string& path) {
  std::vector<uint8_t> head = testing::ReadBytes(path);
  // Input shorter than twenty bytes, or without the ELF magic, gives an empty vector, which never
  // equals a real result.
  if (head.size() < 20 || head[0] != 0x7f || head[1] != 'E' || head[2] != 'L' || head[3] != 'F') return {};
  return {head[4], head[5], head[18], head[19]};
}

// A package built with a cross compiler holds programs for its architecture: the one this test
// program was built for too.
TEST_F(PackageTest, ProgramsAreBuiltForThePackagesArchitecture) {
  // This is the running test program, built for the same target as the package.
  std::vector<uint8_t> own = ElfMachine("/proc/self/exe");
  ASSERT_EQ(own.size(), 4u);
  for (const char* program : {"/usr/bin/dorvex", "/usr/bin/dorvexctl"}) {
    EXPECT_EQ(ElfMachine(Unpacked(program)), own) << program;
  }
}

TEST_F(PackageTest, ProgramsFromTheUnpackedPackageRun) {
  // Both programs must start from the unpacked tree and print their own name and the build's
  // version.
  RunResult dorvex = RunProgram(Unpacked("/usr/bin/dorvex"), {"--version"}, {});
  EXPECT_EQ(dorvex.exit_code, 0) << dorvex.err;
  EXPECT_EQ(dorvex.out, "dorvex " DORVEX_VERSION "\n");
  RunResult ctl = RunProgram(Unpacked("/usr/bin/dorvexctl"), {"--version"}, {});
  EXPECT_EQ(ctl.exit_code, 0) << ctl.err;
  EXPECT_EQ(ctl.out, "dorvexctl " DORVEX_VERSION "\n");
}

}  // namespace
}  // namespace dorvex
