// dorvexctl import: a TOML document, edited by hand, read into the three data files.
//
// Input: the document. A document that is taken gives files whose export is taken again
// and gives the same bytes back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/data_files.h"
#include "document/toml_export.h"
#include "document/toml_import.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dorvex::ctl;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Problems problems;
  ImportedFiles files = ParseDocument(text, "board.toml", problems);
  if (!problems.empty()) {
    Require(!files.ini && !files.swap && !files.dat);
    return 0;
  }
  BoardFiles board;
  if (files.ini) board.ini = {"DORVEX.INI", true, *files.ini};
  if (files.swap) board.swap = {"DORVEX.SWP", true, *files.swap};
  if (files.dat) board.dat = {"DORVEX.DAT", true, *files.dat};
  Problems again;
  ImportedFiles back = ParseDocument(ExportDocument(board), "board.toml", again);
  Require(again.empty());
  Require(back.ini == files.ini && back.swap == files.swap && back.dat == files.dat);
  return 0;
}
