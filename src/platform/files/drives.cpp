/*
 * Parses the semicolon-separated drive mapping into Drive entries and finds a drive by its letter.
 * ParseDriveMapping splits the value at each ";", trims each pair, checks the letter, rejects a
 * letter given twice through Find, checks the directory with the platform's IsAbsoluteHostDir and
 * asks the caller's prober whether it exists. Entries collect in a local mapping that is moved
 * into `*mapping` only when every pair passes, so a failure leaves `*mapping` as it was.
 */
#include "platform/files/drives.h"

namespace dorvex {

namespace {


// ASCII-only upper-casing that does not depend on the locale.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

bool Fail(std::string* problem, const std::string& what) {
  *problem = "DORVEX_DRIVES: " + what;
  return false;
}

}  // namespace

const Drive* DriveMapping::Find(char letter) const {
  for (const Drive& drive : drives) {
    // Parsing stores only upper-case letters, so upper-casing the asked letter is enough for a
    // match in either case.
    if (drive.letter == AsciiUpper(letter)) return &drive;
  }
  return nullptr;
}

bool ParseDriveMapping(std::string_view value, const DirectoryProber& probe, DriveMapping* mapping,
                       std::string* problem) {
  DriveMapping parsed;
  // Each pass takes the text up to the next ";", or all the rest when there is none, since substr
  // with npos reaches the end.
  while (true) {
    std::string_view::size_type semicolon = value.find(';');
    std::string_view pair = TrimBlanks(value.substr(0, semicolon));
    if (!pair.empty()) {
      std::string_view::size_type equals = pair.find('=');
      if (equals == std::string_view::npos) return Fail(problem, Quoted(pair) + " has no \"=\"; write LETTER=" + std::string(kHostDirExample) +
                                             " pairs separated by \";\"");
      std::string_view letter = TrimBlanks(pair.substr(0, equals));
      std::string dir(TrimBlanks(pair.substr(equals + 1)));
      // A letter part that is not exactly one character becomes '\0', which the range check below
      // rejects; "CD=/x" fails there.
      char upper = letter.size() == 1 ? AsciiUpper(letter[0]) : '\0';
      if (upper < 'A' || upper > 'Z') {
        return Fail(problem, Quoted(pair) + ": " + Quoted(letter) + " is not a drive letter (A to Z)");
      }
      // Find on the partial result catches "c=/a;C=/b" as drive C given twice.
      if (parsed.Find(upper) != nullptr) return Fail(problem, std::string("drive ") + upper + " is given twice");
      if (dir.empty()) return Fail(problem, Quoted(pair) + ": no host directory for drive " + upper);
      if (!IsAbsoluteHostDir(dir)) {
        return Fail(problem, Quoted(pair) + ": the host directory " + Quoted(dir) + " is not an absolute path (" +
                                 std::string(kAbsoluteHostDirHint) + ")");
      }
      while (dir.size() > 1 && dir.back() == '/' && dir[dir.size() - 2] != ':') dir.pop_back();
      // The trailing slashes were dropped just above, except for a lone "/" and a root after a
      // colon: "/dos/c//" becomes "/dos/c", "D:/" stays.
      DirectoryProbe found = probe(dir);
      if (found.kind == DirectoryProbe::kMissing) {
        return Fail(problem, Quoted(pair) + ": the host directory " + dir + " does not exist");
      }
      if (found.kind == DirectoryProbe::kNotDirectory) {
        return Fail(problem, Quoted(pair) + ": " + dir + " is not a directory");
      }
      parsed.drives.push_back(Drive{upper, dir, found.real_path});
    }
    // A trailing ";" leaves an empty last pair, which the empty check skips.
    if (semicolon == std::string_view::npos) break;
    value.remove_prefix(semicolon + 1);
  }
  *mapping = std::move(parsed);
  return true;
}

}  // namespace dorvex
