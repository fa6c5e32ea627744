#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "enemies/combat_params.h"
#include "play/play_loop.h"

namespace morvu::test {
namespace {

class EnemyAttacks : public CombatTest {
 protected:
  EnemyAttacks() { hero().stats.HP = 5000; }
  int32_t hp() { return hero().stats.HP; }
};

constexpr int kPondFrog = 3, kWalkingTree = 23, kSkeletonArcher = 36, kMarksman = 37, kMarshGiant = 0;
constexpr int kPolyp = 6, kCaveBat = 32;

TEST_F(EnemyAttacks, TheCloseStrikeLandsOnItsThirdCellAtHerHeightWhereverSheIs) {
  struct Case {
    const char* name;
    float dx, dy;
    bool lands;
  };
  const Case cases[] = {
      {"far away at her height", 400, 0, true},
      {"just above her reach", 0, -64, false},
      {"near her feet", 0, 79, true},
      {"below her", 0, 80, false},
  };
  const int cell = combatParams(kMarksman).cell;
  for (const Case& c : cases) {
    hero().stats.HP = 5000;
    hero().hurtTimer = 0;  // every strike tested on its own, not inside the last one's recovery
    g().play.frameCounter = 0;  // away from the slot's next strike beat
    EnemySlot& s = place(kMarksman, c.dx, c.dy);
    s.closeState = 2;
    for (int i = 0; i < 3 * cell - 1; ++i) combatFrame(kMarksman);
    EXPECT_EQ(hp(), 5000) << c.name << ": nothing before the third cell";
    combatFrame(kMarksman);
    EXPECT_EQ(hp() < 5000, c.lands) << c.name;
    for (int i = 0; i < 4 * cell; ++i) combatFrame(kMarksman);
    EXPECT_EQ(s.closeState, 1) << c.name << ": the strike is over after seven cells";
    EXPECT_EQ(s.strikeFrame, 0);
  }
}

// The projectiles are tested where they are, frame by frame.
TEST_F(EnemyAttacks, ProjectilesStrikeAtTheirPoint) {
  struct Case {
    const char* name;
    int kind;
    int strikeFrame;  // before the frame
    float offset;     // her x from the enemy's (it faces left, towards her)
    bool lands;
  };
  const Case cases[] = {
      // Arrow, P = 36: on frame 100 its point is 3 x 100 - 36 = 264 to the left.
      {"arrow at its point", kSkeletonArcher, 99, -264, true},
      {"arrow just past her", kSkeletonArcher, 99, -264 + 32, false},
      {"arrow between test frames", kSkeletonArcher, 100, -267, false},
      // Fire breath, P = 36: on frame 116 the flame is 80 to the left.
      {"flame within reach", kWalkingTree, 115, -80 + 31, true},
      {"flame out of reach", kWalkingTree, 115, -80 + 32, false},
      // Gas cloud, P = 36: tested on frames 36, 60 and 84, centred 60 to the left.
      {"gas on its first test", kPondFrog, 35, -60, true},
      {"gas between its tests", kPondFrog, 36, -60, false},
      {"gas on its last test", kPondFrog, 83, -60 - 63, true},
  };
  for (const Case& c : cases) {
    hero().stats.HP = 5000;
    hero().hurtTimer = 0;  // every strike tested on its own, not inside the last one's recovery
    EnemySlot& s = place(c.kind, -c.offset, 0);
    s.attacking = 1;
    s.facing = 1;
    s.attackTimer = combatParams(c.kind).charge + 100;
    s.strikeFrame = c.strikeFrame;
    exchangeCombatForGroup(g(), c.kind);
    EXPECT_EQ(hp() < 5000, c.lands) << c.name;
    if (c.kind == kSkeletonArcher) {
      EXPECT_EQ(s.attacking == 0, c.lands) << c.name << ": a landed arrow is spent";
    }
  }
}

TEST_F(EnemyAttacks, EvasionAndDefenceCanLeaveAHitAtNothing) {
  // With AGI far above the polyp's accuracy nearly every strike is evaded,
  // and an evaded strike still shows her a zero.
  hero().derived.AGI = 400;
  g().play.frameCounter = 1;  // not on the slot's strike beat
  EnemySlot& s = place(kPolyp, 100, 0);
  int evaded = 0, landed = 0;
  for (int i = 0; i < 40; ++i) {
    hero().stats.HP = 5000;
    hero().hurtTimer = 0;  // every strike tested on its own, not inside the last one's recovery
    s.closeState = 2;
    s.strikeFrame = 35;
    exchangeCombatForGroup(g(), kPolyp);
    const int32_t value = hero().damageNumbers[size_t((hero().damageNext + 29) % 30)].value;
    if (value == 0) ++evaded;
    else {
      ++landed;
      EXPECT_EQ(hp(), 5000 - value);
    }
  }
  EXPECT_GT(evaded, 30);
  EXPECT_EQ(evaded + landed, 40);
  // Armour stronger than the attack makes every hit a zero, never a gain.
  hero().derived.AGI = 0;
  hero().derived.defTotal = 100000;
  hero().stats.HP = 5000;
  hero().hurtTimer = 0;  // every strike tested on its own, not inside the last one's recovery
  s.closeState = 2;
  s.strikeFrame = 35;
  exchangeCombatForGroup(g(), kPolyp);
  EXPECT_EQ(hp(), 5000);
}

TEST_F(EnemyAttacks, AFlierSwoopsToWhereSheStoodWhenItBegan) {
  // The cave bat hovers 150 above her; its swoop dives to her stored height.
  EnemySlot& s = place(kCaveBat, 40, -150);
  s.closeState = 1;
  s.facing = 1;
  const int interval = combatParams(kCaveBat).interval;
  g().play.frameCounter = interval - 1;  // slot 0 starts its strike on the next frame
  combatFrame(kCaveBat);
  ASSERT_EQ(s.closeState, 2);
  for (int i = 0; i < 33; ++i) combatFrame(kCaveBat);
  EXPECT_EQ(hp(), 5000);
  combatFrame(kCaveBat);
  EXPECT_LT(hp(), 5000) << "frame 35 brings it down to her";
  for (int i = 0; i < 35; ++i) combatFrame(kCaveBat);
  EXPECT_EQ(s.closeState, 1);
}

TEST_F(EnemyAttacks, TheFirstGroupInTheOrderThatDefeatsHerIsRemembered) {
  struct Case {
    bool giantStrikes;
    int defeatedBy;
  };
  for (const Case& c : {Case{true, kMarshGiant}, Case{false, kMarksman}}) {
    buildFlatStage();
    hero().stats.HP = 1;
    const int32_t mhp = hero().stats.MHP;
    EnemySlot& giant = place(kMarshGiant, 300, 0);
    giant.closeState = 2;
    giant.strikeFrame = c.giantStrikes ? 35 : 0;
    EnemySlot& archer = place(kMarksman, -300, 0);
    archer.closeState = 2;
    archer.strikeFrame = 3 * combatParams(kMarksman).cell - 1;
    g().pad.sample(0);
    EXPECT_EQ(playOneFrame(g()), FrameEnd::CutShort);
    EXPECT_EQ(g().play.defeatedBy, c.defeatedBy);
    EXPECT_EQ(hero().stats.HP, mhp / 2);
  }
}

}  // namespace
}  // namespace morvu::test

