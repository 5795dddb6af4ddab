#include "support/copy_file.h"

#include <algorithm>
#include <memory>
#include <new>

#include "platform/dos_error.h"
#include "platform/halt.h"
#include "support/num2str.h"
#include "support/pstring.h"

namespace dorvex {

namespace {

// Bytes read and written at once when they pass through the run: finishing, or a host that
// cannot copy inside itself.
constexpr size_t kPiece = size_t{1} << 20;
// Room in the writer beyond the source's size: finishing adds codes and line ends.
constexpr size_t kFinishingRoom = 4096;
// A source that will not open is tried this many times before the copy is given up.
constexpr int kOpenAttempts = 3;

void Complain(DosServices& dos, const std::string& line) {
  dos.speaker.Beep();
  CheckIo(dos.console.WriteLine(line), "CopyFile");
}

/// Memory for `size` bytes, left as it comes (every byte is written before it is read).
std::unique_ptr<char[]> Uncleared(size_t size) { return std::unique_ptr<char[]>(new (std::nothrow) char[size]); }

/// Collects the bytes of a copy and writes them to the temporary file in pieces of at most
/// `capacity` bytes, one write per piece; a larger run of bytes is written as it comes. After
/// the first failed write it only keeps the error.
class PieceWriter {
 public:
  PieceWriter(FileSystem& files, FileHandle out, size_t capacity) : files_(files), out_(out), capacity_(capacity) {}

  void Put(std::string_view bytes) {
    if (error_ != 0) return;
    if (used_ + bytes.size() <= capacity_) {
      if (!pending_) pending_ = Uncleared(capacity_);
      if (!pending_) {
        error_ = kDosNotEnoughMemory;
        return;
      }
      std::copy(bytes.begin(), bytes.end(), pending_.get() + used_);
      used_ += bytes.size();
      return;
    }
    if (bytes.size() >= capacity_) {
      PutNow(bytes);
      return;
    }
    Flush();
    Put(bytes);
  }
  /// Writes `bytes` now, after those collected.
  void PutNow(std::string_view bytes) {
    Flush();
    if (error_ == 0 && !bytes.empty()) error_ = files_.Write(out_, bytes.data(), bytes.size());
  }
  void Flush() {
    if (error_ == 0 && used_ != 0) error_ = files_.Write(out_, pending_.get(), used_);
    used_ = 0;
  }
  int error() const { return error_; }

