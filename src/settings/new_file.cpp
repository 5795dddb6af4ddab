/*
 * Writes a new file via a temporary one that is committed under the name only after the write
 * succeeds.
 */
#include "settings/new_file.h"

#include "platform/halt.h"
#include "support/failure_text.h"

namespace dorvex {

void WriteNewFile(FileSystem& files, const char* name, const void* bytes, size_t size, const char* where) {
  FileHandle file = kNoFile;
  CheckFile(files, files.CreateTemp(name, &file), where, name, WriteWay::kReplace);
  if (int err = files.Write(file, bytes, size)) {
    // Discarded first: the fatal call never returns.
    files.DiscardTemp(file);
    FatalFileError(files, err, where, name, WriteWay::kReplace);
  }
  CheckFile(files, files.CommitTemp(file, name), where, name, WriteWay::kReplace);
}

}  // namespace dorvex
