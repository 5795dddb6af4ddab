#pragma once

#include <string>
#include <vector>

namespace dorvex::testing {

/// What a program left behind.
struct RunResult {
  int exit_code = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

/// Options of RunProgram.
struct RunOptions {
  std::string cwd;                  // working directory; empty: the current one
  std::string fake_time;            // e.g. "1995-10-13 12:00:00": runs the program with libfaketime
  std::vector<std::string> env;     // extra NAME=VALUE entries
  int time_limit_seconds = 0;       // above 0: the program is killed after so long, exit code 124
};

/// Runs a program (no shell) with its standard output and error captured into strings and
/// standard input empty; waits for it.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args, const RunOptions& options);

/// Runs the built dorvex executable.
RunResult RunDorvex(const std::vector<std::string>& args, const RunOptions& options);

}  // namespace dorvex::testing
