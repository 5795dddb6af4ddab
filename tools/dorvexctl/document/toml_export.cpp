/*
 * Turns the three data files into one TOML document for the export command. ExportDocument writes
 * the header and the top-level keys, then a [settings] table, one [[swap]] table per swap entry
 * and one [[holiday]] table per record. The Visit*Fields functions walk each record and call
 * FieldWriter's Text, Number, Bytes and TextList for every field. Size details that no field
 * carries, such as a short file or trailing bytes, go into [files."NAME"] tables at the end. A
 * file that is absent gets no section.
 */
#include "document/toml_export.h"

#include <span>

#include "text/code_page.h"
#include "text/display_text.h"
#include "text/holiday_words.h"
#include "rotation/board_codes.h"
#include "board/names.h"
#include "board/record_fields.h"
#include "document/toml_text.h"

namespace dorvex::ctl {

namespace {

constexpr const char* kHeader =
    "# Dorvex data files, written by dorvexctl export; read back with: dorvexctl import FILE\n"
    "# Texts are shown in UTF-8 and stored in code page 437. A field that is not listed is\n"
    "# zero. A key ending in _raw holds a text field's stored bytes in hex (length byte\n"
    "# first) where the text alone would not give them back; edit the text, not the hex.\n"
    "# A section that is left out leaves its file as it is. The [[swap]] sections are the\n"
    "# swap list's entries in order (at most 20), the [[holiday]] sections the holiday\n"
    "# records in file order; remove a section and the later ones move up.\n"
    "# ClrScrType and PauseScrType: the note after each value says what a run adds to an\n"
    "# installed screen; ClrScrExtra (a byte the DOS program never reads) holds the choices\n"
    "# for Mystic, WWIV 5 and Synchronet's own codes: 1, 2, 3 (0 = none). The values are\n"
    "# listed in man dorvex. The notes after HData1..HData4 say what each holds for the kind.\n";

/// The bytes of a stored string: length byte, then the characters.
template <size_t N>
std::vector<uint8_t> StoredBytes(const Str<N>& s) {
  // Brace initialization with one value makes a one-element vector holding the length, not a
  // vector of that many zeros.
  std::vector<uint8_t> bytes{s.length};
  bytes.insert(bytes.end(), s.chars.begin(), s.chars.end());
  return bytes;
}

/// True when the text gives the stored bytes back: length within the maximum, zeros beyond.
template <size_t N>
bool TextIsExact(const Str<N>& s) {
  // The && keeps subspan from being called with a length beyond N. With N = 8, length 3 and "ABC"
  // followed by zeros, the text is exact; any nonzero byte after the third makes it inexact.
  return s.length <= N && AllZero(std::span<const uint8_t>(s.chars).subspan(s.length));
}

// Notes are chosen by key name alone, and the value is cut to a byte first.
std::string NoteFor(const std::string& key, long value) {
  auto byte = static_cast<uint8_t>(value);
  if (key == "ClrScrType") return ClrScrChoice(byte);
  if (key == "PauseScrType") return PauseScrChoice(byte);
  if (key == "ClrScrExtra") return ClrScrExtraChoice(byte);
  if (key == "OnOffSwitch" || key == "HolidayFlag") return SwitchName(byte);
  if (key == "SequenceType") return SequenceName(byte);
  if (key == "HolidayType") return KindName(byte);
  return "";
}

/// Writes one record's fields as TOML keys.
class FieldWriter {
 public:
  explicit FieldWriter(std::string& out) : out_(out) {}

  /// The holiday record whose fields follow, or none.
  void SetHoliday(const HolidayStuff* holiday) { holiday_ = holiday; }

  template <size_t N>
  void Text(const char* key, const Str<N>& s) {
    out_ += std::string(key) + " = " + TomlString(Cp437ToUtf8(s.Text())) + "\n";
    if (!TextIsExact(s)) out_ += std::string(key) + "_raw = \"" + Hex(StoredBytes(s)) + "\"\n";
  }

  template <class T>
  void Number(const char* key, T value) {
    out_ += std::string(key) + " = " + std::to_string(value);
    // For HData keys, while a holiday is set, this note is replaced; key[5] is the digit, so
    // "HData3" asks for rule datum 3.
    std::string note = NoteFor(key, static_cast<long>(value));
    // What a holiday's rule data mean for its kind.
    if (holiday_ != nullptr && std::string_view(key).starts_with("HData")) note = RuleDataNote(*holiday_, key[5] - '0');
    if (!note.empty()) out_ += "  # " + note;
    out_ += "\n";
  }

  template <size_t N>
  void Bytes(const char* key, const std::array<uint8_t, N>& bytes) {
    // An all-zero array writes no key at all, which the header's rule that an unlisted field is
    // zero relies on.
    if (!AllZero(bytes)) out_ += std::string(key) + " = \"" + Hex(bytes) + "\"\n";
  }

