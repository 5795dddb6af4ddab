#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ctl_test_support.h"
#include "fakes/scratch_dir.h"

namespace dorvex::ctl {

/// The document with the value of the first line that sets `key` replaced.
inline std::string SetKey(std::string document, const std::string& key, const std::string& value) {
  size_t at = document.find("\n" + key + " = ");
  EXPECT_NE(at, std::string::npos) << key;
  size_t end = document.find('\n', at + 1);
  return document.replace(at + 1, end - at - 1, key + " = " + value);
}

// The fixture's records are random bytes, which hold values the run does not understand:
// import writes them and says so with exit code 3.
inline constexpr int kRandomValuesImported = 3;

class ImportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ini_ = testing::RandomBytes(300, 7);
    swap_ = testing::RandomBytes(20280, 8);
    dat_ = testing::RandomBytes(64 * 4, 9);
    testing::WriteBytes(dir_ / "DORVEX.INI", ini_);
    testing::WriteBytes(dir_ / "DORVEX.SWP", swap_);
    testing::WriteBytes(dir_ / "DORVEX.DAT", dat_);
  }
  void ExpectFilesUnchanged() {
    EXPECT_EQ(testing::ReadBytes(dir_ / "DORVEX.INI"), ini_);
    EXPECT_EQ(testing::ReadBytes(dir_ / "DORVEX.SWP"), swap_);
    EXPECT_EQ(testing::ReadBytes(dir_ / "DORVEX.DAT"), dat_);
  }
  /// A document given to import: the exit code, and how standard error begins.
  struct Case {
    std::string document;
    int exit_code;
    std::string message;
  };
  /// Imports each document in turn; no file changes.
  template <size_t N>
  void ExpectRefusals(const Case (&cases)[N]) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.document);
      testing::RunResult imported = testing::RunCtl({"import", c.document}, dir_.path());
      EXPECT_EQ(imported.exit_code, c.exit_code);
      EXPECT_EQ(imported.err.rfind(c.message, 0), 0u) << imported.err;
      ExpectFilesUnchanged();
    }
  }
  const std::string kNotRegular = ": it is not a regular file (a directory, a device or a pipe); no file was changed.";
  testing::ScratchDir dir_;
  std::vector<uint8_t> ini_, swap_, dat_;
};

}  // namespace dorvex::ctl
