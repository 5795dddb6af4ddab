#pragma once

#include <string>
#include <vector>

#include "platform/dos_services.h"

namespace dorvex {

/// The exit code of a night that finished with something not done (a screen not installed, a
/// target left as it was, the holiday file not loaded). No DOS error has this number.
inline constexpr int kExitNightIncomplete = 99;

/// How one night went: the targets worked on, the screens installed and the problems met.
/// The driver owns it and hands it to each stage; the closing line and the exit code come
/// from it alone.
class NightReport {
 public:
  void CountTarget() { ++targets_; }
  void CountScreen() { ++screens_; }
  /// Records a problem; the same text a second time is not counted again.
  void Add(const std::string& problem);

  int targets() const { return targets_; }
  int screens() const { return screens_; }
  const std::vector<std::string>& problems() const { return problems_; }

  /// One line that says how the night went: "dorvex: 3 targets, 9 screens installed; no
  /// problems", or "...; 1 problem: WELCOME left as it was (...)"; at most three problems are
  /// named, then how many more there were.
  std::string ClosingLine() const;
  /// 0 when nothing went wrong, else kExitNightIncomplete.
  int ExitCode() const { return problems_.empty() ? 0 : kExitNightIncomplete; }

 private:
  int targets_ = 0;
  int screens_ = 0;
  std::vector<std::string> problems_;
};

/// Records `problem` and says it at once on standard error: "dorvex: " + problem.
void ReportProblem(DosServices& dos, NightReport& night, const std::string& problem);

}  // namespace dorvex
