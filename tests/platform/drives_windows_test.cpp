// DORVEX_DRIVES on Windows: host folders are Windows paths (read with "/" for "\"), and the
// messages say so.
#include <gtest/gtest.h>

#include <map>

#include "platform/files/drives.h"

namespace dorvex {
namespace {

/// A host with D:/dos/c (really E:/data/c), D:/dos/d and a share's folder as folders, and
/// D:/dos/file as a file.
DirectoryProbe FakeHost(const std::string& dir) {
  // Keys are the exact strings the parser probes, with trailing slashes already trimmed except a
  // root's; the second field is the real path listed in parentheses, so D:/dos/c shows E:/data/c.
  static const std::map<std::string, DirectoryProbe> host = {
      {"D:/dos/c", {DirectoryProbe::kDirectory, "E:/data/c"}},
      {"D:/dos/d", {DirectoryProbe::kDirectory, "D:/dos/d"}},
      {"D:/", {DirectoryProbe::kDirectory, "D:/"}},
      {"//server/share/c", {DirectoryProbe::kDirectory, "//server/share/c"}},
      {"D:/dos/file", {DirectoryProbe::kNotDirectory, ""}},
  };
  auto found = host.find(dir);
  // A folder not in the map yields a default DirectoryProbe, which the parser reports as not
  // existing, as the D:/dos/x case expects.
  return found != host.end() ? found->second : DirectoryProbe{};
}

std::string Listed(const DriveMapping& mapping) {
  std::string text;
  // Each drive prints as letter=host folder(real folder); so a single string compares the whole
  // list, order included.
  for (const Drive& d : mapping.drives) text += std::string(1, d.letter) + "=" + d.host_dir + "(" + d.real_dir + ");";
  return text;
}

// Letters are upper-cased, blanks around a pair are dropped, trailing slashes are trimmed except
// the one after a drive's root, and a path starting with // counts as absolute.
TEST(WindowsDriveMapping, TakesFoldersWithADriveLetterOrOnAShare) {
  struct Case {
    const char* value;
    const char* drives;
  } cases[] = {
      {"C=D:/dos/c", "C=D:/dos/c(E:/data/c);"},
      {"c=D:/dos/c;D=D:/dos/d", "C=D:/dos/c(E:/data/c);D=D:/dos/d(D:/dos/d);"},
      {"D=D:/dos/d/;C=D:/dos/c//", "D=D:/dos/d(D:/dos/d);C=D:/dos/c(E:/data/c);"},
      {" C = D:/ ", "C=D:/(D:/);"},  // a drive's root keeps its slash
      {"C=//server/share/c", "C=//server/share/c(//server/share/c);"},
  };
  for (const Case& c : cases) {
    DriveMapping mapping;
    std::string problem;
    EXPECT_TRUE(ParseDriveMapping(c.value, FakeHost, &mapping, &problem)) << c.value << ": " << problem;
    EXPECT_EQ(Listed(mapping), c.drives) << c.value;
  }
}

// Here a path starting with / but no letter is not absolute, and every message gives a Windows
// example with backslashes in place of the POSIX one.
TEST(WindowsDriveMapping, NamesWhatIsWrongWithWindowsExamples) {
  struct Case {
    const char* value;
    const char* problem;
  } cases[] = {
      {"C", "DORVEX_DRIVES: \"C\" has no \"=\"; write LETTER=D:\\dos\\c pairs separated by \";\""},
      {"C=relative",
       "DORVEX_DRIVES: \"C=relative\": the host directory \"relative\" is not an absolute path (it must start with a "
       "drive letter, as D:\\dos\\c)"},
      {"C=/dos/c",
       "DORVEX_DRIVES: \"C=/dos/c\": the host directory \"/dos/c\" is not an absolute path (it must start with a drive "
       "letter, as D:\\dos\\c)"},
      {"C=D:/dos/x", "DORVEX_DRIVES: \"C=D:/dos/x\": the host directory D:/dos/x does not exist"},
      {"C=D:/dos/file", "DORVEX_DRIVES: \"C=D:/dos/file\": D:/dos/file is not a directory"},
  };
  for (const Case& c : cases) {
    DriveMapping mapping;
    std::string problem;
    // A refused value must return false and leave its reason in problem, one message per value.
    EXPECT_FALSE(ParseDriveMapping(c.value, FakeHost, &mapping, &problem)) << c.value;
    EXPECT_EQ(problem, c.problem) << c.value;
  }
}

}  // namespace
}  // namespace dorvex
