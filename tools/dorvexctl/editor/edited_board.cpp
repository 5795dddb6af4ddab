/*
 * Builds the bytes of the three data files from the edited records, laying each record image over
 * the file as it was read so that bytes the records do not cover come back unchanged. ChangedFiles
 * and AsFiles both go through IniBytes, SwapBytes and DatBytes, so a short file stays short and
 * trailing bytes are kept in the same way for saving and for viewing.
 */
#include "editor/edited_board.h"

#include <algorithm>

#include "board/replace_files.h"
#include "settings/ini_file.h"

namespace dorvex::ctl::editor {

namespace {

/// A record image laid over the file as read: cut back to a short file's length when
/// everything beyond it is zero, followed by the bytes beyond the record.
std::vector<uint8_t> OverFile(std::vector<uint8_t> image, const DataFile& file) {
  size_t record_size = image.size();
  // A missing file gets the whole image.
  if (!file.present) return image;
  // A 100-byte file under a 120-byte image is cut to 100 bytes only when the image's last 20 bytes
  // are all zero. One set byte there keeps the full length.
  if (file.bytes.size() < record_size &&
      std::all_of(image.begin() + static_cast<std::ptrdiff_t>(file.bytes.size()), image.end(),
                  [](uint8_t b) { return b == 0; })) {
    image.resize(file.bytes.size());
  }
  // For a short file this is empty, because BytesBeyond gives nothing when the file is no longer
  // than the record.
  std::vector<uint8_t> beyond = BytesBeyond(file, record_size);
  image.insert(image.end(), beyond.begin(), beyond.end());
  return image;
}

}  // namespace

std::vector<uint8_t> BytesBeyond(const DataFile& file, size_t record_size) {
  if (file.bytes.size() <= record_size) return {};
  return std::vector<uint8_t>(file.bytes.begin() + static_cast<std::ptrdiff_t>(record_size), file.bytes.end());
}

EditedBoard EditedBoard::From(const BoardFiles& files) {
  return EditedBoard{files, SettingsOf(files.ini), SwapListOf(files.swap), HolidayRecordsOf(files.dat)};
}

std::vector<uint8_t> EditedBoard::IniBytes() const {
  INIImage image = EncodeINI(ini);
  return OverFile(std::vector<uint8_t>(image.begin(), image.end()), read.ini);
}

std::vector<uint8_t> EditedBoard::SwapBytes() const {
  SwapImage image = EncodeSwap(swap);
  return OverFile(std::vector<uint8_t>(image.begin(), image.end()), read.swap);
}

std::vector<uint8_t> EditedBoard::DatBytes() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(holidays.size() * kHolidaySize);
  for (const HolidayStuff& h : holidays) {
    HolidayImage image = EncodeHoliday(h);
    bytes.insert(bytes.end(), image.begin(), image.end());
  }
  // Bytes after the last whole record stay after the last record.
  size_t whole = read.dat.bytes.size() / kHolidaySize * kHolidaySize;
  bytes.insert(bytes.end(), read.dat.bytes.begin() + static_cast<std::ptrdiff_t>(whole), read.dat.bytes.end());
  return bytes;
}

std::vector<NewFile> EditedBoard::ChangedFiles() const {
  std::vector<NewFile> changed;
  // A file on the disk counts as changed when its bytes differ. A missing one counts only when its
  // records differ from the defaults a run would take, so an untouched missing file is not
  // created.
  if (read.ini.present ? IniBytes() != read.ini.bytes : !(ini == DefaultINIData())) {
    changed.push_back({read.ini.name, IniBytes()});
  }
  if (read.swap.present ? SwapBytes() != read.swap.bytes : !(swap == SwapStuff{})) {
    changed.push_back({read.swap.name, SwapBytes()});
  }
  if (read.dat.present ? DatBytes() != read.dat.bytes : !holidays.empty()) {
    changed.push_back({read.dat.name, DatBytes()});
  }
  return changed;
}

BoardFiles EditedBoard::AsFiles() const {
  BoardFiles files = read;
  // Presence turns true once the records leave the defaults, so the board reads as if the file had
  // been written.
  files.ini.present = files.ini.present || !(ini == DefaultINIData());
  files.ini.bytes = IniBytes();
  files.swap.present = files.swap.present || !(swap == SwapStuff{});
  files.swap.bytes = SwapBytes();
  files.dat.present = files.dat.present || !holidays.empty();
  files.dat.bytes = DatBytes();
  return files;
}

}  // namespace dorvex::ctl::editor
