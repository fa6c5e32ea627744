// The authored stage grids against the rules the stage catalogue implies.
#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "enemies/enemy_groups.h"
#include "shell/save_data.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"
#include "world/world_check.h"
#include "world_fixture.h"

namespace morvu {
namespace {

class StageGridTest : public test::WorldTest {
 protected:
  static std::string gridText(int id) {
    std::ifstream in(std::string(MORVU_SOURCE_DIR) + "/content/stages/" + std::to_string(id) + ".col");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void load(int id) {
    setPendingEntry(*game, 2000, 100, 100);
    loadStage(*game, id);
    ASSERT_EQ(game->world.gridDigits, kMapCells) << id;
  }
  int8_t cell(int c, int r) const {
    if (c < 0 || r < 0 || c >= kMapColumns || r >= kMapRows) return CellEmpty;
    return game->world.map.at(c, r);
  }
  // Top row of the first floor from the top (a ceiling above it is skipped), or -1.
  int surface(int c) const {
    for (int r = 1; r < kMapRows; ++r)
      if ((cell(c, r) == CellSolid || cell(c, r) == CellLadderTop) && cell(c, r - 1) != CellSolid) return r;
    return -1;
  }
  bool climbable(int c, int r) const { return cell(c, r) == CellLadder || cell(c, r) == CellLadderTop; }
};

TEST_F(StageGridTest, FilesHoldFullGridsWithinTheStripsAndTownHasNoLadders) {
  for (const StageInfo& s : kStages) {
    const std::string text = gridText(s.id);
    TileMap map;
    EXPECT_EQ(readCollisionText(map, text.data(), text.size(), "0134"), kMapCells) << s.id;
    if (s.id == 1) {
      EXPECT_EQ(text.find_first_of("34"), std::string::npos);
    }
    for (int r = 0; r < kMapRows; ++r)
      for (int c = 0; c < kMapColumns; ++c)
        if (c < s.firstStrip * 20 || c >= (s.lastStrip + 1) * 20) {
          EXPECT_EQ(map.at(c, r), CellEmpty) << "stage " << s.id << " cell " << c << "," << r << " cannot be seen";
        }
  }
}

TEST_F(StageGridTest, ExitsArriveOnMatchingGroundOrOnALadder) {
  for (const StageInfo& s : kStages) {
    load(s.id);
    const EdgeExit exits[4] = {game->world.exits[0], game->world.exits[1], game->world.exits[2], game->world.exits[3]};
    // Where she stands when she leaves by each side.
    const int leftEdge = s.cameraMinX / 32, rightEdge = (s.cameraMaxX + 640) / 32;
    std::vector<int> leftRows, rightRows;
    for (int c = leftEdge - 1; c <= leftEdge + 1; ++c) leftRows.push_back(surface(c));
    for (int c = rightEdge - 2; c <= rightEdge; ++c) rightRows.push_back(surface(c));
    for (int side = 0; side < 4; ++side) {
      const EdgeExit& e = exits[side];
      if (!e.enabled || !stageInfo(e.targetStage)) continue;
      const std::vector<int>& from = side == ExitLeft ? leftRows : rightRows;
      load(e.targetStage);
      if (side == ExitLeft || side == ExitRight) {
        const int arrival = (e.cameraX + e.screenX) / 32;
        for (int c = arrival - 1; c <= arrival + 1; ++c)
          for (int r : from)
            EXPECT_EQ(surface(c), r) << "stage " << s.id << " side " << side << " to " << e.targetStage << " column " << c;
      } else {
        // Arriving climbing at screen x 320: a ladder in that column reaching the far edge.
        const int c = (e.cameraX + 320) / 32;
        const int edgeRow = side == ExitTop ? kMapRows - 1 : 0, step = side == ExitTop ? -1 : 1;
        int r = edgeRow;
        while (r >= 0 && r < kMapRows && climbable(c, r)) r += step;
        EXPECT_NE(r, edgeRow) << "stage " << e.targetStage << " has no ladder at column " << c;
        if (side == ExitTop) {
          EXPECT_EQ(cell(c, r + 1), CellLadderTop) << "stage " << e.targetStage << " column " << c;
        } else {
          EXPECT_EQ(cell(c, r), CellSolid) << "stage " << e.targetStage << " column " << c;
        }
      }
      load(s.id);
    }
    // An end without an exit is closed by a wall of full height.
    auto anySolid = [&](int c) {
      for (int r = 0; r < kMapRows; ++r)
        if (cell(c, r) == CellSolid) return true;
      return false;
    };
    auto fullWall = [&](int c) {
      for (int r = 0; r < kMapRows; ++r)
        if (cell(c, r) != CellSolid) return false;
      return true;
    };
    if (!exits[ExitLeft].enabled) {
      int c = s.firstStrip * 20;
      while (!anySolid(c) && c < kMapColumns - 1) ++c;
      EXPECT_TRUE(fullWall(c)) << "stage " << s.id << " left end";
    }
    if (!exits[ExitRight].enabled) {
      int c = (s.lastStrip + 1) * 20 - 1;
      while (!anySolid(c) && c > 0) --c;
      EXPECT_TRUE(fullWall(c)) << "stage " << s.id << " right end";
    }
  }
}

TEST_F(StageGridTest, ShopsAndDoorsStandOnGroundAndDoorsLeadOntoGround) {
  for (const StageInfo& s : kStages) {
    const int id = s.id;
    load(id);
    for (const NpcSpot& spot : game->world.spots) {
      if (!spot.active) continue;
      for (int c = (spot.x - 48) / 32; c <= (spot.x + 48) / 32; ++c)
        EXPECT_EQ(surface(c) * 32, spot.y + 32) << "stage " << id << " spot at " << spot.x;
    }
    for (const DoorSlot& d : game->world.doors) {
      if (!d.active) continue;
      for (int c = int(d.x - 40) / 32; c <= int(d.x + 40) / 32; ++c)
        EXPECT_EQ(float(surface(c) * 32), d.y + 32) << "stage " << id << " door at " << d.x;
    }
    // Where each door puts her: on the ground of its stage (the ending
    // door's entry is where the slot resumes after the ending).
    const std::array<DoorSlot, kDoorSlots> doors = game->world.doors;
    for (const DoorSlot& d : doors) {
      if (!d.active) continue;
      const int target = d.targetStage == kEndingStage ? kAfterEndingStage : d.targetStage;
      ASSERT_NE(stageInfo(target), nullptr) << "stage " << id << " door to " << target;
      load(target);
      const int c = (d.entryCameraX + d.entryScreenX) / 32;
      for (int side : {-13, 13})
        EXPECT_EQ(surface((d.entryCameraX + d.entryScreenX + side) / 32) * 32, d.entryY + 56)
            << "stage " << id << " door to " << target << " column " << c;
    }
  }
  load(1);
  EXPECT_EQ(surface((kTownEntryCameraX + kTownEntryScreenX) / 32), 11);
}

TEST_F(StageGridTest, EveryEnemyStartsFreeAndLandsInsideTheStage) {
  game->heroine.airState = 0;
  for (const StageInfo& s : kStages) {
    load(s.id);
    for (int k = 0; k < kKindCount; ++k)
      for (int j = 0; j < kGroupSlots; ++j) {
        EnemySlot e = game->enemies.groups[size_t(k)].slots[size_t(j)];
        if (e.state != SlotPlaced) continue;
        const EnemyKind& kind = enemyKind(k);
        const int hw = 28, hh = 24;  // fliers are tested with the common box
        for (int c = int(e.x - hw) / 32; c <= int(e.x + hw) / 32; ++c)
          for (int r = int(e.y - hh) / 32; r <= int(e.y + hh) / 32; ++r)
            EXPECT_TRUE(cell(c, r) == CellEmpty || cell(c, r) == CellLadder)
                << "stage " << s.id << " kind " << k << " at " << e.x << "," << e.y << " overlaps " << c << "," << r;
        if (kind.collisionCode == kNoCollisionCode) continue;
        int frames = 0;
        for (e.airborne = 1; e.airborne && e.y < 600 && frames < 5000; ++frames) {
          e.vy += 0.036f;
          moveBox(*game, e.x, e.y, e.vy, 0, e.vy, kind.boxWidth, kind.boxHeight, e.airborne, kind.collisionCode, j);
        }
        EXPECT_EQ(e.airborne, 0) << "stage " << s.id << " kind " << k << " at " << e.x << " falls out";
        EXPECT_GE(e.x, s.firstStrip * 640);
        EXPECT_LT(e.x, (s.lastStrip + 1) * 640);
      }
  }
}

// Every stage: no standing place under the HUD (screen y 0-52 would cover
// her head on rows 0 to 5), and every ladder leads from a floor to a floor
// or out of the stage.
TEST_F(StageGridTest, StagesKeepHerHeadClearOfTheHudAndLaddersGoSomewhere) {
  for (const StageInfo& s : kStages) {
    load(s.id);
    for (int c = s.firstStrip * 20; c < (s.lastStrip + 1) * 20; ++c) {
      for (int r = 1; r <= 5; ++r)
        EXPECT_FALSE((cell(c, r) == CellSolid || cell(c, r) == CellLadderTop) && cell(c, r - 1) == CellEmpty)
            << "stage " << s.id << " a standing place under the HUD at " << c << "," << r;
      for (int r = 0; r < kMapRows; ++r) {
        if (!climbable(c, r) || (r > 0 && climbable(c, r - 1))) continue;
        int bottom = r;
        while (bottom + 1 < kMapRows && climbable(c, bottom + 1)) ++bottom;
        // The top is a ladder top to step off onto, or the stage's top edge.
        EXPECT_TRUE(r == 0 || cell(c, r) == CellLadderTop) << "stage " << s.id << " ladder " << c << "," << r;
        // The foot stands on solid ground, or the ladder leaves by the bottom edge.
        EXPECT_TRUE(bottom == kMapRows - 1 || cell(c, bottom + 1) == CellSolid)
            << "stage " << s.id << " ladder " << c << " ends in the air at row " << bottom;
        r = bottom;
      }
    }
  }
}

TEST_F(StageGridTest, TheWorldPlacesEveryKindLeadsNowhereEmptyAndEndsBehindTheLastLord) {
  const WorldSummary w = checkWorld(*game);
  for (const std::string& p : w.problems) ADD_FAILURE() << p;
  EXPECT_EQ(w.kindsPlaced, kKindCount);
  EXPECT_EQ(w.endingStage, 72);
  EXPECT_EQ(w.line(), "world: 35 stages, 42 of 42 kinds placed, 18 secrets, 4 shortcuts, ending door in stage 72");

  // Every way into the ending's stage arrives west of its lord, who stands
  // west of the door: the door is not reached without passing it.
  load(w.endingStage);
  float lordX = -1, doorX = -1;
  for (const EnemySlot& e : game->enemies.groups[41].slots)
    if (e.state == SlotPlaced) lordX = e.x;
  for (const DoorSlot& d : game->world.doors)
    if (d.active && d.targetStage == kEndingStage) doorX = d.x;
  ASSERT_GT(lordX, 0);
  EXPECT_LT(lordX, doorX);
  for (const StageInfo& s : kStages) {
    load(s.id);
    for (const EdgeExit& e : game->world.exits) {
      if (e.enabled && e.targetStage == w.endingStage) {
        EXPECT_LT(float(e.cameraX + e.screenX), lordX) << s.id;
      }
    }
    for (const DoorSlot& d : game->world.doors) {
      if (d.active && d.targetStage == w.endingStage) {
        EXPECT_LT(float(d.entryCameraX + d.entryScreenX), lordX) << s.id;
      }
    }
  }
}

}  // namespace
}  // namespace morvu
