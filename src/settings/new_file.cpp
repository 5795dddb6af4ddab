#include "settings/new_file.h"

#include "platform/halt.h"

namespace dorvex {

void WriteNewFile(FileSystem& files, const char* name, const void* bytes, size_t size, const char* where) {
  FileHandle file = kNoFile;
  CheckIo(files.CreateTemp(name, &file), where);
  if (int err = files.Write(file, bytes, size)) {
    files.DiscardTemp(file);
    FatalIoError(err, where);
  }
  CheckIo(files.CommitTemp(file, name), where);
}

}  // namespace dorvex
