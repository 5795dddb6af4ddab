/*
 * Reads the board's three data files for the commands and moves them to and from one TOML
 * document. Export encodes the files that are present into a single document written to a file or
 * to standard output. Import reads the document and validates it whole. It then compares each
 * section with the current file and replaces only those that differ, so a document with problems
 * changes nothing. LoadBoard is the shared reader that calendar, check, preview, show, export and
 * import call first.
 */
#include <fstream>

#include "commands/commands.h"
#include "board/data_files.h"
#include "board/replace_files.h"
#include "platform/dos_error.h"
#include "platform/files/host_file_path.h"
#include "document/toml_export.h"
#include "document/toml_import.h"

namespace dorvex::ctl {

namespace {

/// The largest document import reads: a whole board's is far under 1 MiB.
constexpr size_t kLargestDocument = 16 * 1024 * 1024;

}  // namespace

// ReadBoardFiles returns a nonzero DOS error and names the failing file in failed; callers then
// test each file's present flag themselves.
bool LoadBoard(CtlContext& ctx, BoardFiles& board) {
  std::string failed;
  if (int err = ReadBoardFiles(ctx.files, board, failed)) {
    ctx.err << "dorvexctl: cannot read " << failed << ": " << DosErrorText(err)
            << ". Check that the file is readable and run dorvexctl in the board's Dorvex directory (or give -C DIR).\n";
    return false;
  }
  return true;
}

int CmdExport(CtlContext& ctx, const std::string& path) {
  BoardFiles board;
  if (!LoadBoard(ctx, board)) return kExitUsage;
  // Export goes on when at least one of the three files is present.
  if (!board.ini.present && !board.swap.present && !board.dat.present) {
    ctx.err << "dorvexctl: no DORVEX.INI, DORVEX.SWP or DORVEX.DAT here: nothing to export. "
               "Run dorvexctl in the board's Dorvex directory, or give -C DIR.\n";
    return kExitUsage;
  }
  std::string document = ExportDocument(board);
  // An empty path or "-" means standard output; the exit code follows the stream's state after
  // writing.
  if (path.empty() || path == "-") {
    ctx.out << document;
    return ctx.out.good() ? kExitFine : kExitUsage;
  }
  // Binary mode keeps the document's bytes unchanged, and trunc drops any older content.
  std::ofstream file(HostFilePath(path), std::ios::binary | std::ios::trunc);
  file << document;
  // Closing before the check makes a failed flush of the last bytes show in the stream's state.
  file.close();
  if (!file) {
    ctx.err << "dorvexctl: cannot write " << path << ". Check the name and that its directory is writable.\n";
    return kExitUsage;
  }
  return kExitFine;
}

int CmdImport(CtlContext& ctx, const std::string& path) {
  std::string text;
  // The document is read with a 16 MiB limit; each failure case returns before any board file is
  // read.
  switch (ctx.read_document(path, kLargestDocument, text)) {
    case DocumentRead::kRead:
      break;
    case DocumentRead::kCannotRead:
      ctx.err << "dorvexctl: cannot read " << path << ". Check the name; make one with: dorvexctl export " << path
              << "\n";
      return kExitUsage;
    case DocumentRead::kNotRegularFile:
      ctx.err << "dorvexctl: cannot read " << path << ": it is not a regular file (a directory, a device or a pipe); "
              << "no file was changed. Give a document made with: dorvexctl export FILE\n";
      return kExitUsage;
    case DocumentRead::kTooLarge:
      ctx.err << "dorvexctl: cannot read " << path << ": it is larger than 16 MiB, and a whole board's document is "
              << "far smaller; no file was changed. Give a document made with: dorvexctl export FILE\n";
      return kExitUsage;
  }
  Problems problems;
  // Parsing collects every problem rather than stopping at the first; any problem ends the import
  // before the board is even loaded.
  ImportedFiles imported = ParseDocument(text, path, problems);
  if (!problems.empty()) {
    for (const Problem& p : problems) ctx.err << FormatProblem(p) << "\n";
    ctx.err << "dorvexctl: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in "
            << path << "; no file was changed. Correct the document and import it again.\n";
    return kExitProblems;
  }
  // A document that parses but holds none of the three sections is also refused, with
  // kExitProblems.
  if (!imported.ini && !imported.swap && !imported.dat) {
    ctx.err << "dorvexctl: " << path << " has no [settings], [[swap]] or [[holiday]] section, so there is nothing to "
            << "import; no file was changed. Make the document with: dorvexctl export " << path << "\n";
    return kExitProblems;
  }

  BoardFiles board;
  if (!LoadBoard(ctx, board)) return kExitUsage;
  std::vector<NewFile> changed;
  std::vector<bool> created;  // by changed's order: the file did not exist before
  // Adds a section's bytes to changed unless the file exists with identical bytes; created runs
  // parallel to changed and records whether the file was absent. A section missing from the
  // document leaves its file alone.
  auto consider = [&](const std::optional<std::vector<uint8_t>>& bytes, const DataFile& current) {
    if (!bytes) return;
    if (current.present && current.bytes == *bytes) {
      ctx.out << current.name << ": unchanged\n";
    } else {
      changed.push_back({current.name, *bytes});
      created.push_back(!current.present);
    }
  };
  consider(imported.ini, board.ini);
  consider(imported.swap, board.swap);
  consider(imported.dat, board.dat);

  std::string failed;
  size_t replaced = 0;
  // replaced counts the files written before any failure, in changed's order, so the first
  // replaced entries of changed are the ones reported below.
  int err = ReplaceFiles(ctx.files, changed, failed, replaced);
  // A lock violation gets its own message and returns before any file is listed.
  if (err == kDosLockViolation) {
    ctx.err << "dorvexctl: Another Dorvex run is working in this directory; no file was changed. Import again when "
               "it has ended.\n";
    return kExitUsage;
  }
  // Listed even when a later file failed, so the output shows exactly which files did change.
  for (size_t i = 0; i < replaced; ++i) {
    ctx.out << changed[i].name << (created[i] ? ": created (" : ": replaced (") << changed[i].bytes.size()
            << " bytes)\n";
  }
  if (err != 0) {
    ctx.err << "dorvexctl: cannot replace " << failed << ": " << DosErrorText(err) << ". "
            << (replaced == 0 ? "No file was changed" : "The files listed as replaced were changed, the others not")
            << ". Make the file and its directory writable and import again.\n";
    return kExitUsage;
  }
  if (!changed.empty()) ctx.out << "See what a run will meet with: dorvexctl check\n";
  // Warnings do not stop the import: the files are already written, and the separate exit code
  // kExitImportedWithWarnings tells scripts so.
  if (!imported.warnings.empty()) {
    for (const Problem& p : imported.warnings) ctx.err << FormatProblem(p) << "\n";
    ctx.err << "dorvexctl: " << path << " holds " << imported.warnings.size()
            << (imported.warnings.size() == 1 ? " value" : " values")
            << " the run does not understand (listed above); the files were written as the document gives them. "
               "Correct the values and import again, or keep them if an old board needs them.\n";
    return kExitImportedWithWarnings;
  }
  return kExitFine;
}

}  // namespace dorvex::ctl
