/*
 * Collects a night's counts and distinct problems, cleaning their text, and sums them in one
 * closing line.
 */
#include "support/night_report.h"

#include <algorithm>

namespace dorvex {

namespace {

constexpr size_t kProblemsNamed = 3;

std::string Counted(int n, const char* one, const char* many) {
  // 1 gives "1 target"; 0 gives "0 targets".
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

/// Names come from the data files: a control character in one is shown as "?", never sent.
std::string Visible(std::string text) {
  for (char& c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    // Bytes below 32 and 127 become '?'; bytes of 128 and above pass.
    if (byte < 32 || byte == 127) c = '?';
  }
  return text;
}

}  // namespace

void NightReport::Add(const std::string& text) {
  std::string problem = Visible(text);
  // Compared after cleaning, so texts that differ only in control characters are kept once.
  if (std::find(problems_.begin(), problems_.end(), problem) == problems_.end()) problems_.push_back(problem);
}

std::string NightReport::ClosingLine() const {
  std::string line = "dorvex: " + Counted(targets_, "target", "targets") + ", " +
                     Counted(screens_, "screen", "screens") + " installed; ";
  if (problems_.empty()) return line + "no problems";
  line += Counted(static_cast<int>(problems_.size()), "problem", "problems") + ": ";
  // With five problems, three are named and "; and 2 more" follows.
  for (size_t i = 0; i < problems_.size() && i < kProblemsNamed; ++i) {
    if (i != 0) line += "; ";
    line += problems_[i];
  }
  if (problems_.size() > kProblemsNamed) line += "; and " + std::to_string(problems_.size() - kProblemsNamed) + " more";
  return line;
}

void ReportProblem(DosServices& dos, NightReport& night, const std::string& problem) {
  night.Add(problem);
  // The console gets the cleaned text too.
  dos.console.WriteError("dorvex: " + Visible(problem));
}

}  // namespace dorvex
