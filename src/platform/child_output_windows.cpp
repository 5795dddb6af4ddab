#include "platform/child_output_windows.h"

#include <algorithm>

namespace dorvex {

ChildOutputPipe::~ChildOutputPipe() {
  CloseEnds();
  if (reader_.joinable()) reader_.join();
  if (read_ != INVALID_HANDLE_VALUE) CloseHandle(read_);
}

void ChildOutputPipe::CloseEnds() {
  if (write_ != INVALID_HANDLE_VALUE) CloseHandle(write_);
  if (null_ != INVALID_HANDLE_VALUE) CloseHandle(null_);
  write_ = null_ = INVALID_HANDLE_VALUE;
}

bool ChildOutputPipe::Attach(STARTUPINFOW* startup) {
  // Only the child's ends are inherited; the reading end stays the run's own.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  if (!CreatePipe(&read_, &write_, &inherit, 0)) {
    read_ = write_ = INVALID_HANDLE_VALUE;
    return false;
  }
  SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
  null_ = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
  startup->dwFlags |= STARTF_USESTDHANDLES;
  startup->hStdInput = null_ != INVALID_HANDLE_VALUE ? null_ : nullptr;
  startup->hStdOutput = write_;
  startup->hStdError = write_;
  return true;
}

void ChildOutputPipe::Started() {
  CloseEnds();
  if (read_ == INVALID_HANDLE_VALUE) return;
  reader_ = std::thread([this] {
    char buffer[4096];
    DWORD got = 0;
    // Read to the end (the pipe breaks when the child and all that inherited it are gone).
    while (ReadFile(read_, buffer, sizeof buffer, &got, nullptr) && got > 0) {
      size_t room = limit_ > text_.size() ? limit_ - text_.size() : 0;
      text_.append(buffer, std::min<size_t>(room, got));
    }
  });
}

std::string ChildOutputPipe::Collect() {
  if (reader_.joinable()) reader_.join();
  return text_;
}

}  // namespace dorvex