 private:
  FileSystem& files_;
  FileHandle out_;
  size_t capacity_;
  std::unique_ptr<char[]> pending_;
  size_t used_ = 0;
  int error_ = 0;
};

enum class Outcome { kCopied, kReadFailed, kWriteFailed };

/// Copies `remaining` bytes inside the host; `*remaining` is what is left to copy by reading
/// and writing when the host cannot (nothing copied then).
Outcome CopyInHost(FileSystem& files, FileHandle in, FileHandle out, uint64_t* remaining) {
  uint64_t copied = 0;
  int err = files.CopyRange(in, out, *remaining, &copied);
  if (err == kDosInvalidFunction && copied == 0) return Outcome::kCopied;
  *remaining -= copied;
  if (err == kDosWriteFault) return Outcome::kWriteFailed;
  // A source that ends early was cut short while it was read.
  if (err != 0 || *remaining != 0) return Outcome::kReadFailed;
  return Outcome::kCopied;
}

/// Reads the `remaining` bytes in pieces and hands each to the filter, or writes it as it is;
/// the filter's last bytes follow.
Outcome CopyThrough(FileSystem& files, FileHandle in, uint64_t remaining, CopyFilter* filter, PieceWriter& writer) {
  size_t size = static_cast<size_t>(std::min<uint64_t>(remaining, kPiece));
  std::unique_ptr<char[]> buffer = Uncleared(size);
  if (!buffer) return Outcome::kReadFailed;
  CopyFilter::Write write = [&writer](std::string_view bytes) { writer.Put(bytes); };
  do {
    size_t block = static_cast<size_t>(std::min<uint64_t>(remaining, size));
    remaining -= block;
    size_t got = 0;
    if (files.Read(in, buffer.get(), block, &got) != 0 || got != block) return Outcome::kReadFailed;
    std::string_view piece(buffer.get(), block);
    if (filter != nullptr) {
      filter->Feed(piece, write);
    } else {
      writer.PutNow(piece);
    }
    if (writer.error() != 0) return Outcome::kWriteFailed;
  } while (remaining != 0);
  if (filter != nullptr) filter->Finish(write);
  writer.Flush();
  return writer.error() != 0 ? Outcome::kWriteFailed : Outcome::kCopied;
}

}  // namespace

bool CopyFile(DosServices& dos, std::string source, std::string dest, const CopyOptions& options) {
  source = CutTo(source, 80);
  dest = CutTo(dest, 80);
  FileSystem& files = dos.files;

  if (files.GetAttributes(source) != 0) return false;

  FileHandle in = kNoFile;
  OpenMode mode = options.regular_only ? OpenMode::kReadRegular : OpenMode::kRead;
  for (int attempt = 1;; ++attempt) {
    int err = files.Open(source, mode, &in);
    if (err == 0) break;
    // Something other than a file will not become one by trying again.
    bool regular = true;
    if (err == kDosAccessDenied && files.GetFollowedAttributes(source, &regular) == 0 && !regular) {
      Complain(dos, "Problem reading from " + source + ": not a regular file");
      return false;
    }
    Complain(dos, "Error #" + Num2Str(aInteger, err) + " while resetting " + source);
    if (attempt == kOpenAttempts) return false;
  }

  // Nothing was written to the source: a failed size or close of it loses nothing, and the
  // screens are no data file whose failure ends the run.
  uint64_t remaining = 0;
  if (files.Size(in, &remaining) != 0) {
    files.Close(in);
    Complain(dos, "Problem reading from " + source);
    return false;
  }
  // Screens are kilobytes: a source this large is never a screen and would fill the board's disk.
  if (remaining > kLargestScreen) {
    files.Close(in);
    Complain(dos, "Problem reading from " + source + ": larger than " + kLargestScreenText);
    return false;
  }

  FileHandle out = kNoFile;
  if (int err = files.CreateTemp(dest, &out)) {
    files.Close(in);
    Complain(dos, "Error #" + Num2Str(aInteger, err) + " while creating " + dest);
    return false;
  }
  // Every way out from here either puts the copy in place or removes it.
  auto give_up = [&](const std::string& line) {
    files.DiscardTemp(out);
    files.Close(in);
    Complain(dos, line);
    return false;
  };

  // Bytes that are not changed go from file to file inside the host where it can; the rest
  // pass through here in large pieces.
  Outcome outcome = Outcome::kCopied;
  bool through_host = options.filter == nullptr && remaining != 0;
  if (through_host) outcome = CopyInHost(files, in, out, &remaining);
  if (outcome == Outcome::kCopied && (!through_host || remaining != 0)) {
    size_t room = static_cast<size_t>(std::min<uint64_t>(remaining + kFinishingRoom, kPiece));
    PieceWriter writer(files, out, room);
    outcome = CopyThrough(files, in, remaining, options.filter, writer);
  }
  if (outcome == Outcome::kReadFailed) return give_up("Problem reading from " + source);
  if (outcome == Outcome::kWriteFailed) return give_up("Problem writing to " + dest);

  // The date and time travel with an unchanged copy when the host allows it; a copy without
  // them is still a whole copy.
  FileTime stamp;
  if (options.filter == nullptr && files.GetTime(in, &stamp) == 0) files.SetTime(out, stamp);
  if (files.Close(in) != 0) {
    files.DiscardTemp(out);
    Complain(dos, "Problem reading from " + source);
    return false;
  }
  // Putting the copy in place flushes it to the disk, where a full disk shows up last.
  if (files.CommitTemp(out, dest) != 0) {
    Complain(dos, "Problem writing to " + dest);
    return false;
  }
  return true;
}

}  // namespace dorvex
