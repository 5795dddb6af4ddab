#include "settings/swap_file.h"

#include <memory>

#include "platform/dos_error.h"
#include "platform/halt.h"
#include "settings/new_file.h"
#include "support/file_exists.h"

namespace dorvex {

namespace {

void WriteBlock(FileSystem& files, const SwapStuff& data, const char* where) {
  auto image = std::make_unique<SwapImage>(EncodeSwap(data));
  FileHandle file;
  CheckIo(files.Open(SwapFileName, OpenMode::kReadWrite, &file), where);
  CheckIo(files.Write(file, image->data(), image->size()), where);
  CheckIo(files.Sync(file), where);
  CheckIo(files.Close(file), where);
}

/// A missing list is written whole beside its name and then put in place, so it is never found
/// empty or short.
void WriteNew(FileSystem& files, const SwapStuff& data, const char* where) {
  auto image = std::make_unique<SwapImage>(EncodeSwap(data));
  WriteNewFile(files, SwapFileName, image->data(), image->size(), where);
}

}  // namespace

void LoadSwapData(FileSystem& files, SwapStuff& data) {
  constexpr const char* kWhere = "LoadSwapData";
  data = SwapStuff{};
  if (!FileExists(files, SwapFileName)) {
    WriteNew(files, data, kWhere);
    return;
  }
  auto image = std::make_unique<SwapImage>();
  image->fill(0);
  FileHandle file;
  CheckIo(files.Open(SwapFileName, OpenMode::kReadWrite, &file), kWhere);
  size_t got = 0;
  // A short file gives what it holds; a read that fails is a read fault, before anything changed.
  if (files.Read(file, image->data(), image->size(), &got) != 0) {
    files.Close(file);
    FatalIoError(kDosReadFault, kWhere);
  }
  CheckIo(files.Close(file), kWhere);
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
