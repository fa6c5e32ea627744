#include "world/secrets.h"

#include <algorithm>

#include "world/stage_catalogue.h"
#include "world/tile_map.h"

namespace morvu {

namespace {

using enum Reward;

// Rewards grow with the regions: a few hundred Ruma in the fields, thousands
// in the snow; the raises are worth a level or two of VIT or INT each.
constexpr int32_t kHpRaise = 100, kSpRaise = 30;

constexpr Chest kChests[] = {
    // The fields: the ledges at the tops of ladders a jump did not need.
    {4, 132, 9, Money, 300},
    {5, 103, 7, MaxHP, kHpRaise},
    {6, 102, 7, Money, 500},
    {10, 73, 7, MaxSP, kSpRaise},
    {11, 23, 6, Money, 800},
    {15, 74, 6, MaxHP, kHpRaise},
    {16, 32, 7, Money, 1000},
    {17, 22, 7, MaxSP, kSpRaise},
    // The underground.
    {23, 109, 6, Money, 2000},
    {24, 92, 7, MaxHP, kHpRaise},
    {25, 86, 6, Money, 3000},
    {36, 63, 7, MaxSP, kSpRaise},
    // The coast: the tops of pillars and a ledge over the wade.
    {37, 85, 8, Money, 4000},
    {41, 72, 7, MaxHP, kHpRaise},
    {43, 98, 8, MaxSP, kSpRaise},
    // The snowfields.
    {54, 56, 7, Money, 6000},
    {57, 50, 6, MaxHP, kHpRaise},
    {60, 47, 9, Money, 8000},
};
static_assert(std::size(kChests) <= kProgressBits);

constexpr Shortcut kShortcuts[] = {
    {17, 29, 12, 1, 108, 11},  // the giant frog's marsh to the town
    {36, 26, 12, 23, 25, 11},  // the crypt to the top of the caverns
    {53, 93, 12, 37, 24, 11},  // the marsh arena to the first shore
    {71, 88, 12, 54, 25, 11},  // the skeleton lord's bridge to the first snowfield
};
static_assert(std::size(kShortcuts) <= kProgressBits);
static_assert(kShortcutDoorSlot + std::size(kShortcuts) <= 20);

constexpr float kDoorAboveFloor = 32;   // px from the floor's top to the door's centre
constexpr int32_t kStandAboveFloor = 56;  // px from the floor's top to her centre
constexpr int32_t kScreenCentre = 320;  // she arrives in the middle of the view where it can

}  // namespace

std::span<const Chest> worldChests() { return kChests; }
std::span<const Shortcut> worldShortcuts() { return kShortcuts; }

int32_t chestRaise(uint32_t opened, Reward reward) {
  int32_t sum = 0;
  for (size_t i = 0; i < std::size(kChests); ++i)
    if (kChests[i].reward == reward && bitSet(opened, int(i))) sum += kChests[i].amount;
  return sum;
}

Found secretsFound(uint32_t chestsOpened, uint32_t shortcutsOpened, Region region) {
  Found f;
  for (size_t i = 0; i < std::size(kChests); ++i) {
    if (stageRegion(kChests[i].stage) != region) continue;
    ++f.total;
    f.found += bitSet(chestsOpened, int(i));
  }
  for (size_t i = 0; i < std::size(kShortcuts); ++i) {
    if (stageRegion(kShortcuts[i].farStage) != region) continue;
    ++f.total;
    f.found += bitSet(shortcutsOpened, int(i));
  }
  return f;
}

DoorPlace doorPlace(int stage, int column, int floorRow) {
  DoorPlace p;
  const int32_t x = column * kCellSize + kCellSize / 2, floor = floorRow * kCellSize;
  p.x = float(x);
  p.y = float(floor) - kDoorAboveFloor;
  const StageInfo* s = stageInfo(stage);
  p.entryCameraX = s ? std::clamp(x - kScreenCentre, s->cameraMinX, s->cameraMaxX) : x - kScreenCentre;
  p.entryScreenX = x - p.entryCameraX;
  p.entryY = floor - kStandAboveFloor;
  return p;
}

}  // namespace morvu
