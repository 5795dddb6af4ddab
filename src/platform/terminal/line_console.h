#pragma once

#include <string_view>

namespace dorvex {

/// The console runtime's line output: progress and error lines at the cursor.
class LineConsole {
 public:
  virtual ~LineConsole() = default;
  /// Writes one line (code page 437 text) and its line end; 0 or a DOS error number.
  virtual int WriteLine(std::string_view text) = 0;
  /// Writes one line that explains a failure to standard error, after every line written
  /// before it. Nothing is reported: there is nowhere left to say it.
  virtual void WriteError(std::string_view text) = 0;
};

/// Lines on standard output. On a terminal they go on from the cursor that the screen
/// output placed, converted from code page 437 to UTF-8; anywhere else (a log file, a pipe)
/// they are written byte for byte. Error lines go to standard error the same way.
class StdoutLineConsole : public LineConsole {
 public:
  StdoutLineConsole();
  int WriteLine(std::string_view text) override;
  void WriteError(std::string_view text) override;

 private:
  bool to_terminal_;
  bool errors_to_terminal_;
};

}  // namespace dorvex
