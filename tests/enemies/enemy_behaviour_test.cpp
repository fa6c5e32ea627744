/*
 * Checks the enemy behaviour code against a world whose row 10 is solid floor: close-state
 * hysteresis, walking, random turns, attack decisions and attack movement, leaping, walls,
 * falling, pits, rooted kinds, fliers and the pass over every group. The fixture writes slots
 * straight into the game's enemy groups, and its helpers step the shared generator until the next
 * draw has a wanted property, so a test can force either branch of a random choice without knowing
 * the seed. Many cases copy the Rng first and compare draw counts, which shows whether the code
 * drew, and how often.
 */
#include "enemies/enemy_behaviour.h"

#include <cmath>

#include "enemies/enemy_groups.h"
#include "enemies/enemy_passes.h"
#include "world/world_fixture.h"

namespace morvu {
namespace {

constexpr int kFloorRow = 10;        // floor top at y 320
// Worked through standY for a 48-high kind with the 32-pixel cells the floor comment implies: 10 *
// 32 - 48 / 2 - 1 = 295, one pixel above the floor top.
constexpr float kStandY = 295;       // a 48-pixel box resting on it
// Sentinel for place's y: -1 means "rest on the floor", so a test cannot place an enemy at y -1
// itself.
constexpr float kUnset = -1;

// Where a kind's box rests on the floor.
float standY(int kind) { return float(kFloorRow * kCellSize - enemyKind(kind).boxHeight / 2 - 1); }
// The tests set the heroine's x to an enemy's x minus this value, so her x is compared in screen
// terms while enemy x is in world terms.
constexpr float kCamera = 1000;

class EnemyBehaviourTest : public test::WorldTest {
 protected:
  // Every test starts with the camera at 1000 inside the range 0 to 4000, the heroine out of
  // reach, and a floor across every column.
  void SetUp() override {
    WorldTest::SetUp();
    game->world.cameraX = kCamera;
    game->world.cameraMinX = 0;
    game->world.cameraMaxX = 4000;
    game->heroine.x = -5000;          // far from everyone unless a test brings her close
    game->play.frameCounter = 1;      // not a random-turn frame for slots 0..19
    // A solid floor in row 10 across the whole map, so a walker placed anywhere has ground under
    // it unless a test removes cells.
    for (int c = 0; c < kMapColumns; ++c) game->world.map.set(c, kFloorRow, CellSolid);
  }

  // The returned reference points into the game's own slot array, so the checks read what the
  // behaviour code wrote.
  EnemySlot& place(int kind, int j, float x, float y = kUnset, float speed = 1.0f) {
    EnemySlot& s = game->enemies.groups[size_t(kind)].slots[size_t(j)];
    // Resets timers and flags, because several loops reuse the same slot for one case after
    // another.
    s = EnemySlot{};
    s.state = SlotActive;
    s.x = x;
    s.y = y == kUnset ? standY(kind) : y;
    s.speed = speed;
    return s;
  }

