#include "support/copy_file.h"

#include <algorithm>
#include <memory>
#include <new>

#include "platform/halt.h"
#include "support/num2str.h"
#include "support/pstring.h"

namespace dorvex {

namespace {

constexpr size_t kCopyBlock = 65520;
// A source that will not open is tried this many times before the copy is given up.
constexpr int kOpenAttempts = 3;

void Complain(DosServices& dos, const std::string& line) {
  dos.speaker.Beep();
  CheckIo(dos.console.WriteLine(line), "CopyFile");
}

/// Collects the bytes of a copy and writes them to the temporary file in blocks; after the
/// first failed write it only keeps the error.
class BlockWriter {
 public:
  BlockWriter(FileSystem& files, FileHandle out) : files_(files), out_(out) { pending_.reserve(kCopyBlock); }

  void Put(std::string_view bytes) {
    if (error_ != 0) return;
    if (pending_.size() + bytes.size() < kCopyBlock) {
      pending_.append(bytes);
      return;
    }
    Flush();
    if (error_ == 0 && bytes.size() >= kCopyBlock) {
      error_ = files_.Write(out_, bytes.data(), bytes.size());
    } else {
      pending_.append(bytes);
    }
  }
  void Flush() {
    if (error_ == 0 && !pending_.empty()) error_ = files_.Write(out_, pending_.data(), pending_.size());
    pending_.clear();
  }
  int error() const { return error_; }

 private:
  FileSystem& files_;
  FileHandle out_;
  std::string pending_;
  int error_ = 0;
};

}  // namespace

bool CopyFile(DosServices& dos, std::string source, std::string dest, const CopyOptions& options) {
  source = CutTo(source, 80);
  dest = CutTo(dest, 80);
  FileSystem& files = dos.files;

  std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[kCopyBlock]);
  if (!buffer) return false;
  if (files.GetAttributes(source) != 0) return false;

  FileHandle in = kNoFile;
  OpenMode mode = options.regular_only ? OpenMode::kReadRegular : OpenMode::kRead;
  for (int attempt = 1;; ++attempt) {
    int err = files.Open(source, mode, &in);
    if (err == 0) break;
    Complain(dos, "Error #" + Num2Str(aInteger, err) + " while resetting " + source);
    if (attempt == kOpenAttempts) return false;
  }

  FileHandle out = kNoFile;
  if (int err = files.CreateTemp(dest, &out)) {
    CheckIo(files.Close(in), "CopyFile");
    Complain(dos, "Error #" + Num2Str(aInteger, err) + " while creating " + dest);
    return false;
  }
  // Every way out from here either puts the copy in place or removes it.
  auto give_up = [&](const std::string& line) {
    files.DiscardTemp(out);
    CheckIo(files.Close(in), "CopyFile");
    Complain(dos, line);
    return false;
  };

  uint64_t remaining = 0;
  if (int err = files.Size(in, &remaining)) {
    files.DiscardTemp(out);
    files.Close(in);
    FatalIoError(err, "CopyFile");
  }
  BlockWriter writer(files, out);
  CopyFilter::Write write = [&writer](std::string_view bytes) { writer.Put(bytes); };
  do {
    size_t block = static_cast<size_t>(std::min<uint64_t>(remaining, kCopyBlock));
    remaining -= block;
    size_t got = 0;
    if (files.Read(in, buffer.get(), block, &got) != 0 || got != block) {
      return give_up("Problem reading from " + source);
    }
    std::string_view piece(reinterpret_cast<const char*>(buffer.get()), block);
    if (options.filter != nullptr) {
      options.filter->Feed(piece, write);
    } else {
      writer.Put(piece);
    }
    if (writer.error() != 0) return give_up("Problem writing to " + dest);
  } while (remaining != 0);
  if (options.filter != nullptr) options.filter->Finish(write);
  writer.Flush();
  if (writer.error() != 0) return give_up("Problem writing to " + dest);

  // The date and time travel with an unchanged copy when the host allows it; a copy without
  // them is still a whole copy.
  FileTime stamp;
  if (options.filter == nullptr && files.GetTime(in, &stamp) == 0) files.SetTime(out, stamp);
  if (int err = files.Close(in)) {
    files.DiscardTemp(out);
    FatalIoError(err, "CopyFile");
  }
  // Putting the copy in place flushes it to the disk, where a full disk shows up last.
  if (files.CommitTemp(out, dest) != 0) {
    Complain(dos, "Problem writing to " + dest);
    return false;
  }
  return true;
}

}  // namespace dorvex
