/*
 * Builds four reference tables from the shared choice tables and renders them as Markdown or
 * scdoc: the clear-screen, extra clear-screen and pause choices, and the HData meanings of each
 * holiday kind. Tables() rebuilds the list on each call, with Code and Name turning stored codes
 * and padded names into cell text. Both renderers walk the same tables in the same order, so the
 * two documents list the same rows.
 */
#include "text/value_tables.h"

#include <vector>

#include "board/names.h"
#include "calendar/holiday_record.h"
#include "rotation/board_codes.h"
#include "text/display_text.h"
#include "text/holiday_words.h"

namespace dorvex::ctl {

namespace {

/// A code as the documents write it: control bytes by name, the rest in backquotes.
std::string Code(const std::string& code) {
  // An empty code shows as "nothing" rather than as a blank cell.
  if (code.empty()) return "nothing";
  std::string out;
  std::string plain;
  // Closes the run of plain bytes gathered so far as one backquoted piece, with a space before it
  // unless it opens the result; "\x1b[2J" gives "ESC `[2J`".
  auto flush = [&] {
    if (!plain.empty()) out += (out.empty() ? "" : " ") + std::string("`") + plain + "`";
    plain.clear();
  };
  for (char c : code) {
    // Each named control byte first ends the pending plain run, so pieces keep the byte order of
    // the code.
    if (c == '\x1b') {
      flush();
      out += out.empty() ? "ESC" : " ESC";
    } else if (c == '\x0c') {
      flush();
      out += out.empty() ? "Ctrl-L" : " Ctrl-L";
    } else if (c == '\x01') {
      flush();
      out += out.empty() ? "Ctrl-A" : " Ctrl-A";
    } else {
      plain += c;
    }
  }
  // Emits any plain bytes left after the last control byte.
  flush();
  return out;
}

std::string Name(const char* name) {
  std::string shown = Shown(name);
  // Collapse the padding blanks the stored names carry.
  std::string out;
  for (char c : shown) {
    // Keeps only the first blank of each run, so "Foo   Bar " becomes "Foo Bar "; a single leading
    // or trailing blank stays.
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

struct Table {
  std::string title;
  std::vector<std::string> heads;
  std::vector<std::vector<std::string>> rows;
};

std::vector<Table> Tables() {
  std::vector<Table> tables;
  Table clear{"ClrScrType (DORVEX.INI offset 199): the clear-screen choice; 8 to 255 add `@CLS@` as 0 does",
              {"Value", "Name", "Clear code", "Colour code (ASCII screens)", "For"},
              {}};
  for (const ClearChoice& c : kClearChoices) {
    clear.rows.push_back({std::to_string(c.value), Name(c.name), Code(c.clear), Code(c.colour), c.software});
  }
  tables.push_back(clear);
  Table extra{"ClrScrExtra (offset 201, a byte the DOS program never reads): a known value here wins over ClrScrType; "
              "set ClrScrType to 1 beside it so the DOS program adds nothing; 0 = none",
              {"Value", "Name", "Clear code", "Colour code (ASCII screens)", "For"},
              {}};
  for (const ClearChoice& c : kClearExtraChoices) {
    extra.rows.push_back({std::to_string(c.value), Name(c.name), Code(c.clear), Code(c.colour), c.software});
  }
  tables.push_back(extra);
  Table pause{"PauseScrType (offset 200): the line after the screen's 22nd; 4 and 5 are new, and the DOS program "
              "treats them (and 6 to 255) as no pause",
              {"Value", "Name", "Pause line", "For"},
              {}};
  for (const PauseChoice& p : kPauseChoices) {
    pause.rows.push_back({std::to_string(p.value), Name(p.name), Code(p.pause), p.software});
  }
  tables.push_back(pause);
  Table hdata{"HData1 to HData4 of a holiday record (DORVEX.DAT), by HolidayType",
              {"HolidayType", "HData1", "HData2", "HData3", "HData4"},
              {}};
  for (const HDataMeaning& m : kHDataMeanings) {
    // The label indexes HoliTypeList by the kind number, so each kind in kHDataMeanings must be a
    // valid index there.
    hdata.rows.push_back({std::to_string(m.kind) + " " + HoliTypeList[m.kind], m.fields[0], m.fields[1], m.fields[2],
                          m.fields[3]});
  }
  tables.push_back(hdata);
  return tables;
}

}  // namespace

std::string ValueTablesMarkdown() {
  std::string out;
  for (const Table& t : Tables()) {
    // Each table is written as a title, a blank line, a header row, a separator with one ---| per
    // head, then one line per row.
    out += t.title + ":\n\n|";
    for (const std::string& h : t.heads) out += " " + h + " |";
    out += "\n|";
    for (size_t i = 0; i < t.heads.size(); ++i) out += "---|";
    out += "\n";
    for (const auto& row : t.rows) {
      out += "|";
      for (const std::string& cell : row) {
        std::string escaped;
        // A literal | would split the cell, so it is written as \|.
        for (char c : cell) escaped += c == '|' ? std::string("\\|") : std::string(1, c);
        out += " " + escaped + " |";
      }
      out += "\n";
    }
    out += "\n";
  }
  return out;
}

std::string ValueTablesScdoc() {
  std::string out;
  for (const Table& t : Tables()) {
    out += t.title + ":\n\n";
    for (const auto& row : t.rows) {
      // Each row becomes one list item: the first cell is bold and the others are "Head: value",
      // joined by a space after the first and by "; " after that, as in "- *0* Name: X; Clear
      // code: nothing".
      out += "- *" + row[0] + "*";
      for (size_t i = 1; i < row.size(); ++i) out += (i == 1 ? " " : "; ") + t.heads[i] + ": " + row[i];
      out += "\n";
    }
    out += "\n";
  }
  return out;
}

}  // namespace dorvex::ctl
