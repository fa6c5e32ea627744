/*
 * Loads every catalogue stage in turn and fills a WorldSummary with counts of stages, enemy kinds
 * placed, secrets and shortcuts. It also records the first stage holding a door to the ending and
 * a text line for each problem found. Exits and doors are cleared before each load, so only
 * targets that stage's loader set are checked. Enemy placement is forced on for the sweep, and the
 * caller's setting is restored afterwards. Chests and shortcut doors are checked by loading their
 * stage again, so game's world is left as the last load made it.
 */
#include "world/world_check.h"

#include <array>
#include <cstdio>

#include "enemies/enemy_groups.h"
#include "shell/game.h"
#include "world/stage.h"
#include "world/secrets.h"
#include "world/stage_catalogue.h"

namespace morvu {

namespace {

// Indexed by the same side order, 0 to 3, as game.world.exits.
const char* const kSideNames[] = {"top", "bottom", "left", "right"};

// A chest or a door stands on solid ground (or a ladder's top) with room above it.
bool standsOnFloor(Game& game, int stage, int column, int floorRow) {
  // Each call loads the stage afresh, so checking many chests means many loads.
  setPendingEntry(game, 0, 100, 100);
  loadStage(game, stage);
  const TileMap& m = game.world.map;
  // floorRow must be at least 1 so that the row above it exists; floorRow 0 returns false.
  if (column < 0 || column >= kMapColumns || floorRow < 1 || floorRow >= kMapRows) return false;
  const int8_t floor = m.at(column, floorRow);
  // A ladder cell above the floor counts as no room.
  return (floor == CellSolid || floor == CellLadderTop) && m.at(column, floorRow - 1) == CellEmpty;
}

void checkSecrets(Game& game, WorldSummary& out) {
  char text[128];
  for (const Chest& c : worldChests()) {
    ++out.secrets;
    // A chest in a stage without content is reported without loading anything, because the null
    // stageInfo stops the check first.
    if (!stageInfo(c.stage) || !standsOnFloor(game, c.stage, c.column, c.floorRow)) {
      std::snprintf(text, sizeof text, "stage %d: the chest at column %d stands on no floor", c.stage, c.column);
      out.problems.push_back(text);
    }
  }
  for (const Shortcut& s : worldShortcuts()) {
    ++out.shortcuts;
    // Both ends of a shortcut are checked, and each problem names its own stage.
    for (auto [stage, column, row] : {std::array{s.farStage, s.farColumn, s.farFloorRow},
                                      std::array{s.nearStage, s.nearColumn, s.nearFloorRow}})
      if (!stageInfo(stage) || !standsOnFloor(game, stage, column, row)) {
        std::snprintf(text, sizeof text, "stage %d: the shortcut door at column %d stands on no floor", stage,
                      column);
        out.problems.push_back(text);
      }
  }
}

}  // namespace

std::string WorldSummary::line() const {
  char text[128];
  // endingStage 0 means no ending door was found.
  if (endingStage)
    std::snprintf(text, sizeof text,
                  "world: %d stages, %d of %d kinds placed, %d secrets, %d shortcuts, ending door in stage %d", stages,
                  kindsPlaced, kKindCount, secrets, shortcuts, endingStage);
  else
    std::snprintf(text, sizeof text, "world: %d stages, %d of %d kinds placed, %d secrets, %d shortcuts, no ending door",
                  stages, kindsPlaced, kKindCount, secrets, shortcuts);
  return text;
}

WorldSummary checkWorld(Game& game) {
  WorldSummary out;
  std::array<bool, kKindCount> placed{};
  const bool noEnemies = game.start.noEnemies;
  // Placement is forced on, or the count of kinds placed would come out empty.
  game.start.noEnemies = false;
  for (const StageInfo& s : kStages) {
    // The reset only switches exits and doors off; cleared targets tell
    // which ones this stage's loader set.
    game.world.exits = {};
    game.world.doors = {};
    setPendingEntry(game, s.cameraMinX, 100, 100);
    loadStage(game, s.id);
    ++out.stages;
    char text[128];
    for (int side = 0; side < 4; ++side) {
      const EdgeExit& e = game.world.exits[size_t(side)];
      // A target of 0 means this stage's loader set no exit on that side.
      if (e.targetStage != 0 && !stageInfo(e.targetStage)) {
        std::snprintf(text, sizeof text, "stage %d: its %s exit leads to stage %d, which has no content", s.id,
                      kSideNames[side], e.targetStage);
        out.problems.push_back(text);
      }
    }
    for (const DoorSlot& d : game.world.doors) {
      if (d.targetStage == 0) continue;
      // The ending target is handled before the content check, and only the first stage holding
      // that door is kept.
      if (d.targetStage == kEndingStage) {
        if (out.endingStage == 0) out.endingStage = s.id;
      } else if (!stageInfo(d.targetStage)) {
        std::snprintf(text, sizeof text, "stage %d: a door leads to stage %d, which has no content", s.id,
                      d.targetStage);
        out.problems.push_back(text);
      }
    }
    // Placement accumulates over all stages, so one stage placing a kind is enough.
    for (int k = 0; k < kKindCount; ++k)
      for (const EnemySlot& e : game.enemies.groups[size_t(k)].slots)
        if (e.state == SlotPlaced) placed[size_t(k)] = true;
  }
  // The secret checks run before the saved setting is restored, so their loads also place enemies.
  checkSecrets(game, out);
  game.start.noEnemies = noEnemies;
  for (int k = 0; k < kKindCount; ++k) {
    if (placed[size_t(k)]) {
      ++out.kindsPlaced;
    } else {
      out.problems.push_back("kind " + std::to_string(k) + " is placed in no stage");
    }
  }
  if (out.endingStage == 0) out.problems.push_back("no stage holds the ending door");
  return out;
}

}  // namespace morvu
