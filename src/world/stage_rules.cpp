/*
 * Maps a stage number to its region, painted look, boss arena columns, overlay and music track by
 * fixed ranges and lists, with no shared state and no required call order. stageLook falls back on
 * stageRegion for the stages its own ranges leave, and stageOverlay asks isWaterStage before its
 * snow cases.
 */
#include "world/stage_rules.h"

#include <array>

namespace morvu {

namespace {

struct TrackRange {
  int first, last, track;
};

// Stage numbers and their tracks; any number not listed plays track 1. The
// numbers without content keep their tracks so that an old slot resumed on
// one still sounds as it did.
constexpr std::array<TrackRange, 23> kTracks = {{
    {1, 1, 1},   {2, 12, 2},  {13, 13, 5}, {14, 16, 2}, {17, 17, 5}, {18, 20, 2}, {21, 21, 5}, {22, 35, 3},
    {36, 36, 5}, {37, 52, 4}, {53, 53, 5}, {54, 70, 6}, {71, 72, 5}, {73, 77, 6}, {78, 78, 5},
    {79, 79, 1}, {80, 80, 5}, {81, 81, 4}, {82, 83, 5}, {84, 84, 2}, {85, 89, 5}, {90, 99, 6}, {100, 100, 4},
}};

}  // namespace

Region stageRegion(int stageId) {
  // Stage 22 lies outside every range here, so it counts as Fields.
  if (stageId >= 23 && stageId <= 36) return Region::Underground;
  if (stageId >= 37 && stageId <= 53) return Region::Coast;
  if (stageId >= 54 && stageId <= 72) return Region::Snowfields;
  return Region::Fields;
}

// The checks run from low numbers upward, so each test only has to bound the top. Stages 73 and
// above are Crypt before the region switch is reached, and stage 22 reaches it as Fields.
StageLook stageLook(int stageId) {
  if (stageId == 1) return StageLook::Town;
  if (stageId <= 9) return StageLook::Grass;
  if (stageId <= 12) return StageLook::Highland;
  if (stageId <= 17) return StageLook::Sunset;
  if (stageId <= 21) return StageLook::Forest;
  if (stageId > 72) return StageLook::Crypt;
  switch (stageRegion(stageId)) {
    case Region::Underground: return StageLook::Underground;
    case Region::Coast: return StageLook::Coast;
    case Region::Snowfields: return StageLook::Snow;
    case Region::Fields: return StageLook::Crypt;  // 22, the way down
  }
  return StageLook::Crypt;
}

ArenaColumns stageArena(int stageId) {
  switch (stageId) {
    case 13: return {97, 125};
    case 17: return {22, 75};
    case 21: return {22, 72};
    case 36: return {22, 86};
    case 53: return {30, 97};
    case 71: return {28, 91};
    case 72: return {28, 87};
    // The default is {1, 0}, first above last, meaning the stage has no arena.
    default: return {};
  }
}

Overlay stageOverlay(int stageId) {
  if (isWaterStage(stageId)) return Overlay::Water;
  switch (stageId) {
    case 54: case 55: case 65: case 71: case 72: return Overlay::Snow;
    case 57: case 58: return Overlay::DoubleSnow;
    // For example, 56 and 66 to 70 fall through to None.
    default: return stageId >= 59 && stageId <= 64 ? Overlay::HeavySnow : Overlay::None;
  }
}

bool isWaterStage(int stageId) {
  switch (stageId) {
    case 41: case 42: case 43: case 44: case 45: case 47: case 53: return true;
    default: return false;
  }
}

int stageTrack(int stageId) {
  // Takes the first range holding the number; for example, 30 falls in {22, 35, 3} and plays track
  // 3, while 0 or 101 falls through to 1.
  for (const TrackRange& r : kTracks)
    if (stageId >= r.first && stageId <= r.last) return r.track;
  return 1;
}

}  // namespace morvu
