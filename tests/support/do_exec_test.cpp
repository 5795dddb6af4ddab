/*
 * Checks that DoExec hands the argument list to the child runner exactly as given, calls the
 * cursor callback once before and once after the child, and returns the runner's result.
 * OrderingRunner writes into the same log as the callback, so the order of the three events can be
 * compared in one vector.
 */
#include "support/do_exec.h"

#include <gtest/gtest.h>

#include "fakes/fake_services.h"

namespace dorvex {
namespace {

/// Records the cursor calls around the child, in the order they come.
class OrderingRunner : public testing::RecordingChildRunner {
 public:
  explicit OrderingRunner(std::vector<std::string>& log) : log_(log) {}
  int Run(const std::string& program, const std::vector<std::string>& args, ChildExit* exit) override {
    log_.push_back("run " + program);
    return RecordingChildRunner::Run(program, args, exit);
  }

 private:
  std::vector<std::string>& log_;
};

TEST(DoExec, PassesTheArgumentsWholeAndSetsTheCursorAroundTheChild) {
  std::vector<std::string> log;
  testing::FakeDos fake;
  OrderingRunner runner(log);
  DosServices dos{fake.files, fake.console, runner, fake.speaker};
  const std::vector<std::string> args = {"-o", std::string(300, 'x'), "a b;rm", ""};
  runner.result = 8;
  EXPECT_EQ(DoExec(dos, "unzip", args, [&] { log.push_back("cursor"); }), 8);
  EXPECT_EQ(log, (std::vector<std::string>{"cursor", "run unzip", "cursor"}));
  ASSERT_EQ(runner.calls.size(), 1u);
  EXPECT_EQ(runner.calls[0].args, args) << "no command line joined, nothing cut";
  // The runner's result stays at 8, so this shows the result still comes through with no arguments
  // and an empty callback.
  EXPECT_EQ(DoExec(dos, "unzip", {}, {}), 8) << "no callback is fine";
}

}  // namespace
}  // namespace dorvex
