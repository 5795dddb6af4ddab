#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/problem.h"

namespace dorvex::ctl {

/// What a document gives: the new contents of each file that it has a section for.
struct ImportedFiles {
  std::optional<std::vector<uint8_t>> ini;
  std::optional<std::vector<uint8_t>> swap;
  std::optional<std::vector<uint8_t>> dat;
  /// Values the run does not understand (ClrScrType 99, HolidayType 9 ...), each with its
  /// line; the files are still given, since old files hold such values.
  Problems warnings;
};

/// Reads a document as written by ExportDocument (and edited by hand). Every problem is
/// listed with its line; the files are given only when there is none.
ImportedFiles ParseDocument(std::string_view text, const std::string& document_name, Problems& problems);

}  // namespace dorvex::ctl
