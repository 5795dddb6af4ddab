#include "platform/files/drives.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/files/dos_name.h"

namespace dorvex {
namespace {

/// A host with /srv/dos/c and /srv/dos/d as directories (/srv/dos/c a link to /data/c) and
/// /srv/dos/file as a file.
DirectoryProbe FakeHost(const std::string& dir) {
  static const std::map<std::string, DirectoryProbe> host = {
      {"/srv/dos/c", {DirectoryProbe::kDirectory, "/data/c"}},
      {"/srv/dos/d", {DirectoryProbe::kDirectory, "/srv/dos/d"}},
      {"/", {DirectoryProbe::kDirectory, "/"}},
      {"/srv/dos/file", {DirectoryProbe::kNotDirectory, ""}},
  };
  auto found = host.find(dir);
  return found != host.end() ? found->second : DirectoryProbe{};
}

std::string Listed(const DriveMapping& mapping) {
  std::string text;
  for (const Drive& d : mapping.drives) text += std::string(1, d.letter) + "=" + d.host_dir + "(" + d.real_dir + ");";
  return text;
}

TEST(ParseDriveMapping, AcceptsPairsInEitherCaseWithBlanksAndEmptyPairs) {
  struct Case {
    const char* value;
    const char* drives;
  } cases[] = {
      {"C=/srv/dos/c", "C=/srv/dos/c(/data/c);"},
      {"c=/srv/dos/c;D=/srv/dos/d", "C=/srv/dos/c(/data/c);D=/srv/dos/d(/srv/dos/d);"},
      {"D=/srv/dos/d/;C=/srv/dos/c//", "D=/srv/dos/d(/srv/dos/d);C=/srv/dos/c(/data/c);"},  // the order is kept
      {" C = /srv/dos/c ; ;d=/srv/dos/d;", "C=/srv/dos/c(/data/c);D=/srv/dos/d(/srv/dos/d);"},
      {"C=/", "C=/(/);"},
      {"", ""},
      {";", ""},
  };
  for (const Case& c : cases) {
    DriveMapping mapping;
    std::string problem;
    EXPECT_TRUE(ParseDriveMapping(c.value, FakeHost, &mapping, &problem)) << c.value << ": " << problem;
    EXPECT_EQ(Listed(mapping), c.drives) << c.value;
  }
}

TEST(ParseDriveMapping, NamesWhatIsWrongInOneLine) {
  struct Case {
    const char* value;
    const char* problem;
  } cases[] = {
      {"C/srv/dos/c", "DORVEX_DRIVES: \"C/srv/dos/c\" has no \"=\"; write LETTER=/host/dir pairs separated by \";\""},
      {"C=/srv/dos/c;D", "DORVEX_DRIVES: \"D\" has no \"=\"; write LETTER=/host/dir pairs separated by \";\""},
      {"C=relative", "DORVEX_DRIVES: \"C=relative\": the host directory \"relative\" is not an absolute path (it must start with /)"},
      {"C=/srv/dos/c;c=/srv/dos/d", "DORVEX_DRIVES: drive C is given twice"},
      {"C=/srv/dos/x", "DORVEX_DRIVES: \"C=/srv/dos/x\": the host directory /srv/dos/x does not exist"},
      {"C=/srv/dos/file", "DORVEX_DRIVES: \"C=/srv/dos/file\": /srv/dos/file is not a directory"},
      {"C=", "DORVEX_DRIVES: \"C=\": no host directory for drive C"},
      {"CD=/srv/dos/c", "DORVEX_DRIVES: \"CD=/srv/dos/c\": \"CD\" is not a drive letter (A to Z)"},
      {"C:=/srv/dos/c", "DORVEX_DRIVES: \"C:=/srv/dos/c\": \"C:\" is not a drive letter (A to Z)"},
      {"1=/srv/dos/c", "DORVEX_DRIVES: \"1=/srv/dos/c\": \"1\" is not a drive letter (A to Z)"},
      {"=/srv/dos/c", "DORVEX_DRIVES: \"=/srv/dos/c\": \"\" is not a drive letter (A to Z)"},
  };
  for (const Case& c : cases) {
    DriveMapping mapping;
    mapping.drives.push_back({'Z', "/kept", "/kept"});
    std::string problem;
    EXPECT_FALSE(ParseDriveMapping(c.value, FakeHost, &mapping, &problem)) << c.value;
    EXPECT_EQ(problem, c.problem) << c.value;
    EXPECT_EQ(Listed(mapping), "Z=/kept(/kept);") << c.value;  // nothing half-parsed is left
  }
}

TEST(MapDosName, PutsLetteredNamesBelowTheirDrivesAndNeverAbove) {
  DriveMapping mapping;
  mapping.drives = {{'C', "/srv/dos/c", "/data/c"}, {'D', "/srv/dos/d", "/srv/dos/d"}, {'R', "/", "/"}};
  const char* kCwdInC = "/data/c/BBS/DORVEX";  // the working directory, as a real path
  const char* kCwdElsewhere = "/home/sysop";
  struct Case {
    const char* dos;
    const char* cwd;
    const char* host;  // "-": names no drive
  } cases[] = {
      {"C:\\BBS\\SCREENS\\", kCwdElsewhere, "/srv/dos/c/BBS/SCREENS/"},
      {"c:\\bbs\\main.scr", kCwdElsewhere, "/srv/dos/c/bbs/main.scr"},
      {"D:\\X\\MAIN.", kCwdElsewhere, "/srv/dos/d/X/MAIN"},
      {"C:\\", kCwdElsewhere, "/srv/dos/c/"},
      {"C:", kCwdElsewhere, "/srv/dos/c/"},
      {"\\BBS\\X.SCR", kCwdElsewhere, "/srv/dos/c/BBS/X.SCR"},  // no letter: the first drive
      {"R:\\ETC\\", kCwdElsewhere, "/ETC/"},
      // ".." stops at the drive's directory.
      {"C:\\..\\..\\etc\\passwd", kCwdElsewhere, "/srv/dos/c/etc/passwd"},
      {"C:\\BBS\\..\\..\\..\\X\\", kCwdElsewhere, "/srv/dos/c/X/"},
      {"C:/BBS/./A//B/..\\C", kCwdElsewhere, "/srv/dos/c/BBS/A/C"},
      {"\\..\\X", kCwdElsewhere, "/srv/dos/c/X"},
      {"D:..\\..\\X", kCwdElsewhere, "/srv/dos/d/X"},
      // A letter not listed names no drive.
      {"E:\\X\\", kCwdElsewhere, "-"},
      {"e:X", kCwdInC, "-"},
      // Names without "\" at the start: from the drive's current directory, which is the
      // working directory when it lies on the drive, else its root.
      {"C:SCREENS\\", kCwdElsewhere, "/srv/dos/c/SCREENS/"},
      {"C:SCREENS\\", kCwdInC, "SCREENS/"},
      {"D:SCREENS\\", kCwdInC, "/srv/dos/d/SCREENS/"},
      {"DORVEX.INI", kCwdElsewhere, "DORVEX.INI"},
      {"DORVEX.INI", kCwdInC, "DORVEX.INI"},
      {"..\\..\\X", kCwdElsewhere, "../../X"},      // on no drive: as written
      {"..\\..\\..\\..\\X", kCwdInC, "../../X"},    // two levels up is the drive's root
      {"C:..\\..\\..\\X\\", kCwdInC, "../../X/"},
      {"SUB\\..\\..\\Y", kCwdInC, "../Y"},
      {"", kCwdInC, "."},
      {"..\\..\\..", kCwdInC, "../../"},
      {"R:..\\..\\..\\..\\..\\X", kCwdInC, "../../../../X"},  // "/" holds every directory
      {"..\\..\\Z", "/data/cx", "../../Z"},                   // /data/cx does not lie in /data/c
  };
  for (const Case& c : cases) {
    std::optional<std::string> host = MapDosName(c.dos, mapping, c.cwd);
    EXPECT_EQ(host.value_or("-"), c.host) << c.dos << " in " << c.cwd;
  }
}

// A working directory on a drive that is not the first: a name without a letter is taken from
// it and climbs no higher than that drive's directory either.
TEST(MapDosName, KeepsNamesFromAWorkingDirectoryOnAnyDriveOnThatDrive) {
  DriveMapping mapping;
  mapping.drives = {{'C', "/srv/dos/c", "/srv/dos/c"}, {'D', "/srv/dos/d", "/data/d"}};
  const char* kCwdInD = "/data/d/BBS/DORVEX";
  struct Case {
    const char* dos;
    const char* cwd;
    const char* host;
  } cases[] = {
      {"..\\..\\..\\outside\\", kCwdInD, "../../outside/"},
      {"..\\..\\..\\..\\..\\X", kCwdInD, "../../X"},
      {"SCREENS\\..\\..\\..\\..\\X", kCwdInD, "../../X"},
      {"..\\SCREENS\\", kCwdInD, "../SCREENS/"},
      {"..\\..\\..\\X", "/data/d", "X"},
      {"D:..\\..\\..\\X", kCwdInD, "../../X"},
      {"C:..\\..\\X", kCwdInD, "/srv/dos/c/X"},
      {"..\\..\\..\\X", "/home/sysop/a", "../../../X"},  // on no drive: as written
  };
  for (const Case& c : cases) {
    std::optional<std::string> host = MapDosName(c.dos, mapping, c.cwd);
    EXPECT_EQ(host.value_or("-"), c.host) << c.dos << " in " << c.cwd;
  }
}

TEST(MapDosName, DropsLettersWhenNoDriveIsMapped) {
  for (const char* name : {"C:\\BBS\\SCREENS\\", "E:X", "\\ROOT.TXT", "..\\..\\X", "MAIN."}) {
    EXPECT_EQ(MapDosName(name, DriveMapping{}, "/home/sysop"), DosNameToHostSyntax(name)) << name;
  }
}

}  // namespace
}  // namespace dorvex
