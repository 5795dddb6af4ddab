#pragma once

#include <string>

#include "board/data_files.h"

namespace dorvex::ctl {

/// The three data files as one TOML document. Every byte of every present file is in it:
/// fields by name, and where a text alone cannot give the stored bytes back (bytes beyond a
/// string's length, a length byte beyond its maximum), the field's bytes in hex as well.
std::string ExportDocument(const BoardFiles& board);

}  // namespace dorvex::ctl
