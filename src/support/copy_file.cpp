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

}  // namespace

bool CopyFile(DosServices& dos, std::string source, std::string dest) {
  source = CutTo(source, 80);
  dest = CutTo(dest, 80);
  FileSystem& files = dos.files;

  std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[kCopyBlock]());
  if (!buffer) return false;
  if (files.GetAttributes(source) != 0) return false;

  FileHandle in = kNoFile;
  for (int attempt = 1;; ++attempt) {
    int err = files.Open(source, OpenMode::kRead, &in);
    if (err == 0) break;
    Complain(dos, "Error #" + Num2Str(aInteger, err) + " while resetting " + source);
    if (attempt == kOpenAttempts) return false;
  }

  FileHandle out = kNoFile;
  if (int err = files.CreateTemp(dest, &out)) {
    Complain(dos, "Error #" + Num2Str(aInteger, err) + " while creating " + dest);
    CheckIo(files.Close(in), "CopyFile");
    return false;
  }

  uint64_t remaining = 0;
  if (int err = files.Size(in, &remaining)) {
    files.DiscardTemp(out);
    FatalIoError(err, "CopyFile");
  }
  do {
    size_t block = static_cast<size_t>(std::min<uint64_t>(remaining, kCopyBlock));
    remaining -= block;
    size_t got = 0;
    if (files.Read(in, buffer.get(), block, &got) != 0 || got != block) {
      files.DiscardTemp(out);
      CheckIo(files.Close(in), "CopyFile");
      Complain(dos, "Problem reading from " + source);
      return false;
    }
    if (files.Write(out, buffer.get(), block) != 0) {
      files.DiscardTemp(out);
      CheckIo(files.Close(in), "CopyFile");
      Complain(dos, "Problem writing to " + dest);
      return false;
    }
  } while (remaining != 0);

  // The date and time travel with the copy when the host allows it; a copy without them is
  // still a whole copy.
  FileTime stamp;
  if (files.GetTime(in, &stamp) == 0) files.SetTime(out, stamp);
  CheckIo(files.Close(in), "CopyFile");
  // Putting the copy in place flushes it to the disk, where a full disk shows up last.
  if (files.CommitTemp(out, dest) != 0) {
    Complain(dos, "Problem writing to " + dest);
    return false;
  }
  return true;
}

}  // namespace dorvex
