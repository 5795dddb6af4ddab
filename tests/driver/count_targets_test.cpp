/*
 * CountTargets counts swap entries whose switch is exactly 1 and, separately, those whose holiday
 * flag is exactly 1; the value 2 counts in neither.
 */
#include <gtest/gtest.h>

#include "driver/initialize.h"

namespace dorvex {
namespace {

TEST(CountTargets, CountsOnlyBytesThatAreExactlyOne) {
  RunState run;
  run.SwapData = std::make_unique<SwapStuff>();
  run.SwapData->Entry(3).OnOffSwitch = 1;  // active, no holidays
  run.SwapData->Entry(7).HolidayFlag = 1;  // holiday-enabled but inactive
  run.SwapData->Entry(9).OnOffSwitch = 2;
  run.SwapData->Entry(9).HolidayFlag = 2;
  run.SwapData->Entry(20).OnOffSwitch = 1;
  run.SwapData->Entry(20).HolidayFlag = 1;
  CountTargets(run);
  // Entries 3 and 20 are switched on; 7 and 20 are flagged, whatever their switch.
  EXPECT_EQ(run.SwapCount, 2);
  EXPECT_EQ(run.HolidayCount, 2);
}

}  // namespace
}  // namespace dorvex
