#include <gtest/gtest.h>

#include "host.h"
#include "import_command.h"

// Import among what only Windows has: its devices, which are no documents.
namespace dorvex::ctl {
namespace {

TEST_F(ImportCommand, TheNullDeviceIsNotRead) {
  const Case kCases[] = {
      {"NUL", 2, "dorvexctl: cannot read NUL" + kNotRegular},
  };
  ExpectRefusals(kCases);
}

TEST(ReadDocument, TheNullDeviceIsNoRegularFile) {
  std::string text;
  EXPECT_EQ(ReadDocument("NUL", 10, text), DocumentRead::kNotRegularFile);
}

}  // namespace
}  // namespace dorvex::ctl
