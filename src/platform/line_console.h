#pragma once

#include <string_view>

namespace dorvex {

/// The console runtime's line output: progress and error lines at the cursor.
class LineConsole {
 public:
  virtual ~LineConsole() = default;
  /// Writes one line (code page 437 text) and its line end; 0 or a DOS error number.
  virtual int WriteLine(std::string_view text) = 0;
};

/// Lines on standard output.
class StdoutLineConsole : public LineConsole {
 public:
  int WriteLine(std::string_view text) override;
};

}  // namespace dorvex
