// A stage's content as rows: service spots, doors, enemy placements and edge
// exits. The loader sets them in that order; the spawners draw random
// numbers, so the order of the placements is part of a stage.
#pragma once
#include <cstdint>
#include <span>

#include "enemies/enemy_kinds.h"
#include "world/world_state.h"

namespace morvu {

struct Placement {
  Kind kind;
  float x, y;  // stage px of the enemy's box centre
};

struct StageExit {
  ExitSide side;
  int32_t cameraX;
  int32_t targetStage;
  int32_t screenX;  // left and right exits; top and bottom ones keep hers
};

struct StageDoor {
  int slot;
  float x, y;
  int32_t entryCameraX, entryY, targetStage, entryScreenX;
};

struct ServiceSpot {
  int index;  // also the shop's stock
  int32_t x, y;
};

struct StageRows {
  int id;
  std::span<const ServiceSpot> spots;
  std::span<const StageDoor> doors;
  std::span<const Placement> enemies;
  std::span<const StageExit> exits;
};

// Arriving from the west or east end of a stage of seven strips, of an arena
// of four, or at a ladder's top or foot.
constexpr int32_t kWestEnd = 672, kFromWest = 3;
constexpr int32_t kEastEnd = 4448, kArenaEastEnd = 2528, kFromEast = 637;
constexpr int32_t kLadderScreenX = 320;  // stored by top and bottom exits, never used

// The rows of the town and its fields (1-22) and of the regions beyond (23-72).
std::span<const StageRows> fieldStageRows();
std::span<const StageRows> regionStageRows();

// The rows of a stage number, or nullptr when it has no content.
const StageRows* stageRows(int id);

}  // namespace morvu
