#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/holiday_record.h"
#include "platform/files/file_system.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"

namespace dorvex::ctl {

/// One data file as it lies on the disk, read whole.
struct DataFile {
  std::string name;  // the DOS name, e.g. "DORVEX.SWP"
  bool present = false;
  std::vector<uint8_t> bytes;
};

/// The three data files of a board directory.
struct BoardFiles {
  DataFile ini{"DORVEX.INI", false, {}};
  DataFile swap{"DORVEX.SWP", false, {}};
  DataFile dat{"DORVEX.DAT", false, {}};
};

/// Reads a data file whole, opened for reading only; nothing is created or changed. A
/// missing file (DOS errors 2 and 3) is not an error: `present` stays false. 0 or the error.
int ReadDataFile(FileSystem& files, DataFile& file);

/// Reads all three; on failure `failed` names the file. 0 or the DOS error.
int ReadBoardFiles(FileSystem& files, BoardFiles& board, std::string& failed);

/// The settings as a run reads them: the first 300 bytes, zero beyond a short file; the
/// defaults of a new file when it is missing.
INIStuff SettingsOf(const DataFile& ini);
/// The swap list as a run reads it: the first 20280 bytes, zero beyond a short file.
SwapStuff SwapListOf(const DataFile& swap);
/// Every whole record of the holiday file, also those beyond the run's 700.
std::vector<HolidayStuff> HolidayRecordsOf(const DataFile& dat);

/// A short description of a DOS error number for messages.
std::string DosErrorText(int error);

}  // namespace dorvex::ctl
