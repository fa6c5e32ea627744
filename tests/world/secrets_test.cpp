/*
 * Tests the world's chests and shortcuts, both as tables and inside a loaded game. The table tests
 * check chests and shortcuts per region and the counts of secrets found. Helpers build a fresh
 * heroine and round-trip the game through a save slot's encoded bytes. The fixture tests can then
 * check that an opened chest, a raised maximum or an opened shortcut survives a save and a load.
 * They load stages and drive runChests and runDoors with an up press, as play would.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/platform.h"
#include "play/chests.h"
#include "play/stats.h"
#include "shell/save_data.h"
#include "world/exits.h"
#include "world/secrets.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"
#include "world_fixture.h"

namespace morvu {
namespace {

using SecretsTest = test::WorldTest;

// Index into worldChests, or -1 if no chest has the reward; chestsOpened bits are indexed the same
// way.
int firstChest(Reward reward) {
  const auto chests = worldChests();
  for (size_t i = 0; i < chests.size(); ++i)
    if (chests[i].reward == reward) return int(i);
  return -1;
}

// A new heroine's numbers, as a slot saved now would hold them.
void newHeroine(Game& g) {
  startNewHeroine(g.heroine, 0, 2);
  recomputeDerivedStats(g.heroine);
  recomputeMaxima(g.heroine);
  // Set after recomputeMaxima so HP starts at the recomputed maximum.
  g.heroine.stats.HP = g.heroine.stats.MHP;
  // Slot 0 is also the slot saveAndLoad decodes into.
  g.front.currentSlot = 0;
}

// The game as a save and a load through the slot's bytes would leave it.
void saveAndLoad(Game& g) {
  const auto bytes = encodeSlot(slotOfGame(g));
  // Stats are cleared so anything that survives must come from the decoded bytes.
  g.heroine.stats = HeroineStats{};
  SlotRecord r;
  // A null result from decodeSlot means the bytes decoded without error.
  ASSERT_EQ(decodeSlot(bytes.data(), bytes.size(), 0, r), nullptr);
  applySlot(g, r, 0);
  recomputeDerivedStats(g.heroine);
  recomputeMaxima(g.heroine);
}

TEST(Secrets, EveryRegionHasChestsAndAShortcutOnStagesWithContentAndNoTwoShareACell) {
  std::set<std::pair<int, int>> cells;
  int perRegion[kRegionCount] = {};
  for (const Chest& c : worldChests()) {
    EXPECT_NE(stageInfo(c.stage), nullptr) << c.stage;
    // insert returns false for a repeated stage and column pair, which marks two chests on one
    // cell.
    EXPECT_TRUE(cells.insert({c.stage, c.column}).second) << c.stage << " column " << c.column;
    EXPECT_GT(c.amount, 0);
    ++perRegion[int(stageRegion(c.stage))];
  }
  for (int n : perRegion) EXPECT_GE(n, 3);
  EXPECT_GE(worldChests().size(), 12u);
  int shortcuts[kRegionCount] = {};
  for (const Shortcut& s : worldShortcuts()) {
    EXPECT_NE(stageInfo(s.farStage), nullptr);
    EXPECT_NE(stageInfo(s.nearStage), nullptr);
    ++shortcuts[int(stageRegion(s.farStage))];
  }
  for (int n : shortcuts) EXPECT_GE(n, 1);
}

TEST_F(SecretsTest, AChestGivesItsRewardOnceAndStaysOpenAfterASaveAndALoad) {
  Game& g = *game;
  newHeroine(g);
  const int money = firstChest(Reward::Money), hp = firstChest(Reward::MaxHP);
  const int32_t ruma = g.heroine.stats.money, mhp = g.heroine.stats.MHP;

  EXPECT_TRUE(openChest(g, money));
  // A second opening of the same chest gives nothing, and the money check below shows it.
  EXPECT_FALSE(openChest(g, money));
  EXPECT_EQ(g.heroine.stats.money, ruma + worldChests()[size_t(money)].amount);
  EXPECT_TRUE(openChest(g, hp));
  EXPECT_EQ(g.heroine.stats.MHP, mhp + worldChests()[size_t(hp)].amount);

  saveAndLoad(g);
  EXPECT_TRUE(bitSet(g.heroine.stats.progress.chestsOpened, money));
  EXPECT_TRUE(bitSet(g.heroine.stats.progress.chestsOpened, hp));
  EXPECT_EQ(g.heroine.stats.MHP, mhp + worldChests()[size_t(hp)].amount);  // the raise lasts
  // After the load the opened bits still block both chests, and neither total moves.
  EXPECT_FALSE(openChest(g, money));
  EXPECT_FALSE(openChest(g, hp));
  EXPECT_EQ(g.heroine.stats.money, ruma + worldChests()[size_t(money)].amount);
  EXPECT_EQ(g.heroine.stats.MHP, mhp + worldChests()[size_t(hp)].amount);
}

TEST_F(SecretsTest, UpAtAChestInItsStageOpensIt) {
  Game& g = *game;
  newHeroine(g);
  const Chest& c = worldChests()[0];
  const DoorPlace at = doorPlace(c.stage, c.column, c.floorRow);
  setPendingEntry(g, at.entryCameraX, at.entryY, at.entryScreenX);
  loadStage(g, c.stage);
  g.heroine.airState = 0;
  g.pad.pressed = pad::kUp;
  runChests(g);
  EXPECT_TRUE(bitSet(g.heroine.stats.progress.chestsOpened, 0));
  // Only the up bit is tested: the chest consumes the press so no door or shop also reacts to it.
  EXPECT_EQ(g.pad.pressed & pad::kUp, 0u);  // the press opened the chest and nothing else
}

TEST_F(SecretsTest, AShortcutOpensOnlyFromTheFarSideAndStaysOpenAfterASaveAndALoad) {
  Game& g = *game;
  newHeroine(g);
  const Shortcut& s = worldShortcuts()[0];
  // A reference to the array slot, so it shows each later loadStage's contents.
  const DoorSlot& near = g.world.doors[size_t(kShortcutDoorSlot)];
  loadStage(g, s.nearStage);
  // Before the shortcut is opened the near door does not exist.
  EXPECT_EQ(near.active, 0);

  // Through the far door: she comes out at the near one, which is now there.
  const DoorPlace far = doorPlace(s.farStage, s.farColumn, s.farFloorRow);
  setPendingEntry(g, far.entryCameraX, far.entryY, far.entryScreenX);
  loadStage(g, s.farStage);
  ASSERT_EQ(near.active, 1);
  g.pad.pressed = pad::kUp;
  runDoors(g);
  EXPECT_EQ(g.world.stageId, s.nearStage);
  EXPECT_TRUE(bitSet(g.heroine.stats.progress.shortcutsOpened, 0));
  EXPECT_EQ(near.active, 1);
  const DoorPlace nearPlace = doorPlace(s.nearStage, s.nearColumn, s.nearFloorRow);
  // Camera x plus screen x is her stage x, which must equal the near door's place.
  EXPECT_FLOAT_EQ(g.world.cameraX + g.heroine.x, nearPlace.x);

  saveAndLoad(g);
  EXPECT_TRUE(bitSet(g.heroine.stats.progress.shortcutsOpened, 0));
  // Reloading rebuilds the doors from the restored progress bits alone.
  loadStage(g, s.nearStage);
  EXPECT_EQ(near.active, 1);
  EXPECT_EQ(near.targetStage, s.farStage);
}

TEST(Secrets, FoundCountsByRegion) {
  const Found none = secretsFound(0, 0, Region::Fields);
  EXPECT_EQ(none.found, 0);
  EXPECT_GT(none.total, 0);
  // With every bit set, found equals the region's total.
  const Found all = secretsFound(~0u, ~0u, Region::Coast);
  EXPECT_EQ(all.found, all.total);
  const Found first = secretsFound(1u, 0, Region::Fields);  // chest 0 is in the fields
  EXPECT_EQ(first.found, 1);
}

}  // namespace
}  // namespace morvu