namespace morvu::test {
namespace {

TEST_F(EnemyAttacks, SpecialAttacksEndOnTheirPatternsCondition) {
  struct Case {
    const char* name;
    int kind;
    int timerPastCharge;  // before the frame
    int strikeFrame;
    int8_t airborne;
    bool ends;
  };
  const Case cases[] = {
      {"blob: 21 cells after the charge", 10, 21 * 12 - 1, 0, 0, true},
      {"blob: one frame earlier", 10, 21 * 12 - 2, 0, 0, false},
      {"roach: 49 half cells", 4, 49 * 3 - 1, 0, 0, true},
      {"moon hopper: still in the air", 24, 500, 0, 1, false},
      {"moon hopper: landed", 24, 500, 0, 0, true},
      {"marsh giant: still in the air however long", 0, 5000, 0, 1, false},
      {"marsh giant: landed", 0, 5000, 0, 0, true},
      {"giant hopper: landed too early", 27, 258 - 256 - 2, 0, 0, false},
      {"skeleton lord: 384 frames", 38, 384 - 1, 0, 0, true},
      {"giant blob: 252 frames", 20, 252 - 1, 0, 0, true},
      {"giant frog: the cloud is gone", 21, 50, 36 + 8 * 12 - 1, 0, true},
      {"giant frog: last puff", 21, 50, 36 + 8 * 12 - 2, 0, false},
      {"bat lord: fifth swoop over", 31, 50, 249, 0, true},
      {"buzzer: fourth swoop over", 28, 50, 199, 0, true},
      {"cave bat: second swoop over", 32, 50, 99, 0, true},
      {"cave bat: second swoop running", 32, 50, 98, 0, false},
  };
  for (const Case& c : cases) {
    g().play.frameCounter = 1;
    EnemySlot& s = place(c.kind, 300, 0);
    s.attacking = 1;
    s.attackTimer = combatParams(c.kind).charge + c.timerPastCharge;
    s.strikeFrame = c.strikeFrame;
    s.airborne = c.airborne;
    exchangeCombatForGroup(g(), c.kind);
    EXPECT_EQ(s.attacking == 0, c.ends) << c.name;
    if (c.ends) {
      EXPECT_EQ(s.attackTimer, 0) << c.name;
      EXPECT_EQ(s.strikeFrame, 0) << c.name;
    }
    s.state = SlotFree;
  }
}

TEST_F(EnemyAttacks, AHitProvokesOnlyAnEnemyThatIsNotAttackingYet) {
  // The last hit of the combo provokes often (1 + 13 chances in 40 per hit).
  hero().derived.DEX = 300;
  EnemySlot& busy = place(10, 64, 0, 0);
  busy.attacking = 1;
  busy.attackTimer = 100;
  busy.speed = -0.5f;
  EnemySlot& idle = place(10, 64, 0, 1);
  idle.speed = -0.5f;
  idle.attackTimer = 77;
  g().play.frameCounter = 1;
  for (int i = 0; i < 10; ++i) {
    swing(FormLast);
    exchangeCombatForGroup(g(), 10);
  }
  EXPECT_EQ(busy.attackTimer, 110) << "only its own count moved";
  EXPECT_EQ(busy.speed, -0.5f);
  ASSERT_EQ(idle.attacking, 1);
  EXPECT_LE(idle.attackTimer, 10) << "its attack started over from 0";
  EXPECT_EQ(idle.speed, 0.5f) << "and it turned its speed positive";
  // A rooted enemy only takes the flag and the sign.
  EnemySlot& root = place(7, 64, 0);
  root.speed = -0.5f;
  root.attackTimer = 77;
  for (int i = 0; i < 10; ++i) {
    swing(FormLast);
    exchangeCombatForGroup(g(), 7);
  }
  EXPECT_EQ(root.attacking, 1);
  EXPECT_EQ(root.attackTimer, 77);
  EXPECT_EQ(root.speed, 0.5f);
}

}  // namespace
}  // namespace morvu::test
