#include "pictures/terminal_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace dorvex::ctl {

namespace {

constexpr int64_t kColumns = 80;
constexpr size_t kSequenceLengthMax = 14;        // bytes after ESC [ searched for the final letter
constexpr std::string_view kFinals = "HfABCDsuJmphlKt";  // the letters that end a sequence
constexpr uint32_t kMoveMax = 9999;              // a cursor move or position beyond is taken as this

/// A number as the sequence gives it: decimal digits only; anything else, or a number
/// beyond 32 bits, reads as 0.
uint32_t Number(std::string_view token) {
  if (token.empty() || token.size() > 10) return 0;
  uint64_t value = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value > UINT32_MAX ? 0 : static_cast<uint32_t>(value);
}

/// The numbers between the semicolons; empty pieces are skipped.
std::vector<uint32_t> Numbers(std::string_view content) {
  std::vector<uint32_t> numbers;
  size_t start = 0;
  while (start <= content.size()) {
    size_t end = std::min(content.find(';', start), content.size());
    if (end > start) numbers.push_back(Number(content.substr(start, end - start)));
    start = end + 1;
  }
  return numbers;
}

/// A count of a cursor move: 0 or none moves by 1.
int64_t MoveCount(std::string_view content) {
  uint32_t n = Number(content);
  return n == 0 ? 1 : std::min(n, kMoveMax);
}

struct Cursor {
  int64_t row = 0;
  int64_t column = 0;
};

}  // namespace

TerminalText ForDrawing(std::string_view text, int rows_max) {
  TerminalText result;
  std::string& out = result.text;
  Cursor at, saved;
  size_t i = 0;
  while (i < text.size()) {
    if (at.column == kColumns) at = {at.row + 1, 0};
    char c = text[i];
    if (c == 26) break;
    if (c == '\n') {
      at = {at.row + 1, 0};
      out += c;
      ++i;
      continue;
    }
    if (c == '\r') {
      out += c;
      ++i;
      continue;
    }
    if (c == '\t') {
      at.column += 8;
      out += c;
      ++i;
      continue;
    }
    if (c == 27) {
      if (i + 1 >= text.size() || text[i + 1] != '[') {
        ++i;  // a lone ESC shows nothing
        continue;
      }
      size_t start = i + 2;
      size_t length = std::min(text.size() - start, kSequenceLengthMax);
      size_t final_at = std::string_view::npos;
      for (size_t k = 0; k < length; ++k) {
        if (kFinals.find(text[start + k]) != std::string_view::npos) {
          final_at = start + k;
          break;
        }
      }
      if (final_at == std::string_view::npos) {
        i = start + 1;  // no sequence: ESC, [ and the byte after them show nothing
        continue;
      }
      std::string_view content = text.substr(start, final_at - start);
      char final = text[final_at];
      i = final_at + 1;
      switch (final) {
        case 'H':
        case 'f': {
          std::vector<uint32_t> n = Numbers(content);
          bool column_only = !content.empty() && content.front() == ';';
          uint32_t row = column_only || n.empty() ? 1 : n[0];
          uint32_t column = column_only ? (n.empty() ? 1 : n[0]) : (n.size() > 1 ? n[1] : 1);
          // A terminal takes position 0 as 1.
          row = std::clamp<uint32_t>(row, 1, kMoveMax);
          column = std::clamp<uint32_t>(column, 1, kMoveMax);
          at = {row - 1, column - 1};
          out += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
          break;
        }
        case 'A':
          at.row = std::max<int64_t>(at.row - MoveCount(content), 0);
          out += "\x1b[" + std::to_string(MoveCount(content)) + "A";
          break;
        case 'B':
          at.row += MoveCount(content);
          out += "\x1b[" + std::to_string(MoveCount(content)) + "B";
          break;
        case 'C':
          at.column = std::min(at.column + MoveCount(content), kColumns);
          out += "\x1b[" + std::to_string(MoveCount(content)) + "C";
          break;
        case 'D':
          at.column = std::max<int64_t>(at.column - MoveCount(content), 0);
          out += "\x1b[" + std::to_string(MoveCount(content)) + "D";
          break;
        case 's':
          saved = at;
          out += "\x1b[s";
          break;
        case 'u':
          at = saved;
          out += "\x1b[u";
          break;
        case 'J':
          if (Number(content) == 2) {
            at = {0, 0};
            out += "\x1b[2J";
          }
          break;
        case 'm': {
          std::vector<uint32_t> n = Numbers(content);
          std::string params;
          for (uint32_t v : n) params += (params.empty() ? "" : ";") + std::to_string(v);
          // A bare ESC[m resets the attributes, as on a terminal.
          out += "\x1b[" + (params.empty() ? std::string("0") : params) + "m";
          break;
        }
        default:
          break;  // modes, line erase, cursor hiding and 24-bit colours change no character shown
      }
      continue;
    }
    if (at.row >= rows_max) {
      result.cut = true;
      break;
    }
    out += c;
    ++at.column;
    ++i;
  }
  return result;
}

}  // namespace dorvex::ctl
