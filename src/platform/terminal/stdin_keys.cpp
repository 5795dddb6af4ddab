#include "platform/terminal/stdin_keys.h"

#include "platform/terminal/key_decoder.h"

namespace dorvex {

namespace {

// How long the rest of an escape sequence may take to arrive before a lone Esc is taken.
constexpr int kSequenceWaitMs = 50;

}  // namespace

bool StdinKeys::Peek(bool wait, bool report_refused, uint16_t* word, size_t* used) {
  for (;;) {
    if (!pending_.empty()) {
      DecodedKey key = DecodeKey(pending_, !at_end_);
      if (key.kind == DecodedKey::Kind::kIncomplete) {
        if (Fill(kSequenceWaitMs)) continue;
        key = DecodeKey(pending_, false);
      }
      if (key.kind == DecodedKey::Kind::kKey) {
        *word = key.word;
        *used = key.used;
        return true;
      }
      // A whole character beyond ASCII that the decoder drops is one code page 437 lacks.
      size_t dropped = key.used > 0 ? key.used : 1;
      if (report_refused && static_cast<uint8_t>(pending_[0]) >= 0xC0 && dropped > 1) {
        *word = kRefusedCharacter;
        *used = dropped;
        return true;
      }
      pending_.erase(0, dropped);
      continue;
    }
    if (at_end_) return false;
    if (!Fill(wait ? -1 : 0) && !wait) return false;
  }
}

}  // namespace dorvex
