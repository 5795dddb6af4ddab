/*
 * Turns the TOML tables of an import document back into record fields. FieldReader has the same
 * Text, Number, Bytes and TextList calls as the export's writer, so the Visit*Fields functions
 * drive it over a record. Each call first resets its field to zero, then reads the key if it is
 * present. Every key asked for is recorded, and ReportUnknownKeys, called after all fields,
 * reports whatever was left over. Each problem is appended to the shared list with a place from
 * Place, and the field is left as far as it got.
 */
#pragma once

// Reads one record's fields out of a TOML table for the document import.

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <string>

#include <toml++/toml.h>

#include "text/code_page.h"
#include "checks/problem.h"
#include "support/pstring.h"
#include "document/toml_text.h"

namespace dorvex::ctl {

/// Where problems are reported: the document and a section name.
struct Place {
  const std::string& document;
  std::string section;  // e.g. "[[swap]] 3"

  std::string At(const toml::node* node, const std::string& key) const {
    std::string where = document;
    if (node != nullptr && node->source().begin.line > 0) where += ":" + std::to_string(node->source().begin.line);
    where += ": " + section;
    if (!key.empty()) where += (section.empty() ? "" : " ") + key;
    return where;
  }
};

/// Reads one record's fields out of a TOML table, noting every key it takes.
class FieldReader {
 public:
  FieldReader(const toml::table& table, Place place, Problems& problems)
      : table_(table), place_(std::move(place)), problems_(problems) {}

  template <size_t N>
  void Text(const char* key, Str<N>& s) {
    s = Str<N>{};
    // The _raw hex is read first and the text is applied over it; ApplyText leaves the bytes alone
    // when the text matches, so bytes beyond the length survive an unedited text.
    if (const toml::node* raw = Take(std::string(key) + "_raw")) {
      // N + 1 bytes: the length byte, then N characters.
      if (auto bytes = HexOf(raw, std::string(key) + "_raw", N + 1)) {
        s.length = (*bytes)[0];
        std::copy(bytes->begin() + 1, bytes->end(), s.chars.begin());
      }
    }
    if (const toml::node* node = Take(key)) ApplyText(node, key, s);
  }

  template <class T>
  void Number(const char* key, T& value) {
    value = 0;
    const toml::node* node = Take(key);
    if (node == nullptr) return;
    if (!node->is_integer()) {
      Report(node, key, "is not a whole number", "write a number without quotes");
      return;
    }
    int64_t v = node->as_integer()->get();
    // The range comes from T: for a uint8_t field it is 0 to 255, so 300 is reported and the field
    // stays 0.
    int64_t low = std::numeric_limits<T>::min();
    int64_t high = std::numeric_limits<T>::max();
    if (v < low || v > high) {
      Report(node, key, std::to_string(v) + " is out of range",
             "this field holds " + std::to_string(low) + " to " + std::to_string(high));
      return;
    }
    value = static_cast<T>(v);
  }

  template <size_t N>
  void Bytes(const char* key, std::array<uint8_t, N>& bytes) {
    bytes = {};
    if (const toml::node* node = Take(key)) {
      if (auto got = HexOf(node, key, N)) std::copy(got->begin(), got->end(), bytes.begin());
    }
  }

