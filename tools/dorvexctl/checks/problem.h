#pragma once

#include <string>
#include <vector>

namespace dorvex::ctl {

/// One problem found in a data file or a document: where, what, and what to do.
struct Problem {
  std::string place;  // e.g. "DORVEX.SWP entry 3, SwapList 2"
  std::string what;
  std::string hint;
};

/// "place: what (hint: hint)", one line.
inline std::string FormatProblem(const Problem& p) {
  std::string line = p.place + ": " + p.what;
  if (!p.hint.empty()) line += " (hint: " + p.hint + ")";
  return line;
}

using Problems = std::vector<Problem>;

}  // namespace dorvex::ctl
