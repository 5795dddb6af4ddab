#include "settings/swap_file.h"

#include <memory>

#include "platform/dos_error.h"
#include "platform/halt.h"
#include "settings/new_file.h"
#include "support/failure_text.h"
#include "support/file_exists.h"

namespace dorvex {

namespace {

void WriteBlock(FileSystem& files, const SwapStuff& data, const char* where) {
  auto image = std::make_unique<SwapImage>(EncodeSwap(data));
  FileHandle file;
  CheckFile(files, files.Open(SwapFileName, OpenMode::kReadWrite, &file), where, SwapFileName);
  CheckFile(files, files.Write(file, image->data(), image->size()), where, SwapFileName);
  CheckFile(files, files.Sync(file), where, SwapFileName);
  CheckFile(files, files.Close(file), where, SwapFileName);
}

/// A missing list is written whole beside its name and then put in place, so it is never found
/// empty or short.
void WriteNew(FileSystem& files, const SwapStuff& data, const char* where) {
  auto image = std::make_unique<SwapImage>(EncodeSwap(data));
  WriteNewFile(files, SwapFileName, image->data(), image->size(), where);
}

}  // namespace

void LoadSwapData(FileSystem& files, SwapStuff& data, bool* created, size_t* read) {
  constexpr const char* kWhere = "LoadSwapData";
  data = SwapStuff{};
  if (created != nullptr) *created = false;
  if (!FileExists(files, SwapFileName)) {
    WriteNew(files, data, kWhere);
    if (created != nullptr) *created = true;
    return;
  }
  auto image = std::make_unique<SwapImage>();
  image->fill(0);
  FileHandle file;
  CheckFile(files, files.Open(SwapFileName, OpenMode::kReadWrite, &file), kWhere, SwapFileName);
  size_t got = 0;
  // A short file gives what it holds; a read that fails is a read fault, before anything changed.
  int err = files.Read(file, image->data(), image->size(), &got);
  if (read != nullptr) *read = got;
  if (err != 0) {
    files.Close(file);
    FatalFileError(files, kDosReadFault, kWhere, SwapFileName);
  }
  CheckFile(files, files.Close(file), kWhere, SwapFileName);
  data = DecodeSwap(*image);
}

void SaveSwapData(FileSystem& files, const SwapStuff& data) {
  constexpr const char* kWhere = "SaveSwapData";
  if (!FileExists(files, SwapFileName)) {
    WriteNew(files, data, kWhere);
    return;
  }
  WriteBlock(files, data, kWhere);
}

}  // namespace dorvex