  template <size_t N, size_t M>
  void TextList(const char* key, std::array<Str<N>, M>& list) {
    list = {};
    std::string raw_key = std::string(key) + "_raw";
    // Raw positions are read first, then the list's texts go over them, as for a single Text.
    if (const toml::node* raw = Take(raw_key)) {
      if (const toml::table* positions = raw->as_table()) {
        for (auto&& [position, node] : *positions) {
          size_t k = PositionOf(std::string(position.str()), M);
          std::string name = raw_key + " " + std::string(position.str());
          if (k == 0) {
            Report(&node, name, "is not a position", "positions are 1 to " + std::to_string(M));
          } else if (auto bytes = HexOf(&node, name, N + 1)) {
            list[k - 1].length = (*bytes)[0];
            std::copy(bytes->begin() + 1, bytes->end(), list[k - 1].chars.begin());
          }
        }
      } else {
        Report(raw, raw_key, "is not a table of positions", "write it as { 3 = \"...\" }");
      }
    }
    const toml::node* node = Take(key);
    if (node == nullptr) return;
    const toml::array* names = node->as_array();
    if (names == nullptr) {
      Report(node, key, "is not a list", "write it as [\"NAME1\", \"NAME2\"]");
      return;
    }
    // A list that is too long is rejected whole; its positions keep what the raw table gave.
    if (names->size() > M) {
      Report(node, key, "holds " + std::to_string(names->size()) + " names", "at most " + std::to_string(M));
      return;
    }
    for (size_t k = 0; k < names->size(); ++k) {
      // Positions past the end of the list keep their raw bytes or stay empty.
      ApplyText(names->get(k), std::string(key) + " position " + std::to_string(k + 1), list[k]);
    }
  }

  /// A byte that is given by its own key over bytes read before; left as it is when the key
  /// is not there.
  void Overlay(const char* key, uint8_t& byte) {
    // A missing key is still marked as taken. When the key is given, Number resets value to 0
    // first, so an invalid value also leaves the byte 0 beside its report.
    if (table_.get(key) == nullptr) {
      taken_.insert(key);
      return;
    }
    uint8_t value = 0;
    Number(key, value);
    byte = value;
  }

  /// Reports every key of the table that no field took.
  void ReportUnknownKeys() {
    // Correct only after every field has been read, since taken_ fills as the fields are visited.
    for (auto&& [key, node] : table_) {
      if (taken_.count(std::string(key.str())) == 0) {
        Report(&node, std::string(key.str()), "is not a field of this record",
               "check the spelling; dorvexctl export writes every field");
      }
    }
  }

 private:
  const toml::node* Take(const std::string& key) {
    taken_.insert(key);
    return table_.get(key);
  }

  void Report(const toml::node* node, const std::string& key, const std::string& what, const std::string& hint) {
    problems_.push_back({place_.At(node, key), what, hint});
  }

  /// The text of a node, as code page 437 within N characters, put over the stored bytes
  /// unless it is the text they already hold.
  template <size_t N>
  void ApplyText(const toml::node* node, const std::string& key, Str<N>& s) {
    if (!node->is_string()) {
      Report(node, key, "is not a text", "write it in quotes");
      return;
    }
    std::optional<std::string> text = Utf8ToCp437(node->as_string()->get());
    if (!text) {
      Report(node, key, "holds a character that code page 437 does not have", "use the characters a DOS screen shows");
      return;
    }
    if (text->size() > N) {
      Report(node, key, "is " + std::to_string(text->size()) + " characters long",
             "this field holds at most " + std::to_string(N));
      return;
    }
    if (*text != s.Text()) s.Assign(*text);
  }

  std::optional<std::vector<uint8_t>> HexOf(const toml::node* node, const std::string& key, size_t size) {
    std::optional<std::vector<uint8_t>> bytes;
    if (node->is_string()) bytes = FromHex(node->as_string()->get());
    // The size must be exact: a non-string, bad hex or a wrong count is reported and gives
    // nullopt; 4 bytes want 8 digits.
    if (!bytes || bytes->size() != size) {
      Report(node, key, "is not " + std::to_string(size) + " bytes in hex",
             "write " + std::to_string(2 * size) + " hex digits in quotes, or remove the line");
      return std::nullopt;
    }
    return bytes;
  }

  static size_t PositionOf(const std::string& key, size_t max) {
    // At most three digits keeps stoul from overflowing; "007" is accepted as 7, while 0, empty
    // text or anything past max gives 0, the not-a-position value.
    if (key.empty() || key.size() > 3 || key.find_first_not_of("0123456789") != std::string::npos) return 0;
    size_t k = std::stoul(key);
    return k >= 1 && k <= max ? k : 0;
  }

  const toml::table& table_;
  Place place_;
  Problems& problems_;
  std::set<std::string> taken_;
};

}  // namespace dorvex::ctl
