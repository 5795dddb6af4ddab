// The terminal's input bytes decoded into PC keys, as the keyboard reads them: the first
// key of what is pending, with more bytes possibly on their way or not.
//
// Input: the bytes typed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/terminal/key_decoder.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dorvex::DecodedKey;
  std::string_view pending(reinterpret_cast<const char*>(data), size);
  // The keyboard takes keys off the front until nothing is left (at least a byte a step).
  while (!pending.empty()) {
    DecodedKey waiting = dorvex::DecodeKey(pending, true);
    Require(waiting.used <= pending.size());
    Require(waiting.kind != DecodedKey::Kind::kKey || waiting.used >= 1);

    DecodedKey key = dorvex::DecodeKey(pending, false);
    Require(key.kind != DecodedKey::Kind::kIncomplete);
    Require(key.used <= pending.size());
    Require(key.kind != DecodedKey::Kind::kKey || key.used >= 1);
    // A key that needed no more bytes is the same key when none come.
    if (waiting.kind != DecodedKey::Kind::kIncomplete) {
      Require(waiting.kind == key.kind && waiting.used == key.used && waiting.word == key.word);
    }
    pending.remove_prefix(key.used > 0 ? key.used : 1);
  }
  return 0;
}
