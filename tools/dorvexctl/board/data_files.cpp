/*
 * Reads the three data files of a board whole through the FileSystem and decodes their bytes into
 * the records a run uses. ReadBoardFiles calls ReadDataFile for each file in turn and stops at the
 * first error. SettingsOf, SwapListOf and HolidayRecordsOf then fit the bytes to the run's fixed
 * record sizes. DosErrorText turns the error numbers these reads return into message text.
 */
#include "board/data_files.h"

#include <algorithm>

#include "settings/ini_file.h"

namespace dorvex::ctl {

int ReadDataFile(FileSystem& files, DataFile& file) {
  file.present = false;
  file.bytes.clear();
  FileHandle handle = kNoFile;
  int err = files.Open(file.name, OpenMode::kRead, &handle);
  // File not found (2) and path not found (3) return 0 with `present` still false, so a missing
  // file is a normal result.
  if (err == 2 || err == 3) return 0;
  if (err != 0) return err;
  uint64_t size = 0;
  err = files.Size(handle, &size);
  if (err == 0) {
    // When Size fails, `bytes` stays empty. Read may deliver fewer bytes than asked, so the vector
    // is cut back to `got`.
    file.bytes.resize(static_cast<size_t>(size));
    size_t got = 0;
    err = files.Read(handle, file.bytes.data(), file.bytes.size(), &got);
    file.bytes.resize(got);
  }
  int close_err = files.Close(handle);
  // An earlier error wins over a close error. `present` ends true only when open, size, read and
  // close all succeed.
  if (err == 0) err = close_err;
  file.present = err == 0;
  return err;
}

int ReadBoardFiles(FileSystem& files, BoardFiles& board, std::string& failed) {
  // The order is INI, SWP, DAT. The files after the one that fails are not read.
  for (DataFile* file : {&board.ini, &board.swap, &board.dat}) {
    if (int err = ReadDataFile(files, *file)) {
      failed = file->name;
      return err;
    }
  }
  return 0;
}

INIStuff SettingsOf(const DataFile& ini) {
  if (!ini.present) return DefaultINIData();
  INIImage image{};
  // At most the image's size is copied; the rest of the value-initialised image stays zero, and
  // bytes past it are ignored.
  std::copy_n(ini.bytes.begin(), std::min(ini.bytes.size(), image.size()), image.begin());
  return DecodeINI(image);
}

SwapStuff SwapListOf(const DataFile& swap) {
  SwapImage image{};
  // Unlike SettingsOf, a missing swap file is not replaced by defaults; it decodes an image of
  // zeros.
  std::copy_n(swap.bytes.begin(), std::min(swap.bytes.size(), image.size()), image.begin());
  return DecodeSwap(image);
}

std::vector<HolidayStuff> HolidayRecordsOf(const DataFile& dat) {
  std::vector<HolidayStuff> records;
  // Only whole records are decoded: a file holding two and a half records yields two, and the loop
  // never reads past the end.
  for (size_t at = 0; at + kHolidaySize <= dat.bytes.size(); at += kHolidaySize) {
    records.push_back(DecodeHoliday(std::span<const uint8_t, kHolidaySize>(dat.bytes.data() + at, kHolidaySize)));
  }
  return records;
}

std::string DosErrorText(int error) {
  switch (error) {
    case 2: return "file not found";
    case 3: return "path not found";
    case 4: return "too many open files";
    case 5: return "access denied: the file is read-only, a directory, or not permitted";
    case 8: return "not enough memory";
    case 15: return "invalid drive: the drive letter is not mapped by DORVEX_DRIVES";
    case 100: return "read error";
    case 101: return "write error (is the disk full?)";
    // Numbers without their own text come out as "DOS error N".
    default: return "DOS error " + std::to_string(error);
  }
}

}  // namespace dorvex::ctl
