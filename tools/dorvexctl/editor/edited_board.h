#pragma once

#include <cstdint>
#include <vector>

#include "board/data_files.h"
#include "board/replace_files.h"

namespace dorvex::ctl::editor {

/// The three data files being edited: the records, and the files as they were read, so that
/// every byte the editor does not change is written back as it was.
struct EditedBoard {
  BoardFiles read;  // as on the disk when read, or when last saved
  INIStuff ini;
  SwapStuff swap;
  std::vector<HolidayStuff> holidays;  // every whole record, also those beyond 700

  /// Takes the files as read.
  static EditedBoard From(const BoardFiles& files);

  /// The files' new contents: the records over what was read, a short file kept short where
  /// nothing beyond it was set, bytes beyond the records kept.
  std::vector<uint8_t> IniBytes() const;
  std::vector<uint8_t> SwapBytes() const;
  std::vector<uint8_t> DatBytes() const;

  /// The files whose contents differ from what was read (a missing file counts as changed
  /// once its records differ from what a run would take for it).
  std::vector<NewFile> ChangedFiles() const;

  /// The board as the records now are, as if it lay on the disk.
  BoardFiles AsFiles() const;
};

/// The bytes after `record_size` bytes of a file (those a run never reads), for a file that
/// is longer than its records.
std::vector<uint8_t> BytesBeyond(const DataFile& file, size_t record_size);

}  // namespace dorvex::ctl::editor
