#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/dos_services.h"
#include "support/screen_size.h"

namespace dorvex {

/// Changes a copy's bytes on their way: each piece read from the source goes to Feed, and
/// Finish follows the last; both hand the bytes to be written to `write`, in order.
class CopyFilter {
 public:
  using Write = std::function<void(std::string_view)>;
  virtual ~CopyFilter() = default;
  virtual void Feed(std::string_view piece, const Write& write) = 0;
  virtual void Finish(const Write& write) = 0;
};

/// How CopyFile takes the source and makes the copy.
struct CopyOptions {
  /// Read only a plain file: never through a symbolic link at the end of its name, and never a
  /// file with a second name (a hard link). Otherwise a link is followed; either way only a
  /// regular file is read.
  bool regular_only = false;
  /// The bytes pass through this filter; the copy then has the date and time of its making.
  CopyFilter* filter = nullptr;
};

/// Copies `source` byte for byte to `dest` and gives the copy the source's date and time.
/// Both names are cut to 80 characters. The copy is written to one temporary file beside
/// `dest`, flushed once and put in its place only when complete, so a failure leaves an
/// existing `dest` as it was and no temporary file. True on success; on failure False, after
/// a beep and a console line (none for a missing source). A source that is not a regular file (a
/// directory, a FIFO, a device) or is larger than kLargestScreen is refused without being read and
/// without waiting at it. Unchanged bytes go from file to file
/// inside the host where it can; otherwise they pass through memory in pieces of 1 MiB.
bool CopyFile(DosServices& dos, std::string source, std::string dest, const CopyOptions& options = {});

}  // namespace dorvex
