/*
 * Covers the enemy groups: waking placed slots by their distance from the camera, the kind table's
 * collision codes and spawn values, and the spawner's slot choice and random draws. The spawner is
 * checked by replaying its expected draws on a copy of the generator and comparing the slot, the
 * speed and the draw count.
 */
#include <set>

#include "enemies/enemy_groups.h"
#include "enemies/enemy_spawn.h"
#include "world/world_fixture.h"

namespace morvu {
namespace {

using EnemyTest = test::WorldTest;

// A placed slot wakes only when x minus cameraX lies strictly between -96 and 736. Free, dying and
// already active slots keep their state.
TEST(EnemyActivation, WakesOnlyPlacedSlotsStrictlyInsideTheWindow) {
  struct Case { uint8_t state; float offset; uint8_t want; };
  const Case cases[] = {
      {SlotPlaced, 736.0f, SlotPlaced}, {SlotPlaced, -96.0f, SlotPlaced}, {SlotPlaced, 735.9f, SlotActive},
      {SlotPlaced, -95.9f, SlotActive}, {SlotPlaced, 320.0f, SlotActive}, {SlotFree, 320.0f, SlotFree},
      {SlotDying, 320.0f, SlotDying},   {SlotActive, 5000.0f, SlotActive},
  };
  for (const Case& c : cases) {
    uint8_t state = c.state;
    activate(state, 1000.0f + c.offset, 1000.0f);
    EXPECT_EQ(state, c.want) << int(c.state) << " at " << c.offset;
  }
}

TEST_F(EnemyTest, ActivationPassCoversEveryGroupAndSlot) {
  game->world.cameraX = 2000;
  for (int k = 0; k < kKindCount; ++k)
    for (int j = 0; j < kGroupSlots; ++j) {
      EnemySlot& s = game->enemies.groups[size_t(k)].slots[size_t(j)];
      s.state = SlotPlaced;
      // Offset 300 is inside the window and offset 800 is past 736, so exactly half of all slots
      // wake.
      s.x = (k + j) % 2 ? 2300.0f : 2800.0f;  // inside or beyond the right bound
    }
  activateEnemies(*game);
  EXPECT_EQ(countActiveEnemies(game->enemies), kKindCount * kGroupSlots / 2);
}

// Each non-flier has a distinct code in 7..29, 50..54 or 56..63 that maps back to its kind. Fliers
// carry kNoCollisionCode.
TEST(EnemyKinds, CollisionCodesNameTheirGroups) {
  std::set<int> codes;
  for (int k = 0; k < kKindCount; ++k) {
    const EnemyKind& kind = enemyKind(k);
    if (kind.movement == Movement::Flier) {
      EXPECT_EQ(kind.collisionCode, kNoCollisionCode) << k;
      continue;
    }
    const int c = kind.collisionCode;
    EXPECT_TRUE((c >= 7 && c <= 29) || (c >= 50 && c <= 54) || (c >= 56 && c <= 63)) << k;
    EXPECT_TRUE(codes.insert(c).second) << "code " << c << " used twice";
    EXPECT_EQ(kindOfCollisionCode(uint8_t(c)), k);
    EXPECT_GT(kind.boxWidth, 0);
  }
  // These values map to no kind and yield -1.
  for (uint8_t heroineCode : {0, 110, 111, 120}) EXPECT_EQ(kindOfCollisionCode(heroineCode), -1);
  EXPECT_EQ(enemyKind(38).boxHeight, 120);
  EXPECT_EQ(enemyKind(41).boxWidth, 96);
}

TEST(EnemyKinds, EveryKindCanBePlaced) {
  for (int k = 0; k < kKindCount; ++k) {
    const SpawnValues& v = spawnValues(k);
    EXPECT_GT(v.hp, 0) << k;
    // Every kind except a rooted one draws a speed when placed.
    EXPECT_EQ(v.drawsSpeed, enemyKind(k).movement != Movement::Rooted) << k;
    if (v.drawsSpeed) {
      EXPECT_GT(v.speedFactor, 0) << k;
    }
  }
}

// The spawner's draws replayed on a copy of the generator.
struct Expected {
  int slot;
  float speed;
  uint64_t draws;
};
// Up to 64 draws of draw % 20 look for a free slot. If none is found, the last slot drawn is used.
// Then one optional draw sets the speed: (draw % 21 + 90) / 100 times the factor, for example a
// draw of 105 gives 0.90.
Expected replaySpawn(Rng rng, const EnemyGroup& g, int kind) {
  const uint64_t before = rng.draws();
  int slot = 0;
  for (int i = 0; i < 64; ++i) {
    slot = rng.draw() % 20;
    if (g.slots[size_t(slot)].state == SlotFree) break;
  }
  float speed = 0;
  if (spawnValues(kind).drawsSpeed) speed = float(double(rng.draw() % 21 + 90) / 100 * spawnValues(kind).speedFactor);
  return {slot, speed, rng.draws() - before};
}

TEST_F(EnemyTest, SpawnerPicksAFreeSlotAndDrawsInOrder) {
  // Seven draws shift the generator so the checks do not depend on its starting state.
  for (int i = 0; i < 7; ++i) game->rng.draw();  // an arbitrary earlier history
  // 24 spawns into 20 slots, so the later spawns run into a full group and exercise the 64-draw
  // fallback.
  for (int kind : {10, 7, 27, 41, 6}) {
    EnemyGroup& g = game->enemies.groups[size_t(kind)];
    int fullSpawns = 0;
    for (int n = 0; n < 24; ++n) {
      bool full = true;
      for (const EnemySlot& t : g.slots) full = full && t.state != SlotFree;
      Expected want = replaySpawn(game->rng, g, kind);
      const uint64_t before = game->rng.draws();
      EnemySlot& s = g.slots[size_t(want.slot)];
      // Leftover values in the chosen slot show which fields the spawner resets (attack, close,
      // airborne, vy) and which it keeps.
      s.facing = 1;
      s.popupAge[4] = 17;
      s.dyingFrame = 9;
      s.attacking = 1;
      s.closeState = 2;
      s.vy = 2;
      s.airborne = 1;
      spawnEnemy(*game, kind, 100.0f + float(n), 76.0f);
      EXPECT_EQ(game->rng.draws() - before, want.draws) << kind << " #" << n;
      EXPECT_EQ(s.state, SlotPlaced);
      EXPECT_FLOAT_EQ(s.x, 100.0f + float(n));
      EXPECT_FLOAT_EQ(s.speed, want.speed);
      EXPECT_EQ(s.hp, spawnValues(kind).hp);
      EXPECT_EQ(s.attacking | s.closeState | s.airborne, 0);
      EXPECT_EQ(s.vy, 0);
      EXPECT_EQ(s.facing, 1);  // left for the behaviour pass to set
      EXPECT_EQ(s.popupAge[4], 17);
      EXPECT_EQ(s.dyingFrame, 9);
      if (full) {
        ++fullSpawns;
        // A full group costs all 64 slot draws, plus one more for a kind that draws a speed.
        EXPECT_EQ(want.draws, spawnValues(kind).drawsSpeed ? 65u : 64u) << "a full group";
      }
    }
    EXPECT_GT(fullSpawns, 0) << kind;
  }
}

// The kind 24 checks imply a speed factor of 1.2, so every speed must lie from 0.9 * 1.2 = 1.08 to
// 1.1 * 1.2 = 1.32.
TEST_F(EnemyTest, SpeedsStayWithinTenPercentOfTheBase) {
  for (int n = 0; n < 20; ++n) spawnEnemy(*game, 24, 0, 0);
  for (const EnemySlot& s : game->enemies.groups[24].slots) {
    EXPECT_GE(s.speed, 0.9f * 1.2f - 1e-6f);
    EXPECT_LE(s.speed, 1.1f * 1.2f + 1e-6f);
  }
}

}  // namespace
}  // namespace morvu
