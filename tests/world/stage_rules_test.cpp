/*
 * Checks the table-driven stage rules: which music track each stage number gets, and which region,
 * look, water flag and weather overlay it has. Each test walks a fixed case list and streams the
 * stage number into any failure, so a mismatch names the stage at once.
 */
#include <gtest/gtest.h>

#include "world/stage_rules.h"

namespace morvu {
namespace {

// The cases sit on both sides of track changes: 12 gets track 2 but 13 gets track 5, and 16 goes
// back to track 2.
TEST(StageRules, TrackOfEachStageNumber) {
  struct Case { int stage, track; };
  // Numbers that are not listed stages, such as 0, -3, 127 and -128, all expect track 1, as do 79
  // and 101.
  const Case cases[] = {{1, 1},  {2, 2},  {12, 2},  {13, 5}, {16, 2}, {17, 5}, {21, 5},  {22, 3},  {35, 3},
                        {36, 5}, {37, 4}, {38, 4}, {39, 4},  {53, 5}, {54, 6}, {72, 5}, {79, 1},  {81, 4},  {84, 2},
                        {89, 5}, {99, 6}, {100, 4}, {101, 1}, {0, 1}, {-3, 1}, {127, 1}, {-128, 1}};
  for (const Case& c : cases) EXPECT_EQ(stageTrack(c.stage), c.track) << c.stage;
}

// Region and look alone do not fix the other two columns: 37 and 41 share Coast and its look, but
// only 41 is water, and the snow stages differ only in overlay strength.
TEST(StageRules, RegionLookWaterAndWeatherOfEachStage) {
  struct Case {
    int stage;
    Region region;
    StageLook look;
    bool water;
    Overlay overlay;
  };
  const Case cases[] = {
      {1, Region::Fields, StageLook::Town, false, Overlay::None},
      {9, Region::Fields, StageLook::Grass, false, Overlay::None},
      {17, Region::Fields, StageLook::Sunset, false, Overlay::None},
      {22, Region::Fields, StageLook::Crypt, false, Overlay::None},
      {23, Region::Underground, StageLook::Underground, false, Overlay::None},
      {36, Region::Underground, StageLook::Underground, false, Overlay::None},
      {37, Region::Coast, StageLook::Coast, false, Overlay::None},
      {41, Region::Coast, StageLook::Coast, true, Overlay::Water},
      {53, Region::Coast, StageLook::Coast, true, Overlay::Water},
      {54, Region::Snowfields, StageLook::Snow, false, Overlay::Snow},
      {57, Region::Snowfields, StageLook::Snow, false, Overlay::DoubleSnow},
      {60, Region::Snowfields, StageLook::Snow, false, Overlay::HeavySnow},
      {72, Region::Snowfields, StageLook::Snow, false, Overlay::Snow},
      {80, Region::Fields, StageLook::Crypt, false, Overlay::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stageRegion(c.stage), c.region) << c.stage;
    EXPECT_EQ(stageLook(c.stage), c.look) << c.stage;
    EXPECT_EQ(isWaterStage(c.stage), c.water) << c.stage;
    EXPECT_EQ(stageOverlay(c.stage), c.overlay) << c.stage;
  }
}

}  // namespace
}  // namespace morvu
