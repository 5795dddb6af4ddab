#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <thread>

namespace dorvex {

/// A child's standard output and error through one pipe, read while it runs (so that it never
/// waits on a full pipe), the first `limit` bytes kept; its standard input is NUL. As on
/// Linux, what a child prints comes back to the caller, who shows it.
class ChildOutputPipe {
 public:
  explicit ChildOutputPipe(size_t limit) : limit_(limit) {}
  ~ChildOutputPipe();
  ChildOutputPipe(const ChildOutputPipe&) = delete;
  ChildOutputPipe& operator=(const ChildOutputPipe&) = delete;

  /// Makes the pipe and gives its writing end to the child to be started with `startup`
  /// (which must be started with inherited handles); false when it cannot, and the child then
  /// keeps the run's own handles.
  bool Attach(STARTUPINFOW* startup);
  /// After CreateProcessW: the run's copy of the writing end is closed and reading starts.
  void Started();
  /// Once the child has ended: what it wrote, as far as it is kept.
  std::string Collect();

 private:
  void CloseEnds();

  size_t limit_;
  HANDLE read_ = INVALID_HANDLE_VALUE;
  HANDLE write_ = INVALID_HANDLE_VALUE;
  HANDLE null_ = INVALID_HANDLE_VALUE;
  std::thread reader_;
  std::string text_;
};

}  // namespace dorvex
