#include <gtest/gtest.h>

#include <cmath>

#include "world/stage_catalogue.h"
#include "world/stage_rows.h"

namespace morvu {
namespace {

constexpr float kApart = 32;          // px: closer than this in x and y is one spot
constexpr float kLadderClearance = 64;  // px either side of where she arrives on a ladder

TEST(StageRows, EveryCatalogueStageHasRowsAndEveryRowAStage) {
  for (const StageInfo& s : kStages) EXPECT_NE(stageRows(s.id), nullptr) << s.id;
  for (auto rows : {fieldStageRows(), regionStageRows()})
    for (const StageRows& r : rows) EXPECT_NE(stageInfo(r.id), nullptr) << r.id;
}

TEST(StageRows, NoTwoEnemiesShareASpot) {
  for (const StageInfo& s : kStages) {
    const auto enemies = stageRows(s.id)->enemies;
    for (size_t i = 0; i < enemies.size(); ++i)
      for (size_t j = i + 1; j < enemies.size(); ++j)
        EXPECT_FALSE(std::abs(enemies[i].x - enemies[j].x) <= kApart && std::abs(enemies[i].y - enemies[j].y) <= kApart)
            << "stage " << s.id << ": placements " << i << " and " << j << " at x " << enemies[i].x;
  }
}

// Arriving on a ladder she can neither strike nor dodge until she is off it.
TEST(StageRows, NoEnemyWaitsWhereSheArrivesOnALadder) {
  for (const StageInfo& s : kStages)
    for (const StageExit& e : stageRows(s.id)->exits) {
      if (e.side != ExitTop && e.side != ExitBottom) continue;
      const float x = float(e.cameraX + kLadderScreenX);
      for (const Placement& p : stageRows(e.targetStage)->enemies)
        EXPECT_GT(std::abs(p.x - x), kLadderClearance)
            << "stage " << e.targetStage << " from stage " << s.id << ": an enemy at x " << p.x;
    }
}

}  // namespace
}  // namespace morvu