  // Draws from the generator until its next draw satisfies `ok`.
  template <class Pred>
  void advanceUntilNextDraw(Pred ok) {
    for (;;) {
      // The copy is drawn from and then thrown away, so only a rejected value costs the real
      // generator a draw.
      Rng peek = game->rng;
      if (ok(peek.draw())) return;
      game->rng.draw();
    }
  }
  // ... until the next draw is (or is not) a multiple of `mod`.
  void nextDrawWillBe(int mod, bool multiple) {
    // For example, nextDrawWillBe(3, false) leaves the generator so its next draw is not a
    // multiple of 3.
    advanceUntilNextDraw([&](int n) { return (n % mod == 0) == multiple; });
  }
};

// Kind 10 turns close strictly inside 64 pixels and stays close until 80. State 2 is never changed
// here. A rooted kind counts 255 pixels as close, while a flier is not close at 40.
TEST(EnemyCloseState, TurnsOnInsideCloseAndOffOutsideRelease) {
  const BehaviourParams& p = behaviourParams(10);  // 64 / 80
  struct Case { uint8_t before; float heroineOffset; uint8_t after; };
  const Case cases[] = {
      {0, 63.9f, 1}, {0, -63.9f, 1}, {0, 64.0f, 0}, {0, -64.0f, 0},  // bounds exclusive
      {1, 70.0f, 1}, {1, -79.9f, 1}, {1, 80.0f, 0}, {1, -200.0f, 0}, // held until past the release
      {2, 500.0f, 2}, {2, 0.0f, 2},                                  // a running strike is left alone
  };
  for (const Case& c : cases) {
    EnemySlot s;
    s.closeState = c.before;
    // The enemy is at 300 and the heroine is at 300 plus the offset, so only the distance and its
    // sign vary.
    updateCloseState(s, 300.0f, 300.0f + c.heroineOffset, p);
    EXPECT_EQ(s.closeState, c.after) << int(c.before) << " at " << c.heroineOffset;
  }
  EnemySlot rooted;
  updateCloseState(rooted, 300.0f, 300.0f + 255.0f, behaviourParams(7));
  EXPECT_EQ(rooted.closeState, 1);
  EnemySlot flier;
  // Together with the hover test, where an offset of 20 is close, this puts the flier's close
  // distance between 20 and 40.
  updateCloseState(flier, 300.0f, 300.0f + 40.0f, behaviourParams(28));
  EXPECT_EQ(flier.closeState, 0);
}

TEST_F(EnemyBehaviourTest, WalkerFollowsItsSpeedAndStandsStillWhileSheIsClose) {
  // A negative speed walks left: one frame takes x from 1300 to 1299.3 and sets facing to 1.
  EnemySlot& s = place(10, 0, 1300, kStandY, -0.7f);
  moveWalker(*game, 10, 0);
  EXPECT_FLOAT_EQ(s.x, 1299.3f);
  EXPECT_EQ(s.y, kStandY);
  EXPECT_EQ(s.facing, 1);
  EXPECT_EQ(s.airborne, 0);

  // In world terms she is at 1349.3, 50 pixels away, which is inside the 64 band. The walker turns
  // close and does not move.
  game->heroine.x = 1299.3f - kCamera + 50;  // on screen, 50 pixels to its right
  moveWalker(*game, 10, 0);
  EXPECT_EQ(s.closeState, 1);
  EXPECT_FLOAT_EQ(s.x, 1299.3f);
}

// For slot 3, a turn is drawn only on frames where 99 + fc is a multiple of 300. On every other
// frame the generator is left untouched.
TEST_F(EnemyBehaviourTest, RandomTurnDrawsOnlyInItsFramesAndSparesAttackers) {
  EnemySlot& s = place(10, 3, 1300);
  int turns = 0;
  for (int32_t fc = 1; fc <= 600; ++fc) {
    game->play.frameCounter = fc;
    Rng expected = game->rng;
    const float before = s.speed;
    maybeTurnAtRandom(*game, s, 3, behaviourParams(10));
    // Off a turn frame, the draw count must match the untouched copy.
    if ((99 + fc) % 300 != 0) {
      EXPECT_EQ(game->rng.draws(), expected.draws()) << fc;
      continue;
    }
    ++turns;
    // Exactly one draw is made, and a value from 50 to 99 reverses the speed. Replaying it on the
    // copy predicts the outcome.
    const bool turn = expected.draw() % 100 > 49;
    EXPECT_EQ(game->rng.draws(), expected.draws()) << fc;
    EXPECT_EQ(s.speed, turn ? -before : before) << fc;
  }
  EXPECT_EQ(turns, 2);  // frames 201 and 501

  // An attacking slot keeps its speed even on a turn frame whose draw would reverse a walker.
  s.attacking = 1;
  game->play.frameCounter = 201;
  advanceUntilNextDraw([](int n) { return n % 100 > 49; });  // a draw that turns a walker
  const float before = s.speed;
  maybeTurnAtRandom(*game, s, 3, behaviourParams(10));
  EXPECT_EQ(s.speed, before);
}

// For period - 1 calls the idle timer only counts, with no draw. On the next call one draw
// decides: the attack starts when the draw is a multiple of the chance. The idle timer returns to
// 0 either way.
TEST_F(EnemyBehaviourTest, AttackDecisionComesAfterTheKindsPeriodWithItsChance) {
  struct Case { int kind, j, period, chance; };
  // For example, kind 10 in slot 19 waits 390 calls, then attacks when the draw is a multiple of
  // 3.
  const Case cases[] = {{10, 19, 390, 3}, {34, 2, 132, 3}, {38, 0, 170, 3}, {36, 4, 220, 2}, {37, 1, 180, 2},
                        {28, 5, 250, 3}};
  for (const Case& c : cases) {
    EnemySlot& s = place(c.kind, c.j, 1300, kUnset, -0.9f);
    const uint64_t draws = game->rng.draws();
    for (int i = 1; i < c.period; ++i) maybeStartAttack(*game, s, c.j, behaviourParams(c.kind));
    EXPECT_EQ(game->rng.draws(), draws) << c.kind;
    EXPECT_EQ(s.idleTimer, c.period - 1) << c.kind;

    nextDrawWillBe(c.chance, false);
    maybeStartAttack(*game, s, c.j, behaviourParams(c.kind));
    EXPECT_EQ(s.attacking, 0) << c.kind;
    EXPECT_EQ(s.idleTimer, 0) << c.kind;

    // Set back to one short of the period, so the next call is a deciding one again.
    s.idleTimer = c.period - 1;
    // Nonzero, to show that a new attack resets the attack timer.
    s.attackTimer = 77;
    nextDrawWillBe(c.chance, true);
    maybeStartAttack(*game, s, c.j, behaviourParams(c.kind));
    EXPECT_EQ(s.attacking, 1) << c.kind;
    EXPECT_EQ(s.attackTimer, 0) << c.kind;
    // Placed with speed -0.9, the attack keeps the magnitude and drops the sign.
    EXPECT_EQ(s.speed, 0.9f) << c.kind;  // attacks always start with a positive speed
    EXPECT_EQ(s.idleTimer, 0) << c.kind;

    // While attacking the idle count stands still.
    maybeStartAttack(*game, s, c.j, behaviourParams(c.kind));
    EXPECT_EQ(s.idleTimer, 0) << c.kind;
  }
}

// Each case uses speed 0.8, so dx shows the style. Chargers move the full 0.8 once their start
// frame is reached (256, or 128 for kind 4) and kinds 34 and 38 move half of it. Kinds 13 and 14
// take a fixed step of 0.5 or 0.6, kind 21 steps against its facing, and kinds 3 and 36 stay put.
TEST_F(EnemyBehaviourTest, AttackMovesByStyleOnceTheirStartFrameIsReached) {
  struct Case { int kind; int8_t facing; int32_t attackTimer; float dx; };
  const Case cases[] = {
      {10, 0, 255, 0.0f},  {10, 0, 256, 0.8f},  {10, 1, 300, -0.8f},  // charger from 256
      {4, 0, 128, 0.8f},                                               // early charger
      {34, 1, 128, -0.4f}, {38, 0, 500, 0.4f},                         // half speed
      {13, 1, 256, -0.5f}, {14, 0, 256, 0.6f},                         // creepers: fixed steps
      {21, 0, 128, -0.5f}, {21, 1, 128, 0.5f},                         // the backer steps away
      {3, 0, 1000, 0.0f},  {36, 0, 1000, 0.0f},                        // standers never move
  };
  for (const Case& c : cases) {
    EnemySlot& s = place(c.kind, 0, 1300, kUnset, 0.8f);
    s.attacking = 1;
    s.facing = c.facing;
    s.attackTimer = c.attackTimer;
    moveWalker(*game, c.kind, 0);
    // Facing 0 adds dx and facing 1 subtracts it, for example 1300 - 0.8 for kind 10 facing 1.
    EXPECT_FLOAT_EQ(s.x, 1300 + c.dx) << c.kind << " at " << c.attackTimer;
    EXPECT_EQ(s.facing, c.facing) << c.kind;  // an attack keeps its direction
    // Attack movement never lifts an enemy off the floor.
    EXPECT_EQ(s.y, standY(c.kind)) << c.kind;
  }
}

// Kind 15 does nothing at timer 127. At 128 it gets vy -1.7, rises by twice that and still moves
// by its speed.
TEST_F(EnemyBehaviourTest, LeaperJumpsOnlyInItsStartFrameAndAppliesItsRiseTwice) {
  EnemySlot& s = place(15, 0, 1300, kStandY, 1.0f);
  s.attacking = 1;
  s.attackTimer = 127;
  moveWalker(*game, 15, 0);
  EXPECT_EQ(s.x, 1300);
  EXPECT_EQ(s.airborne, 0);

  s.attackTimer = 128;
  moveWalker(*game, 15, 0);
  EXPECT_EQ(s.airborne, 1);
  EXPECT_FLOAT_EQ(s.vy, -1.7f);
  // 295 - 3.4 = 291.6: the rise is applied twice in the start frame.
  EXPECT_FLOAT_EQ(s.y, kStandY - 2 * 1.7f);
  EXPECT_FLOAT_EQ(s.x, 1301);

  // The exchange advances the timer; later frames fall back without another jump.
  for (int t = 129; t < 400 && s.airborne; ++t) {
    s.attackTimer = t;
    moveWalker(*game, 15, 0);
  }
  EXPECT_EQ(s.airborne, 0);
  EXPECT_EQ(s.y, kStandY);
  EXPECT_EQ(s.vy, 0);
  // It gains more than 30 pixels while airborne, at 1 per frame, and lands back at 295 with vy 0.
  EXPECT_GT(s.x, 1330);
}

TEST_F(EnemyBehaviourTest, WallTurnsAWalkerAndReversesACharge) {
  // Rows 7 to 9 of column 50 are solid, which puts a wall three cells high on the floor starting
  // at x 1600.
  for (int r = kFloorRow - 3; r < kFloorRow; ++r) game->world.map.set(50, r, CellSolid);  // wall from x 1600
  EnemySlot& walker = place(10, 0, 1570, kStandY, 1.0f);
  for (int i = 0; i < 10; ++i) moveWalker(*game, 10, 0);
  EXPECT_LT(walker.speed, 0);
  EXPECT_EQ(walker.facing, 1);
  // The test takes x + 28 as the walker's right side, and that side must stay short of the wall.
  EXPECT_LT(walker.x + 28, 1600);

  // The charger hits the same wall, keeps its positive speed and flips its facing. After that it
  // moves left by that speed each frame.
  EnemySlot& charger = place(11, 1, 1570, kStandY, 1.0f);
  charger.attacking = 1;
  charger.attackTimer = 256;
  for (int i = 0; i < 10; ++i) moveWalker(*game, 11, 1);
  EXPECT_EQ(charger.speed, 1.0f);  // the charge keeps its speed...
  EXPECT_EQ(charger.facing, 1);    // ...and runs the other way
  const float before = charger.x;
  moveWalker(*game, 11, 1);
  EXPECT_FLOAT_EQ(charger.x, before - 1);
}

TEST_F(EnemyBehaviourTest, PlacedInTheAirFallsToTheFloor) {
  EnemySlot& s = place(3, 0, 1300, 100, 0.7f);
  // Her screen x of 300 is world 1300, the enemy's own x, so only the fall can change its
  // position.
  game->heroine.x = 300;  // close: it must not walk while it falls
  for (int i = 0; i < 400; ++i) moveWalker(*game, 3, 0);
  EXPECT_EQ(s.y, kStandY);
  EXPECT_EQ(s.airborne, 0);
  EXPECT_EQ(s.vy, 0);
  EXPECT_EQ(s.x, 1300);
}

TEST_F(EnemyBehaviourTest, AnEnemyThatFallsIntoAPitIsGoneWithoutAReward) {
  // Columns 30 to 60 are emptied, and both enemies start at x 1300 over the gap.
  for (int c = 30; c <= 60; ++c) game->world.map.set(c, kFloorRow, CellEmpty);  // a pit from x 960 to 1951
  const HeroineStats before = game->heroine.stats;
  struct Case {
    const char* name;
    int kind;
    bool leaps, rooted;
  };
  for (Case c : {Case{"a stander", 3, false, false}, Case{"a leaper in its attack", 15, true, false},
                 Case{"a rooted kind", 7, false, true}}) {
    // Each kind starts resting on floor that is no longer there.
    EnemySlot& s = place(c.kind, 0, 1300, standY(c.kind), 1.0f);
    if (c.leaps) s.attacking = 1;
    const float half = float(enemyKind(c.kind).boxHeight) / 2;
    int frames = 0;
    // The loop stops when the slot leaves SlotActive, or after 1000 frames.
    for (; frames < 1000 && s.state == SlotActive; ++frames) {
      if (c.leaps) s.attackTimer = 128 + frames;  // the exchange's count; it ends only on landing
      if (c.rooted) moveRooted(*game, c.kind, 0);
      else moveWalker(*game, c.kind, 0);
      if (s.state == SlotActive) {
        // Once its box top (y minus half the height) reaches 480, it must already have been freed.
        ASSERT_LT(s.y - half, 480.0f) << c.name << ": still active below the stage";
      }
    }
    EXPECT_EQ(s.state, SlotFree) << c.name;
    EXPECT_LT(frames, 1000) << c.name;
    EXPECT_GE(s.y - half, 480.0f) << c.name;
    EXPECT_EQ(s.attacking, 0) << c.name;
  }
  // Neither experience nor money may change when an enemy falls out of the stage.
  EXPECT_EQ(game->heroine.stats.exp, before.exp);
  EXPECT_EQ(game->heroine.stats.money, before.money);
}

// Running the full pass for 900 frames shows that rooted kinds never draw, never attack and never
// walk. A rooted enemy placed at y 200 still falls onto the floor.
TEST_F(EnemyBehaviourTest, RootedKindsNeverTurnDecideOrWalk) {
  EnemySlot& mandrake = place(7, 0, 1300, 200, 0.0f);
  mandrake.facing = 1;
  EnemySlot& polyp = place(6, 4, 1500, kStandY, -1.0f);
  const uint64_t draws = game->rng.draws();
  for (int fc = 1; fc <= 900; ++fc) {
    game->play.frameCounter = fc;
    runEnemyBehaviour(*game);
  }
  EXPECT_EQ(game->rng.draws(), draws);
  // Facing follows the sign of speed, and a speed of 0 counts as right.
  EXPECT_EQ(mandrake.facing, 0);  // speed 0 faces right
  EXPECT_EQ(mandrake.y, kStandY);
  EXPECT_EQ(mandrake.x, 1300);
  EXPECT_EQ(polyp.facing, 1);
  EXPECT_EQ(polyp.x, 1500);
  EXPECT_EQ(polyp.attacking, 0);
  EXPECT_EQ(polyp.idleTimer, 0);
}

// A flier moves by its speed but is clamped between -64 and cameraMaxX + 704 (4704 here). Its y
// stays the same.
TEST_F(EnemyBehaviourTest, FlierCruisesInsideTheLimitsAndHoversWhenClose) {
  EnemySlot& s = place(28, 0, 4703.5f, 150, 1.3f);
  moveFlier(*game, 28, 0);
  EXPECT_EQ(s.x, 4704);  // cameraMaxX + 704
  EXPECT_EQ(s.y, 150);
  s.speed = -1.3f;
  s.x = -63.5f;
  moveFlier(*game, 28, 0);
  EXPECT_EQ(s.x, -64);
  EXPECT_EQ(s.facing, 1);

  s.x = 1300;
  // Screen 320 is world 1320, 20 pixels from the flier, which is close. It hovers in place.
  game->heroine.x = 300 + 20;
  moveFlier(*game, 28, 0);
  EXPECT_EQ(s.closeState, 1);
  EXPECT_EQ(s.x, 1300);
}

// Once its start frame is reached, a dash moves speed divided by the kind's divisor and passes the
// limit even though the heroine is close. For kind 28 that is 0.9 / 3 = 0.3, and for kind 32 it is
// 0.9 / 0.3 = 3.
TEST_F(EnemyBehaviourTest, FlierDashesPastTheLimitsEvenWhileClose) {
  struct Case { int kind; int32_t from; float divisor; };
  for (const Case& c : {Case{28, 256, 3.0f}, Case{32, 178, 0.3f}}) {
    EnemySlot& s = place(c.kind, 0, 4704, 150, 0.9f);
    // Puts the heroine exactly on the flier, at offset 0.
    game->heroine.x = 4704 - kCamera;
    s.attacking = 1;
    s.attackTimer = c.from - 1;
    moveFlier(*game, c.kind, 0);
    EXPECT_EQ(s.x, 4704) << c.kind;
    s.attackTimer = c.from;
    moveFlier(*game, c.kind, 0);
    EXPECT_FLOAT_EQ(s.x, 4704 + 0.9f / c.divisor) << c.kind;
  }
}

// At timer 384 kind 31 flips its facing and moves 1.1 / 0.7. At 400 it moves the same distance
// back without drawing. At 448 it draws once, faces 0 again, and takes speed +1.1 on a multiple of
// 3 or -1.1 otherwise.
TEST_F(EnemyBehaviourTest, BatLordTurnsTwiceInItsDashAndDrawsItsWay) {
  for (bool right : {false, true}) {
    EnemySlot& s = place(31, 2, 2000, 150, 1.1f);
    s.attacking = 1;
    s.facing = 0;
    s.attackTimer = 384;
    moveFlier(*game, 31, 2);
    EXPECT_EQ(s.facing, 1);
    EXPECT_FLOAT_EQ(s.x, 2000 + 1.1f / 0.7f);

    s.attackTimer = 400;
    const uint64_t draws = game->rng.draws();
    moveFlier(*game, 31, 2);
    EXPECT_EQ(game->rng.draws(), draws);
    EXPECT_FLOAT_EQ(s.x, 2000);  // dashing back the way it came

    s.attackTimer = 448;
    nextDrawWillBe(3, right);
    const uint64_t drawsBefore = game->rng.draws();
    moveFlier(*game, 31, 2);
    EXPECT_EQ(game->rng.draws(), drawsBefore + 1);
    EXPECT_EQ(s.facing, 0);
    EXPECT_EQ(s.speed, right ? 1.1f : -1.1f) << right;
  }
}

// Only SlotActive slots move. A placed slot waits and a dying slot neither walks nor falls, while
// walkers and fliers are both covered.
TEST_F(EnemyBehaviourTest, PassMovesOnlyAwakeEnemies) {
  EnemySlot& awake = place(10, 0, 1300, kStandY, 1.0f);
  EnemySlot& placed = place(10, 1, 1400, kStandY, 1.0f);
  placed.state = SlotPlaced;
  EnemySlot& dying = place(10, 2, 1500, 100, 1.0f);
  dying.state = SlotDying;
  EnemySlot& bat = place(32, 7, 1600, 150, 1.0f);
  runEnemyBehaviour(*game);
  EXPECT_EQ(awake.x, 1301);
  EXPECT_EQ(placed.x, 1400);
  EXPECT_EQ(dying.x, 1500);
  EXPECT_EQ(dying.y, 100);
  EXPECT_EQ(bat.x, 1601);
}

}  // namespace
}  // namespace morvu
