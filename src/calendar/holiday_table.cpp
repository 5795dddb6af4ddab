#include "calendar/holiday_table.h"

#include <algorithm>
#include <memory>
#include <new>

#include "platform/dos_error.h"
#include "platform/halt.h"
#include "support/failure_text.h"
#include "support/file_exists.h"

namespace dorvex {

namespace {

constexpr const char* kWhere = "LoadHolidayArray";

bool Fail(DosServices& dos, const char* message) {
  CheckIo(dos.console.WriteLine(message), kWhere);
  return false;
}

/// False, with the reason kept for the caller.
bool Because(std::string* why, const std::string& reason) {
  if (why != nullptr) *why = std::string(HolidayFileName) + ": " + reason;
  return false;
}

// Reads exactly `size` bytes, however the file services split them.
bool ReadFully(FileSystem& files, FileHandle file, uint8_t* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    size_t got = 0;
    if (files.Read(file, buffer + done, size - done, &got) != 0 || got == 0) return false;
    done += got;
  }
  return true;
}

}  // namespace

std::vector<HolidayStuff> DecodeHolidayFile(std::span<const uint8_t> bytes) {
  size_t count = std::min<size_t>(bytes.size() / kHolidaySize, HoliArrayLimit);
  std::vector<HolidayStuff> table;
  table.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    table.push_back(DecodeHoliday(bytes.subspan(i * kHolidaySize).first<kHolidaySize>()));
  }
  return table;
}

bool LoadHolidayArray(DosServices& dos, std::vector<HolidayStuff>& table, std::string* why) {
  table.clear();
  if (!FileExists(dos.files, HolidayFileName)) {
    Fail(dos, "Unable to find DORVEX.DAT");
    return Because(why, "not found");
  }
  FileHandle file;
  // Opened for reading and writing, as every data file is: a read-only holiday file fails.
  if (int err = dos.files.Open(HolidayFileName, OpenMode::kReadWrite, &file)) {
    return Because(why, WhyFailed(dos.files, HolidayFileName, err, WriteWay::kInPlace));
  }
  uint64_t size = 0;
  if (int err = dos.files.Size(file, &size)) {
    dos.files.Close(file);
    return Because(why, DosErrorMeaning(err));
  }
  if (size < kHolidaySize) {
    dos.files.Close(file);
    Fail(dos, "Unable to find any holidays!");
    return Because(why, "holds no whole holiday record (" + std::to_string(size) + " bytes)");
  }
  // Records past the table's limit are never used, so a huge file is not read whole.
  size_t wanted = static_cast<size_t>(std::min<uint64_t>(size, uint64_t{HoliArrayLimit} * kHolidaySize));
  std::unique_ptr<uint8_t[]> image(new (std::nothrow) uint8_t[wanted]());
  if (!image) {
    dos.files.Close(file);
    Fail(dos, "Unable to get enough memory for holiday array!");
    return Because(why, DosErrorMeaning(kDosNotEnoughMemory));
  }
  bool read = ReadFully(dos.files, file, image.get(), wanted);
  // Nothing was written to the file, so a failed close loses nothing.
  dos.files.Close(file);
  if (!read) return Because(why, DosErrorMeaning(kDosReadFault));
  table = DecodeHolidayFile(std::span<const uint8_t>(image.get(), wanted));
  return true;
}

}  // namespace dorvex