  template <size_t N, size_t M>
  void TextList(const char* key, const std::array<Str<N>, M>& list) {
    // used is one past the last non-empty name, so trailing empty names are left out and inner
    // ones are kept as "": names at 1 and 3 give three list items.
    size_t used = 0;
    for (size_t k = 0; k < M; ++k) {
      if (!list[k].Text().empty()) used = k + 1;
    }
    out_ += std::string(key) + " = [";
    for (size_t k = 0; k < used; ++k) {
      out_ += (k == 0 ? "" : ", ") + TomlString(Cp437ToUtf8(list[k].Text()));
    }
    out_ += "]\n";
    std::string raw;
    // The raw table covers all M positions, including ones past used, keyed by their 1-based
    // position.
    for (size_t k = 0; k < M; ++k) {
      if (TextIsExact(list[k])) continue;
      raw += (raw.empty() ? "" : ", ") + std::to_string(k + 1) + " = \"" + Hex(StoredBytes(list[k])) + "\"";
    }
    if (!raw.empty()) out_ += std::string(key) + "_raw = { " + raw + " }\n";
  }

 private:
  std::string& out_;
  const HolidayStuff* holiday_ = nullptr;
};

/// The [files."NAME"] table for a file whose size is not whole records.
void WriteFileShape(std::string& out, const DataFile& file, size_t record_size, bool whole_records) {
  // A multi-record file puts only the remainder after its last whole record in extra. A
  // single-record file gives length when it is short, the bytes past the record when it is long,
  // and nothing when its size is exact.
  size_t size = file.bytes.size();
  std::string keys;
  if (whole_records) {
    size_t rest = size % record_size;
    if (rest != 0) keys += "extra = \"" + Hex(std::span<const uint8_t>(file.bytes).subspan(size - rest)) + "\"\n";
  } else if (size < record_size) {
    keys += "length = " + std::to_string(size) + "  # the file is shorter than its record\n";
  } else if (size > record_size) {
    keys += "extra = \"" + Hex(std::span<const uint8_t>(file.bytes).subspan(record_size)) + "\"\n";
  }
  if (!keys.empty()) out += "\n[files.\"" + file.name + "\"]\n" + keys;
}

}  // namespace

std::string ExportDocument(const BoardFiles& board) {
  std::string out = kHeader;
  out += "format = 1\n";
  // TOML needs top-level keys before the first table header, so this goes right after format. An
  // empty holiday list, unlike a missing section, makes import write the file, whose bytes then
  // come only from extra.
  if (board.dat.present && board.dat.bytes.size() < kHolidaySize) {
    out += "holiday = []  # DORVEX.DAT holds no whole record\n";
  }
  FieldWriter writer(out);

  if (board.ini.present) {
    out += "\n[settings]  # DORVEX.INI\n";
    INIStuff ini = SettingsOf(board.ini);
    uint8_t extra = ClrScrExtra(ini);
    // The first reserved byte is written as ClrScrExtra, not inside Filler's hex.
    ini.Filler[0] = 0;
    VisitINIFields(ini, writer);
    writer.Number("ClrScrExtra", extra);
  }
  if (board.swap.present) {
    SwapStuff swap = SwapListOf(board.swap);
    // All SwapMax entries are written, empty ones too, since import fills the entries by their
    // order in the document.
    for (int i = 1; i <= SwapMax; ++i) {
      const SwapEntry& e = swap.Entry(i);
      out += "\n# DORVEX.SWP entry " + std::to_string(i) + ": " + (e.OnOffSwitch == 1 ? "active" : "inactive") + "\n";
      out += "[[swap]]\n";
      VisitSwapFields(e, writer);
    }
  }
  if (board.dat.present) {
    std::vector<HolidayStuff> records = HolidayRecordsOf(board.dat);
    std::vector<int> internal_places = InternalPlaces(records);
    for (size_t r = 0; r < records.size(); ++r) {
      const HolidayStuff& h = records[r];
      out += "\n# DORVEX.DAT record " + std::to_string(r + 1) + ": " + Shown(h.HolidayName.Text()) + ", " +
             SwitchName(h.OnOffSwitch) + ", " + KindName(h.HolidayType) + ": " + RuleInWords(h, internal_places[r]) + "\n";
      out += "[[holiday]]\n";
      writer.SetHoliday(&h);
      VisitHolidayFields(h, writer);
      // Cleared so Number stops annotating HData keys once this record's fields are done.
      writer.SetHoliday(nullptr);
    }
  }
  if (board.ini.present) WriteFileShape(out, board.ini, kINISize, false);
  if (board.swap.present) WriteFileShape(out, board.swap, kSwapSize, false);
  if (board.dat.present) WriteFileShape(out, board.dat, kHolidaySize, true);
  return out;
}

}  // namespace dorvex::ctl
