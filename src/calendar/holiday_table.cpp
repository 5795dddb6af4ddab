#include "calendar/holiday_table.h"

#include <algorithm>
#include <memory>
#include <new>

#include "platform/halt.h"
#include "support/file_exists.h"

namespace dorvex {

namespace {

constexpr const char* kWhere = "LoadHolidayArray";

bool Fail(DosServices& dos, const char* message) {
  CheckIo(dos.console.WriteLine(message), kWhere);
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

bool LoadHolidayArray(DosServices& dos, std::vector<HolidayStuff>& table) {
  table.clear();
  if (!FileExists(dos.files, HolidayFileName)) return Fail(dos, "Unable to find DORVEX.DAT");
  FileHandle file;
  // Opened for reading and writing, as every data file is: a read-only holiday file fails.
  if (dos.files.Open(HolidayFileName, OpenMode::kReadWrite, &file) != 0) return false;
  uint64_t size = 0;
  if (dos.files.Size(file, &size) != 0) {
    dos.files.Close(file);
    return false;
  }
  if (size < kHolidaySize) {
    dos.files.Close(file);
    return Fail(dos, "Unable to find any holidays!");
  }
  // Records past the table's limit are never used, so a huge file is not read whole.
  size_t wanted = static_cast<size_t>(std::min<uint64_t>(size, uint64_t{HoliArrayLimit} * kHolidaySize));
  std::unique_ptr<uint8_t[]> image(new (std::nothrow) uint8_t[wanted]());
  if (!image) {
    dos.files.Close(file);
    return Fail(dos, "Unable to get enough memory for holiday array!");
  }
  bool read = ReadFully(dos.files, file, image.get(), wanted);
  // Nothing was written to the file, so a failed close loses nothing.
  dos.files.Close(file);
  if (!read) return false;
  table = DecodeHolidayFile(std::span<const uint8_t>(image.get(), wanted));
  return true;
}

}  // namespace dorvex
