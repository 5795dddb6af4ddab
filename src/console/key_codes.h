/*
 * Names the keyboard values that input code compares against. The one-byte names fall into two
 * spaces, control characters and scan codes, and several values appear in both. Only the Extended
 * flag reported with a key tells which space applies. The w names are whole key words: their high
 * byte equals the matching one-byte scan-code name and their low byte is the character, so testing
 * a word's high byte against a one-byte name works throughout.
 */
#pragma once

#include <cstdint>

namespace dorvex {

// Key names. The one-byte names give a control key's character (a key that GetKey reports
// with Extended False) or any other key's scan code (reported with Extended True); the
// w names give the whole key word that GetKey returns, scan code x 256 + character.

// Control characters.
inline constexpr uint8_t CtrlA = 1;
// Each Ctrl letter's value is its position in the alphabet, so a letter's key is CtrlA + (letter -
// 'A'). For example, CtrlM = 1 + 12 = 13.
inline constexpr uint8_t CtrlB = 2;
inline constexpr uint8_t CtrlC = 3;
inline constexpr uint8_t CtrlD = 4;
inline constexpr uint8_t CtrlE = 5;
inline constexpr uint8_t CtrlF = 6;
inline constexpr uint8_t CtrlG = 7;
inline constexpr uint8_t CtrlH = 8;
inline constexpr uint8_t CtrlI = 9;
inline constexpr uint8_t CtrlJ = 10;
inline constexpr uint8_t CtrlK = 11;
inline constexpr uint8_t CtrlL = 12;
inline constexpr uint8_t CtrlM = 13;
inline constexpr uint8_t CtrlN = 14;
inline constexpr uint8_t CtrlO = 15;
inline constexpr uint8_t CtrlP = 16;
inline constexpr uint8_t CtrlQ = 17;
inline constexpr uint8_t CtrlR = 18;
inline constexpr uint8_t CtrlS = 19;
inline constexpr uint8_t CtrlT = 20;
inline constexpr uint8_t CtrlU = 21;
inline constexpr uint8_t CtrlV = 22;
inline constexpr uint8_t CtrlW = 23;
inline constexpr uint8_t CtrlX = 24;
inline constexpr uint8_t CtrlY = 25;
inline constexpr uint8_t CtrlZ = 26;
// BackSpace shares 8 with CtrlH. Likewise Tab and CtrlI share 9, CtrlEnter and CtrlJ share 10, and
// Enter and CtrlM share 13. A switch cannot use two case labels with the same value, so it can
// name only one of each pair.
inline constexpr uint8_t BackSpace = 8;
inline constexpr uint8_t Tab = 9;
inline constexpr uint8_t CtrlEnter = 10;
inline constexpr uint8_t Enter = 13;
inline constexpr uint8_t Esc = 27;
// Ctrl2 has the same value as CtrlC, 3.
inline constexpr uint8_t Ctrl2 = 3;
// Ctrl6 (30) and CtrlMinus (31) are characters that equal the scan codes AltA and AltS. Only
// Extended separates them.
inline constexpr uint8_t Ctrl6 = 30;
inline constexpr uint8_t CtrlMinus = 31;

// Alt + letter (scan codes).
inline constexpr uint8_t AltQ = 16;
// Alt letters follow the keyboard rows, not the alphabet: Q..P are 16..25, A..L are 30..38 and
// Z..M are 44..50. No arithmetic from AltA reaches another letter.
inline constexpr uint8_t AltW = 17;
inline constexpr uint8_t AltE = 18;
inline constexpr uint8_t AltR = 19;
inline constexpr uint8_t AltT = 20;
inline constexpr uint8_t AltY = 21;
inline constexpr uint8_t AltU = 22;
inline constexpr uint8_t AltI = 23;
inline constexpr uint8_t AltO = 24;
inline constexpr uint8_t AltP = 25;
inline constexpr uint8_t AltA = 30;
inline constexpr uint8_t AltS = 31;
inline constexpr uint8_t AltD = 32;
inline constexpr uint8_t AltF = 33;
inline constexpr uint8_t AltG = 34;
inline constexpr uint8_t AltH = 35;
inline constexpr uint8_t AltJ = 36;
inline constexpr uint8_t AltK = 37;
inline constexpr uint8_t AltL = 38;
inline constexpr uint8_t AltZ = 44;
inline constexpr uint8_t AltX = 45;
inline constexpr uint8_t AltC = 46;
inline constexpr uint8_t AltV = 47;
inline constexpr uint8_t AltB = 48;
inline constexpr uint8_t AltN = 49;
inline constexpr uint8_t AltM = 50;

// Function keys, alone and with Shift, Ctrl and Alt.
inline constexpr uint8_t F1 = 59;
// F1..F10 run from 59 to 68, so key n is F1 + n - 1 for n up to 10; F10, for example, is 59 + 9 =
// 68. F11 and F12, at 133 and 134, break the run.
inline constexpr uint8_t F2 = 60;
inline constexpr uint8_t F3 = 61;
inline constexpr uint8_t F4 = 62;
inline constexpr uint8_t F5 = 63;
inline constexpr uint8_t F6 = 64;
inline constexpr uint8_t F7 = 65;
inline constexpr uint8_t F8 = 66;
inline constexpr uint8_t F9 = 67;
inline constexpr uint8_t F10 = 68;
inline constexpr uint8_t F11 = 133;
inline constexpr uint8_t F12 = 134;
// ShftF1 to AltF10 form one unbroken run, 84..113, in blocks of ten, so AltF1 = ShftF1 + 20 = 104.
inline constexpr uint8_t ShftF1 = 84;
inline constexpr uint8_t ShftF2 = 85;
inline constexpr uint8_t ShftF3 = 86;
inline constexpr uint8_t ShftF4 = 87;
inline constexpr uint8_t ShftF5 = 88;
inline constexpr uint8_t ShftF6 = 89;
inline constexpr uint8_t ShftF7 = 90;
inline constexpr uint8_t ShftF8 = 91;
inline constexpr uint8_t ShftF9 = 92;
inline constexpr uint8_t ShftF10 = 93;
// The F11/F12 names sit in pairs from 133 to 140, in the order plain, Shift, Ctrl, Alt.
inline constexpr uint8_t ShftF11 = 135;
inline constexpr uint8_t ShftF12 = 136;
inline constexpr uint8_t CtrlF1 = 94;
inline constexpr uint8_t CtrlF2 = 95;
inline constexpr uint8_t CtrlF3 = 96;
inline constexpr uint8_t CtrlF4 = 97;
inline constexpr uint8_t CtrlF5 = 98;
inline constexpr uint8_t CtrlF6 = 99;
inline constexpr uint8_t CtrlF7 = 100;
inline constexpr uint8_t CtrlF8 = 101;
inline constexpr uint8_t CtrlF9 = 102;
inline constexpr uint8_t CtrlF10 = 103;
inline constexpr uint8_t CtrlF11 = 137;
inline constexpr uint8_t CtrlF12 = 138;
inline constexpr uint8_t AltF1 = 104;
inline constexpr uint8_t AltF2 = 105;
inline constexpr uint8_t AltF3 = 106;
inline constexpr uint8_t AltF4 = 107;
inline constexpr uint8_t AltF5 = 108;
inline constexpr uint8_t AltF6 = 109;
inline constexpr uint8_t AltF7 = 110;
inline constexpr uint8_t AltF8 = 111;
inline constexpr uint8_t AltF9 = 112;
inline constexpr uint8_t AltF10 = 113;
inline constexpr uint8_t AltF11 = 139;
inline constexpr uint8_t AltF12 = 140;

// Navigation keys, alone and with Ctrl.
inline constexpr uint8_t HomeKey = 71;
// The navigation codes span 71..83, but 74, 76 and 78 have no name here, so not every value in
// that span is a named key.
inline constexpr uint8_t UpKey = 72;
inline constexpr uint8_t PgUp = 73;
inline constexpr uint8_t LeftKey = 75;
inline constexpr uint8_t RightKey = 77;
inline constexpr uint8_t EndKey = 79;
inline constexpr uint8_t DownKey = 80;
inline constexpr uint8_t PgDown = 81;
inline constexpr uint8_t InsKey = 82;
inline constexpr uint8_t DelKey = 83;
// The Ctrl navigation codes run 115..119, while CtrlPgUp sits apart at 132, just past the Alt
// group.
inline constexpr uint8_t CtrlStar = 114;
inline constexpr uint8_t CtrlLeft = 115;
inline constexpr uint8_t CtrlRight = 116;
inline constexpr uint8_t CtrlEnd = 117;
inline constexpr uint8_t CtrlPgDn = 118;
inline constexpr uint8_t CtrlHome = 119;
inline constexpr uint8_t CtrlPgUp = 132;
inline constexpr uint8_t CtrlDelKey = 255;

// Alt + digit, minus, equals; Shift + Tab.
inline constexpr uint8_t Alt1 = 120;
// Alt1..Alt9 are 120..128. Alt0 follows at 129, as on the keyboard row, then AltMinus (130) and
// AltEql (131).
inline constexpr uint8_t Alt2 = 121;
inline constexpr uint8_t Alt3 = 122;
inline constexpr uint8_t Alt4 = 123;
inline constexpr uint8_t Alt5 = 124;
inline constexpr uint8_t Alt6 = 125;
inline constexpr uint8_t Alt7 = 126;
inline constexpr uint8_t Alt8 = 127;
inline constexpr uint8_t Alt9 = 128;
inline constexpr uint8_t Alt0 = 129;
inline constexpr uint8_t AltMinus = 130;
inline constexpr uint8_t AltEql = 131;
// ShftTab has the same value as CtrlO, 15, but it is a scan code. wTab (0x0F09) shows that Tab and
// Shift+Tab share that scan code and differ only in the character.
inline constexpr uint8_t ShftTab = 15;

// Key words: Alt and Ctrl letters.
inline constexpr uint16_t wAltA = 0x1E00;
// Each wAlt word is the Alt scan code times 256, with character 0. For example, wAltB = 0x3000,
// and 0x30 = 48 = AltB.
inline constexpr uint16_t wAltB = 0x3000;
inline constexpr uint16_t wAltC = 0x2E00;
inline constexpr uint16_t wAltD = 0x2000;
inline constexpr uint16_t wAltE = 0x1200;
inline constexpr uint16_t wAltF = 0x2100;
inline constexpr uint16_t wAltG = 0x2200;
inline constexpr uint16_t wAltH = 0x2300;
inline constexpr uint16_t wAltI = 0x1700;
inline constexpr uint16_t wAltJ = 0x2400;
inline constexpr uint16_t wAltK = 0x2500;
inline constexpr uint16_t wAltL = 0x2600;
inline constexpr uint16_t wAltM = 0x3200;
inline constexpr uint16_t wAltN = 0x3100;
inline constexpr uint16_t wAltO = 0x1800;
inline constexpr uint16_t wAltP = 0x1900;
inline constexpr uint16_t wAltQ = 0x1000;
inline constexpr uint16_t wAltR = 0x1300;
inline constexpr uint16_t wAltS = 0x1F00;
inline constexpr uint16_t wAltT = 0x1400;
inline constexpr uint16_t wAltU = 0x1600;
inline constexpr uint16_t wAltV = 0x2F00;
inline constexpr uint16_t wAltW = 0x1100;
inline constexpr uint16_t wAltX = 0x2D00;
inline constexpr uint16_t wAltY = 0x1500;
inline constexpr uint16_t wAltZ = 0x2C00;
// Each wCtrl word is the same letter's wAlt word plus its control character. For example, wCtrlA =
// 0x1E00 + 1 = 0x1E01, and wCtrlZ = 44 x 256 + 26 = 0x2C1A.
inline constexpr uint16_t wCtrlA = 0x1E01;
inline constexpr uint16_t wCtrlB = 0x3002;
inline constexpr uint16_t wCtrlC = 0x2E03;
inline constexpr uint16_t wCtrlD = 0x2004;
inline constexpr uint16_t wCtrlE = 0x1205;
inline constexpr uint16_t wCtrlF = 0x2106;
inline constexpr uint16_t wCtrlG = 0x2207;
inline constexpr uint16_t wCtrlH = 0x2308;
inline constexpr uint16_t wCtrlI = 0x1709;
inline constexpr uint16_t wCtrlJ = 0x240A;
inline constexpr uint16_t wCtrlK = 0x250B;
inline constexpr uint16_t wCtrlL = 0x260C;
inline constexpr uint16_t wCtrlM = 0x320D;
inline constexpr uint16_t wCtrlN = 0x310E;
inline constexpr uint16_t wCtrlO = 0x180F;
inline constexpr uint16_t wCtrlP = 0x1910;
inline constexpr uint16_t wCtrlQ = 0x1011;
inline constexpr uint16_t wCtrlR = 0x1312;
inline constexpr uint16_t wCtrlS = 0x1F13;
inline constexpr uint16_t wCtrlT = 0x1414;
inline constexpr uint16_t wCtrlU = 0x1615;
inline constexpr uint16_t wCtrlV = 0x2F16;
inline constexpr uint16_t wCtrlW = 0x1117;
inline constexpr uint16_t wCtrlX = 0x2D18;
inline constexpr uint16_t wCtrlY = 0x1519;
inline constexpr uint16_t wCtrlZ = 0x2C1A;

// Key words: function keys.
inline constexpr uint16_t wF1 = 0x3B00;
// The function-key words carry character 0, and their high byte is the one-byte name. For example,
// 0x3C = 60 = F2.
inline constexpr uint16_t wF2 = 0x3C00;
inline constexpr uint16_t wF3 = 0x3D00;
inline constexpr uint16_t wF4 = 0x3E00;
inline constexpr uint16_t wF5 = 0x3F00;
inline constexpr uint16_t wF6 = 0x4000;
inline constexpr uint16_t wF7 = 0x4100;
inline constexpr uint16_t wF8 = 0x4200;
inline constexpr uint16_t wF9 = 0x4300;
inline constexpr uint16_t wF10 = 0x4400;
// 0x85 = 133 = F11, following the one-byte names outside the F1..F10 run.
inline constexpr uint16_t wF11 = 0x8500;
inline constexpr uint16_t wF12 = 0x8600;
// 0x54 = 84 = ShftF1; the Shift block starts 25 codes after F1.
inline constexpr uint16_t wShftF1 = 0x5400;
inline constexpr uint16_t wShftF2 = 0x5500;
inline constexpr uint16_t wShftF3 = 0x5600;
inline constexpr uint16_t wShftF4 = 0x5700;
inline constexpr uint16_t wShftF5 = 0x5800;
inline constexpr uint16_t wShftF6 = 0x5900;
inline constexpr uint16_t wShftF7 = 0x5A00;
inline constexpr uint16_t wShftF8 = 0x5B00;
inline constexpr uint16_t wShftF9 = 0x5C00;
inline constexpr uint16_t wShftF10 = 0x5D00;
inline constexpr uint16_t wShftF11 = 0x8700;
inline constexpr uint16_t wShftF12 = 0x8800;
inline constexpr uint16_t wCtrlF1 = 0x5E00;
inline constexpr uint16_t wCtrlF2 = 0x5F00;
inline constexpr uint16_t wCtrlF3 = 0x6000;
inline constexpr uint16_t wCtrlF4 = 0x6100;
inline constexpr uint16_t wCtrlF5 = 0x6200;
inline constexpr uint16_t wCtrlF6 = 0x6300;
inline constexpr uint16_t wCtrlF7 = 0x6400;
inline constexpr uint16_t wCtrlF8 = 0x6500;
inline constexpr uint16_t wCtrlF9 = 0x6600;
inline constexpr uint16_t wCtrlF10 = 0x6700;
inline constexpr uint16_t wCtrlF11 = 0x8900;
inline constexpr uint16_t wCtrlF12 = 0x8A00;
// 0x68 = 104 = AltF1, 20 codes after ShftF1, as in the one-byte run.
inline constexpr uint16_t wAltF1 = 0x6800;
inline constexpr uint16_t wAltF2 = 0x6900;
inline constexpr uint16_t wAltF3 = 0x6A00;
inline constexpr uint16_t wAltF4 = 0x6B00;
inline constexpr uint16_t wAltF5 = 0x6C00;
inline constexpr uint16_t wAltF6 = 0x6D00;
inline constexpr uint16_t wAltF7 = 0x6E00;
inline constexpr uint16_t wAltF8 = 0x6F00;
inline constexpr uint16_t wAltF9 = 0x7000;
inline constexpr uint16_t wAltF10 = 0x7100;
inline constexpr uint16_t wAltF11 = 0x8B00;
inline constexpr uint16_t wAltF12 = 0x8C00;

// Key words: the separate cursor block, as the enhanced keyboard functions report it.
inline constexpr uint16_t wHomeKey = 0x47E0;
// These words have 0xE0 as the low byte rather than 0, so a word built as scan code x 256 will not
// equal them. Compare the high byte instead: 0x48 = 72 = UpKey.
inline constexpr uint16_t wUpKey = 0x48E0;
inline constexpr uint16_t wPgUp = 0x49E0;
inline constexpr uint16_t wLeftKey = 0x4BE0;
inline constexpr uint16_t wRightKey = 0x4DE0;
inline constexpr uint16_t wEndKey = 0x4FE0;
inline constexpr uint16_t wDownKey = 0x50E0;
inline constexpr uint16_t wPgDown = 0x51E0;
inline constexpr uint16_t wInsKey = 0x52E0;
inline constexpr uint16_t wDelKey = 0x53E0;
// 0x75 = 117 = CtrlEnd and 0x77 = 119 = CtrlHome. CtrlLeft, CtrlRight and CtrlPgDn have one-byte
// names only.
inline constexpr uint16_t wCtrlEnd = 0x75E0;
inline constexpr uint16_t wCtrlHome = 0x77E0;

// Key words: single keys.
inline constexpr uint16_t wEsc = 0x011B;
// Single keys report both bytes. For example, wBackSpace = 0x0E08 carries scan code 14 and
// character 8, the value of BackSpace.
inline constexpr uint16_t wBackSpace = 0x0E08;
inline constexpr uint16_t wTab = 0x0F09;
inline constexpr uint16_t wEnter = 0x1C0D;
// wCtrlEnter has the same scan code, 0x1C, as wEnter. Only the character differs, 10 against 13,
// so telling the two apart needs the low byte.
inline constexpr uint16_t wCtrlEnter = 0x1C0A;

}  // namespace dorvex
