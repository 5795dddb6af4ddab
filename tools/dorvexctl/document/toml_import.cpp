/*
 * Reads an import document and builds the bytes of each file it describes. ParseDocument parses
 * the TOML and checks the top-level keys and the names under [files]. For each present section it
 * fills records through FieldReader, encodes them to record images and shapes those with
 * ReadFileShape and Shaped. Values the run would not understand go to result.warnings with their
 * places, while real problems go to the caller's list. Any new problem makes it return an empty
 * ImportedFiles.
 */
#include "document/toml_import.h"

#include <toml++/toml.h>

#include "calendar/holiday_record.h"
#include "board/record_fields.h"
#include "checks/check.h"
#include "settings/ini_record.h"
#include "settings/swap_record.h"
#include "document/toml_field_reader.h"
#include "document/toml_text.h"

namespace dorvex::ctl {

namespace {

/// The table of an array element, or a problem.
const toml::table* TableAt(const toml::node& node, const Place& place, Problems& problems) {
  // Reports a non-table element and returns null, so the caller skips reading it.
  const toml::table* table = node.as_table();
  if (table == nullptr) problems.push_back({place.At(&node, ""), "is not a table", "write it as a [[...]] section"});
  return table;
}

/// Sizes of a file as the document gives them: a short length or bytes beyond the records.
struct FileShape {
  std::optional<size_t> length;
  std::vector<uint8_t> extra;
};

// Called even when the section is missing, so a [files] table for a file the document does not
// otherwise describe is still reported.
FileShape ReadFileShape(const toml::table* files, const std::string& name, bool whole_records, size_t record_size,
                        bool section_given, const std::string& document, Problems& problems) {
  FileShape shape;
  const toml::node* node = files != nullptr ? files->get(name) : nullptr;
  if (node == nullptr) return shape;
  Place place{document, "[files.\"" + name + "\"]"};
  const toml::table* table = node->as_table();
  if (table == nullptr) {
    problems.push_back({place.At(node, ""), "is not a table", "write it as a [files.\"" + name + "\"] section"});
    return shape;
  }
  if (!section_given) {
    problems.push_back({place.At(node, ""), "describes a file that the document has no section for",
                        "remove it, or add the file's section"});
  }
  for (auto&& [key, value] : *table) {
    std::string k(key.str());
    // length applies only to single-record files; under DORVEX.DAT it falls to the not-known
    // report. It must be below the record size, since a full-length file needs no key.
    if (k == "length" && !whole_records) {
      if (!value.is_integer() || value.as_integer()->get() < 0 ||
          value.as_integer()->get() >= static_cast<int64_t>(record_size)) {
        problems.push_back({place.At(&value, k), "is not a length below " + std::to_string(record_size),
                            "remove it to write the whole record"});
      } else {
        shape.length = static_cast<size_t>(value.as_integer()->get());
      }
    } else if (k == "extra") {
      std::optional<std::vector<uint8_t>> bytes;
      if (value.is_string()) bytes = FromHex(value.as_string()->get());
      // For DORVEX.DAT, extra must be shorter than a record, since a whole record belongs in a
      // [[holiday]] section; the other files accept any length.
      if (!bytes || (whole_records && bytes->size() >= record_size)) {
        problems.push_back({place.At(&value, k),
                            whole_records ? "is not fewer than " + std::to_string(record_size) + " bytes in hex"
                                          : "is not bytes in hex",
                            whole_records ? "add a whole record as a section instead" : "write hex digits in quotes"});
      } else {
        shape.extra = *bytes;
      }
    } else {
      problems.push_back({place.At(&value, k), "is not known here", "only length and extra may be given"});
    }
  }
  if (shape.length && !shape.extra.empty()) {
    problems.push_back({place.At(node, ""), "gives both a short length and extra bytes", "keep one of them"});
  }
  return shape;
}

/// The file's bytes: the record image, cut to a short length when nothing is lost by it,
/// followed by the extra bytes.
std::vector<uint8_t> Shaped(std::vector<uint8_t> image, const FileShape& shape) {
  if (shape.length) {
    // With a length of 10, the image is cut to its first 10 bytes only when all bytes after them
    // are zero.
    bool tail_is_zero = AllZero(std::span<const uint8_t>(image).subspan(*shape.length));
    // An edited field beyond the short length wins: the whole record is written.
    if (tail_is_zero) image.resize(*shape.length);
  }
  // Extra bytes go after the image, whether it was cut or not.
  image.insert(image.end(), shape.extra.begin(), shape.extra.end());
  return image;
}

/// Places the values a record holds that the run does not understand at their lines, or at
/// the section's line for a value given by leaving its key out.
void AddWarnings(const Problems& found, const toml::table& table, const Place& place, Problems& warnings) {
  for (const Problem& p : found) {
    // A found problem's place names a field key, which is used to find its node.
    const toml::node* node = table.get(p.place);
    // ClrScrExtra may have come in Filler's first byte.
    if (node == nullptr && p.place == "ClrScrExtra") node = table.get("Filler");
    // Falls back to the table itself, giving the section's position when the key was left out.
    warnings.push_back({place.At(node != nullptr ? node : &table, p.place), p.what, p.hint});
  }
}

}  // namespace

ImportedFiles ParseDocument(std::string_view text, const std::string& document, Problems& problems) {
  ImportedFiles result;
  toml::table root;
  try {
    // The document name is passed as the source path, so parse errors and node positions refer to
    // it.
    root = toml::parse(text, document);
  } catch (const toml::parse_error& e) {
    // A parse error yields one problem and an empty result.
    problems.push_back({document + ":" + std::to_string(e.source().begin.line), std::string(e.description()),
                        "this is not valid TOML; see the line named"});
    return result;
  }
  // Only problems added from here on decide the outcome; the caller's list may already hold some.
  size_t problems_before = problems.size();
  Place top{document, ""};

  // format is checked only when present; leaving it out is not reported.
  for (auto&& [key, node] : root) {
    std::string k(key.str());
    if (k == "format") {
      if (!node.is_integer() || node.as_integer()->get() != 1) {
        problems.push_back({top.At(&node, "format"), "is not 1", "this dorvexctl reads documents of format 1"});
      }
    } else if (k != "settings" && k != "swap" && k != "holiday" && k != "files") {
      problems.push_back({top.At(&node, k), "is not a section of a Dorvex document",
                          "the sections are [settings], [[swap]], [[holiday]] and [files]"});
    }
  }
  // Null both when there is no files key and when it is not a table; only the second case is a
  // problem.
  const toml::table* files = root["files"].as_table();
  if (root.contains("files") && files == nullptr) {
    problems.push_back({top.At(root.get("files"), "files"), "is not a table", "write it as [files.\"NAME\"]"});
  }
  if (files != nullptr) {
    for (auto&& [key, node] : *files) {
      std::string k(key.str());
      if (k != "DORVEX.INI" && k != "DORVEX.SWP" && k != "DORVEX.DAT") {
        problems.push_back({top.At(&node, "[files.\"" + k + "\"]"), "is not a Dorvex data file",
                            "the files are DORVEX.INI, DORVEX.SWP and DORVEX.DAT"});
      }
    }
  }

  if (const toml::node* node = root.get("settings")) {
    Place place{document, "[settings]"};
    // If settings is not a table the defaults are still encoded, but the reported problem makes
    // the whole result empty.
    INIStuff ini;
    if (const toml::table* table = TableAt(*node, place, problems)) {
      FieldReader reader(*table, place, problems);
      VisitINIFields(ini, reader);
      // Runs after the visit, so a ClrScrExtra key replaces the first byte that Filler's hex gave;
      // without the key, that byte stands.
      reader.Overlay("ClrScrExtra", ini.Filler[0]);
      reader.ReportUnknownKeys();
      AddWarnings(SettingsValueProblems(ini), *table, place, result.warnings);
    }
    INIImage image = EncodeINI(ini);
    FileShape shape = ReadFileShape(files, "DORVEX.INI", false, kINISize, true, document, problems);
    result.ini = Shaped(std::vector<uint8_t>(image.begin(), image.end()), shape);
  } else {
    ReadFileShape(files, "DORVEX.INI", false, kINISize, false, document, problems);
  }

  if (const toml::node* node = root.get("swap")) {
    SwapStuff swap;
    const toml::array* entries = node->as_array();
    // Fewer than SwapMax sections leave the remaining entries as SwapStuff's defaults; more are
    // rejected outright.
    if (entries == nullptr || entries->size() > static_cast<size_t>(SwapMax)) {
      problems.push_back({top.At(node, "swap"), "is not a list of at most 20 [[swap]] sections",
                          "the swap list holds 20 entries; remove the extra ones"});
    } else {
      for (size_t i = 0; i < entries->size(); ++i) {
        Place place{document, "[[swap]] " + std::to_string(i + 1)};
        if (const toml::table* table = TableAt(*entries->get(i), place, problems)) {
          FieldReader reader(*table, place, problems);
          VisitSwapFields(swap.entries[i], reader);
          reader.ReportUnknownKeys();
          AddWarnings(SwapValueProblems(swap.entries[i]), *table, place, result.warnings);
        }
      }
    }
    SwapImage image = EncodeSwap(swap);
    FileShape shape = ReadFileShape(files, "DORVEX.SWP", false, kSwapSize, true, document, problems);
    result.swap = Shaped(std::vector<uint8_t>(image.begin(), image.end()), shape);
  } else {
    ReadFileShape(files, "DORVEX.SWP", false, kSwapSize, false, document, problems);
  }

  if (const toml::node* node = root.get("holiday")) {
    std::vector<uint8_t> bytes;
    const toml::array* records = node->as_array();
    if (records == nullptr) {
      problems.push_back({top.At(node, "holiday"), "is not a list of [[holiday]] sections",
                          "write each holiday as a [[holiday]] section"});
    } else {
      // Each element becomes one record image in document order, even one that is not a table,
      // though that case is also reported.
      for (size_t r = 0; r < records->size(); ++r) {
        Place place{document, "[[holiday]] " + std::to_string(r + 1)};
        HolidayStuff h;
        if (const toml::table* table = TableAt(*records->get(r), place, problems)) {
          FieldReader reader(*table, place, problems);
          VisitHolidayFields(h, reader);
          reader.ReportUnknownKeys();
          AddWarnings(HolidayValueProblems(h), *table, place, result.warnings);
        }
        HolidayImage image = EncodeHoliday(h);
        bytes.insert(bytes.end(), image.begin(), image.end());
      }
    }
    // An empty list with extra bytes gives a file of just those bytes, as export writes for a
    // DORVEX.DAT shorter than a record.
    FileShape shape = ReadFileShape(files, "DORVEX.DAT", true, kHolidaySize, true, document, problems);
    result.dat = Shaped(bytes, shape);
  } else {
    ReadFileShape(files, "DORVEX.DAT", true, kHolidaySize, false, document, problems);
  }

  // Any new problem throws away all files, the warnings included.
  if (problems.size() != problems_before) return ImportedFiles{};
  return result;
}

}  // namespace dorvex::ctl
