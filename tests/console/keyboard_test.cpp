/*
 * Tests the key layer. KeyWordOf takes a 16-bit word, scan code in the high byte and character in
 * the low byte, and returns the word the program uses, reporting whether it is extended. DecodeKey
 * turns terminal bytes into such words one key at a time. GetKey and KeyPressed read through
 * whatever KeySource StartKeyboard installed. KeysOf chains DecodeKey and KeyWordOf the way a
 * whole terminal read would be handled.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "console/key_codes.h"
#include "console/keyboard.h"
#include "platform/terminal/key_decoder.h"

namespace dorvex {
namespace {

// Character keys keep only their character, so 0x1E61 gives 0x0061. Words whose low byte is 0 or
// 0xE0 stay whole and are extended, and so is Ctrl+Backspace.
TEST(KeyWordOf, RewritesAndExtendedFlag) {
  struct Case {
    uint16_t bios;
    uint16_t word;
    bool extended;
  } cases[] = {
      {0x1E61, 0x0061, false},      // 'a' loses its scan code
      {0x011B, wEsc, false},        // Esc
      {0x3B00, wF1, true},          // F1
      {0x48E0, wUpKey, true},       // up arrow of the separate cursor block
      {0x4800, 0x4800, true},       // up arrow of the numeric pad
      {0x320D, wEnter, false},      // Ctrl+M
      {0xE00D, wEnter, false},      // Enter of the numeric pad
      {0x1C0A, wCtrlEnter, false},  // Ctrl+Enter
      {0x0E7F, 0x0E7F, true},       // Ctrl+Backspace
      {0x0082, 0x0082, false},      // a character typed without a scan code
      {0x1E01, wCtrlA, false},      // Ctrl+A
      {0x0E08, wBackSpace, false},  //
      {0x0F09, wTab, false},        //
      {0x1E00, wAltA, true},        // Alt+A
  };
  for (const Case& c : cases) {
    // Starting from the opposite of the expected flag shows that KeyWordOf writes it both ways,
    // not only sets it.
    bool extended = !c.extended;
    EXPECT_EQ(KeyWordOf(c.bios, &extended), c.word) << std::hex << c.bios;
    EXPECT_EQ(extended, c.extended) << std::hex << c.bios;
  }
}

// Unprefixed names are one-byte codes and w names are whole words. wCtrlA, 0x1E01, is scan 0x1E
// with character 1, the value of CtrlA. wF1, 0x3B00, carries scan 0x3B = 59, nine below F10's 68.
TEST(KeyCodes, ValuesAsTabled) {
  EXPECT_EQ(CtrlA, 1);
  EXPECT_EQ(CtrlZ, 26);
  EXPECT_EQ(BackSpace, 8);
  EXPECT_EQ(CtrlEnter, 10);
  EXPECT_EQ(Esc, 27);
  EXPECT_EQ(Ctrl2, 3);
  EXPECT_EQ(CtrlMinus, 31);
  EXPECT_EQ(AltQ, 16);
  EXPECT_EQ(AltM, 50);
  EXPECT_EQ(F10, 68);
  EXPECT_EQ(F11, 133);
  EXPECT_EQ(ShftF12, 136);
  EXPECT_EQ(CtrlF1, 94);
  EXPECT_EQ(AltF10, 113);
  EXPECT_EQ(AltF12, 140);
  EXPECT_EQ(DelKey, 83);
  EXPECT_EQ(CtrlPgUp, 132);
  EXPECT_EQ(CtrlDelKey, 255);
  EXPECT_EQ(Alt1, 120);
  EXPECT_EQ(Alt0, 129);
  EXPECT_EQ(AltEql, 131);
  EXPECT_EQ(ShftTab, 15);
  EXPECT_EQ(wAltA, 0x1E00);
  EXPECT_EQ(wCtrlA, 0x1E01);
  EXPECT_EQ(wCtrlM, 0x320D);
  EXPECT_EQ(wF1, 0x3B00);
  EXPECT_EQ(wF11, 0x8500);
  EXPECT_EQ(wAltF12, 0x8C00);
  EXPECT_EQ(wUpKey, 0x48E0);
  EXPECT_EQ(wCtrlHome, 0x77E0);
  EXPECT_EQ(wCtrlEnd, 0x75E0);
  EXPECT_EQ(wCtrlEnter, 0x1C0A);
}

/// Decodes a whole byte sequence as it would be read at once, into the words of GetKey.
std::vector<uint16_t> KeysOf(std::string bytes) {
  std::vector<uint16_t> words;
  while (!bytes.empty()) {
    // Passing false tells DecodeKey no more bytes are coming, so a partial sequence is settled now
    // instead of being reported incomplete.
    DecodedKey key = DecodeKey(bytes, false);
    // Other kinds stand for dropped sequences: their bytes are consumed but give no key.
    if (key.kind == DecodedKey::Kind::kKey) {
      bool extended = false;
      words.push_back(KeyWordOf(key.word, &extended));
    }
    // A zero count would leave the bytes unchanged and the loop would never end.
    EXPECT_GT(key.used, 0u);
    bytes.erase(0, key.used);
  }
  return words;
}

TEST(DecodeKey, TerminalSequencesBecomeKeyWords) {
  struct Case {
    const char* bytes;
    uint16_t word;
  } cases[] = {
      {"a", 0x0061},          {"Z", 0x005A},          {"\x1b", wEsc},          {"\r", wEnter},
      {"\n", wCtrlEnter},     {"\t", wTab},           {"\x7f", wBackSpace},    {"\x08", wBackSpace},
      {"\x01", wCtrlA},       {"\x1a", wCtrlZ},       {"\x00", 0x0300},        {"\x1bOP", wF1},
      {"\x1b[11~", wF1},      {"\x1b[[A", wF1},       {"\x1b[15~", 0x3F00},    {"\x1b[21~", wF10},
      {"\x1b[23~", wF11},     {"\x1b[24~", wF12},     {"\x1b[1;2P", wShftF1},  {"\x1b[15;5~", wCtrlF5},
      {"\x1b[24;3~", wAltF12}, {"\x1b[A", wUpKey},    {"\x1bOA", wUpKey},      {"\x1b[B", wDownKey},
      {"\x1b[C", wRightKey},  {"\x1b[D", wLeftKey},   {"\x1b[H", wHomeKey},    {"\x1b[F", wEndKey},
      {"\x1b[1~", wHomeKey},  {"\x1b[4~", wEndKey},   {"\x1b[2~", wInsKey},    {"\x1b[3~", wDelKey},
      {"\x1b[5~", wPgUp},     {"\x1b[6~", wPgDown},   {"\x1b[1;5H", wCtrlHome}, {"\x1b[1;5F", wCtrlEnd},
      {"\x1b[1;5D", 0x73E0},  {"\x1b[1;3A", 0x9800},  {"\x1b[1;2A", wUpKey},   {"\x1b[Z", 0x0F00},
      {"\x1b" "a", wAltA},    {"\x1bQ", wAltQ},       {"\x1b" "1", 0x7800},    {"\x1b" "0", 0x8100},
      {"\x1bOM", wEnter},     {"\xc3\xa9", 0x0082},   {"\xe2\x96\x88", 0x00DB},
  };
  for (const Case& c : cases) {
    // "\x00" is empty as a C string, so its NUL byte is rebuilt as a one-byte string.
    std::string bytes = c.bytes[0] == '\0' ? std::string(1, '\0') : std::string(c.bytes);
    // substr(1) leaves out the leading Esc so failure messages stay printable.
    EXPECT_EQ(KeysOf(bytes), std::vector<uint16_t>{c.word}) << bytes.substr(1);
  }
}

TEST(DecodeKey, IncompleteSequencesWaitOrFallBackToEsc) {
  for (const char* start : {"\x1b", "\x1b[", "\x1b[1;5", "\x1bO", "\x1b[[", "\xc3", "\xe2\x96"}) {
    // With true, more bytes may still come, so every prefix of an Esc sequence or of a UTF-8
    // character waits.
    EXPECT_EQ(DecodeKey(start, true).kind, DecodedKey::Kind::kIncomplete) << start + 1;
  }
  // Without more bytes, the Esc alone becomes a key and only its one byte is used, leaving "[1;5"
  // to be decoded next.
  DecodedKey lone = DecodeKey("\x1b[1;5", false);
  EXPECT_EQ(lone.kind, DecodedKey::Kind::kKey);
  EXPECT_EQ(lone.word, wEsc);
  EXPECT_EQ(lone.used, 1u);
}

TEST(DecodeKey, SeveralKeysAndUnknownSequences) {
  // In one run, a bare Esc between two sequences stays a key of its own.
  EXPECT_EQ(KeysOf("\x1b[Ax\x1b\x1b[3~"), (std::vector<uint16_t>{wUpKey, 'x', wEsc, wDelKey}));
  // Sequences with no PC key and characters code page 437 lacks are dropped whole.
  EXPECT_EQ(KeysOf("\x1b[200~q\x1b[99~\xe2\x82\xacw"), (std::vector<uint16_t>{'q', 'w'}));
  // Bytes that start no character are dropped, and the key after them still comes through.
  EXPECT_EQ(KeysOf("\xff\x80z"), (std::vector<uint16_t>{'z'}));
}

/// A keyboard that hands out the key words it was given.
class ScriptedKeys : public KeySource {
 public:
  uint16_t ReadKey() override {
    // Keys come out in the order queued; each test queues only the keys it reads, because ReadKey
    // needs a key waiting.
    uint16_t word = keys.front();
    keys.pop_front();
    return word;
  }
  bool KeyWaiting() override { return !keys.empty(); }
  std::deque<uint16_t> keys;
};

TEST(GetKey, KeyPressedLeavesTheKeyForGetKey) {
  ScriptedKeys keys;
  keys.keys = {0x3B00, 0x1E61};
  StartKeyboard(keys);
  // Extended is a global and is false before any key is read.
  EXPECT_FALSE(Extended);
  EXPECT_TRUE(KeyPressed());
  // KeyPressed only looks, so it stays true and both keys remain for GetKey.
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(GetKey(), wF1);
  // Each GetKey sets Extended from the key it returns.
  EXPECT_TRUE(Extended);
  EXPECT_EQ(GetKey(), 'a');
  EXPECT_FALSE(Extended);
  EXPECT_FALSE(KeyPressed());
}

}  // namespace
}  // namespace dorvex
