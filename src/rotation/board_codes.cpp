/*
 * Looks up the clear-screen and pause choices in the tables of board_codes.h and returns their
 * codes. A known ClrScrExtra value takes precedence over ClrScrType.
 */
#include "rotation/board_codes.h"

namespace dorvex {

namespace {

/// The choice whose codes a run adds: ClrScrExtra's when it names one, else ClrScrType's.
/// ClrScrType beyond the table clears as 0 does.
const ClearChoice& ClearInForce(const INIStuff& ini) {
  // A known ClrScrExtra value overrides ClrScrType entirely.
  if (const ClearChoice* extra = ClearExtraChoiceFor(ClrScrExtra(ini))) return *extra;
  if (const ClearChoice* choice = ClearChoiceFor(ini.ClrScrType)) return *choice;
  return kClearChoices[0];
}

}  // namespace

const ClearChoice* ClearChoiceFor(uint8_t clr_scr_type) {
  // For example, ClrScrType 8 gives null, and ClearInForce then falls back to choice 0.
  return clr_scr_type < kClearChoices.size() ? &kClearChoices[clr_scr_type] : nullptr;
}

const ClearChoice* ClearExtraChoiceFor(uint8_t clr_scr_extra) {
  for (const ClearChoice& choice : kClearExtraChoices) {
    if (choice.value == clr_scr_extra) return &choice;
  }
  return nullptr;
}

const PauseChoice* PauseChoiceFor(uint8_t pause_scr_type) {
  return pause_scr_type < kPauseChoices.size() ? &kPauseChoices[pause_scr_type] : nullptr;
}

std::string ClearScreenCode(const INIStuff& ini) { return ClearInForce(ini).clear; }

std::string ColourCode(const INIStuff& ini) {
  // When neither table names the value, the result is empty, which is the same as choice 0's empty
  // colour code.
  if (ClearExtraChoiceFor(ClrScrExtra(ini)) == nullptr && ClearChoiceFor(ini.ClrScrType) == nullptr) return "";
  return ClearInForce(ini).colour;
}

std::string PauseCode(uint8_t pause_scr_type) {
  const PauseChoice* choice = PauseChoiceFor(pause_scr_type);
  // Values 6 to 255 add no pause.
  return choice != nullptr ? choice->pause : "";
}

}  // namespace dorvex
