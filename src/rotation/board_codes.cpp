#include "rotation/board_codes.h"

namespace dorvex {

std::string ClearScreenCode(uint8_t clr_scr_type) {
  switch (clr_scr_type) {
    case 1: return "";
    case 2: return "@CLS@";
    case 3: return "%CL";
    case 4: return "\x1b[2J";
    case 5: return "@cls@";
    case 6: return "{CS";
    case 7: return "@CLS";
    default: return "@CLS@";
  }
}

std::string ColourCode(uint8_t clr_scr_type) {
  switch (clr_scr_type) {
    case 2: return "@0F@";
    case 3: return "|15|16";
    case 4:
    case 5: return "@x0F";
    default: return "";
  }
}

std::string PauseCode(uint8_t pause_scr_type) {
  return pause_scr_type == 2 || pause_scr_type == 3 ? "@PAUSE@" : "";
}

}  // namespace dorvex
