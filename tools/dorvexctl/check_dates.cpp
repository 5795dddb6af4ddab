/*
 * Adds no problem: this resolved-date check leaves the list as it is.
 */
#include "check.h"

namespace dorvex::ctl {

void CheckResolvedDates(CheckScope&, Problems&) {}

}  // namespace dorvex::ctl
