// What the world hides off the beaten path: chests on ledges and at the tops
// of ladders, and shortcuts whose door is opened from the far side. A chest's
// or shortcut's place in its table is its bit in the save slot's progress,
// so rows are only ever added at the end.
#pragma once
#include <cstdint>
#include <span>

#include "world/stage_rules.h"

namespace morvu {

enum class Reward : uint8_t {
  Money,  // Ruma
  MaxHP,  // a lasting raise of the maximum of HP
  MaxSP,  // and of SP
};

struct Chest {
  int stage;
  int column, floorRow;  // the cell it stands in, on top of row floorRow
  Reward reward;
  int32_t amount;
};

// A pair of doors: the far one, deep in a region, is always there and opens
// the way; the near one, in the town or the region's first stage, shows only
// once it has been opened.
struct Shortcut {
  int farStage, farColumn, farFloorRow;
  int nearStage, nearColumn, nearFloorRow;
};

constexpr int kProgressBits = 32;  // chests and shortcuts each have 32 bits in the slot
constexpr int kShortcutDoorSlot = 10;  // shortcut i uses door slot 10 + i

std::span<const Chest> worldChests();
std::span<const Shortcut> worldShortcuts();

constexpr bool bitSet(uint32_t bits, int index) { return index >= 0 && index < kProgressBits && (bits >> index) & 1u; }

// The sum of the raises of `reward` in the opened chests.
int32_t chestRaise(uint32_t opened, Reward reward);

struct Found {
  int found = 0, total = 0;
};
// Chests and shortcuts of a region, and how many of them have been opened.
Found secretsFound(uint32_t chestsOpened, uint32_t shortcutsOpened, Region region);

// Where a door at a cell stands and where she arrives through it.
struct DoorPlace {
  float x, y;                              // the door's centre
  int32_t entryCameraX, entryY, entryScreenX;  // arriving in front of it
};
DoorPlace doorPlace(int stage, int column, int floorRow);

}  // namespace morvu
