#include "world/world_check.h"

#include <array>
#include <cstdio>

#include "enemies/enemy_groups.h"
#include "shell/game.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"

namespace morvu {

namespace {

const char* const kSideNames[] = {"top", "bottom", "left", "right"};

}  // namespace

std::string WorldSummary::line() const {
  char text[128];
  if (endingStage)
    std::snprintf(text, sizeof text, "world: %d stages, %d of %d kinds placed, ending door in stage %d", stages,
                  kindsPlaced, kKindCount, endingStage);
  else
    std::snprintf(text, sizeof text, "world: %d stages, %d of %d kinds placed, no ending door", stages, kindsPlaced,
                  kKindCount);
  return text;
}

WorldSummary checkWorld(Game& game) {
  WorldSummary out;
  std::array<bool, kKindCount> placed{};
  const bool noEnemies = game.start.noEnemies;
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
      if (e.targetStage != 0 && !stageInfo(e.targetStage)) {
        std::snprintf(text, sizeof text, "stage %d: its %s exit leads to stage %d, which has no content", s.id,
                      kSideNames[side], e.targetStage);
        out.problems.push_back(text);
      }
    }
    for (const DoorSlot& d : game.world.doors) {
      if (d.targetStage == 0) continue;
      if (d.targetStage == kEndingStage) {
        if (out.endingStage == 0) out.endingStage = s.id;
      } else if (!stageInfo(d.targetStage)) {
        std::snprintf(text, sizeof text, "stage %d: a door leads to stage %d, which has no content", s.id,
                      d.targetStage);
        out.problems.push_back(text);
      }
    }
    for (int k = 0; k < kKindCount; ++k)
      for (const EnemySlot& e : game.enemies.groups[size_t(k)].slots)
        if (e.state == SlotPlaced) placed[size_t(k)] = true;
  }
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
