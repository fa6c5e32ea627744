/*
 * Tests the heroine's side of the combat exchange: swing reach by family, damage bands and weapon
 * factors, kills and rewards, misses, the per-enemy number entries, holy light and book spells,
 * menus, and her recovery after a hit. Each test places enemies through the fixture, opens a swing
 * window and runs exchangeCombatForGroup for one kind. It then reads the slot's popupNext count
 * and popupValue entries. A shown value above 100000 marks a critical whose damage is the excess.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat_fixture.h"
#include "enemies/combat_params.h"
#include "play/heroine_move.h"
#include "play/items.h"
#include "play/stats.h"

namespace morvu::test {
namespace {

class CombatHits : public CombatTest {};

constexpr int kBlob = 10, kGiantBlob = 20, kMandrake = 7, kDireWolf = 40;

TEST_F(CombatHits, SwingReachByFormAndFamily) {
  struct Case {
    const char* name;
    int kind;
    int8_t form, facing;
    float dx, dy;
    bool hits;
  };
  // The blob's window for the first form, facing right, spans dx 5 to 123. The large kind reaches
  // 151, and the low limits differ by family and by ground or air.
  const Case cases[] = {
      {"in front", kBlob, FormFirst, 0, 64, 0, true},
      {"behind", kBlob, FormFirst, 0, -64, 0, false},
      {"in front facing left", kBlob, FormFirst, 1, -64, 0, true},
      {"touching the far edge", kBlob, FormFirst, 0, 124, 0, false},
      {"just inside the far edge", kBlob, FormFirst, 0, 123, 0, true},
      {"touching the near edge", kBlob, FormFirst, 0, 4, 0, false},
      {"just inside the near edge", kBlob, FormFirst, 0, 5, 0, true},
      {"above the window", kBlob, FormThird, 0, 64, -64, false},
      {"top of the window", kBlob, FormThird, 0, 64, -63, true},
      {"low, on the ground", kBlob, FormLast, 0, 64, 79, true},
      {"too low on the ground", kBlob, FormLast, 0, 64, 80, false},
      {"low, from the air", kBlob, FormAir, 0, 64, 86, true},
      {"too low from the air", kBlob, FormAir, 0, 64, 87, false},
      {"large: wider", kGiantBlob, FormFirst, 0, 151, 0, true},
      {"large: beyond its width", kGiantBlob, FormFirst, 0, 152, 0, false},
      {"large: low on the ground", kGiantBlob, FormSecond, 0, 64, 95, true},
      {"large: too low on the ground", kGiantBlob, FormSecond, 0, 64, 96, false},
      {"large: low from the air", kGiantBlob, FormAir, 0, 64, 150, true},
      {"rooted: low on the ground", kMandrake, FormFirst, 0, 64, 63, true},
      {"rooted: too low on the ground", kMandrake, FormFirst, 0, 64, 64, false},
      {"rooted: low from the air", kMandrake, FormAir, 0, 64, 86, true},
      {"rooted: narrow", kMandrake, FormFirst, 0, 124, 0, false},
  };
  // place() resets the slot and each case frees it afterwards, so a hit in one case never counts
  // in the next.
  for (const Case& c : cases) {
    place(c.kind, c.dx, c.dy);
    swing(c.form, c.facing);
    exchangeCombatForGroup(g(), c.kind);
    EXPECT_EQ(hitsTaken(c.kind), c.hits ? 1 : 0) << c.name;
    slot(c.kind).state = SlotFree;
  }
}

TEST_F(CombatHits, SwingDamageFollowsTheWeaponFactorOfTheForm) {
  struct Case {
    int8_t form;
    int32_t look;
    float factor;
  };
  const Case cases[] = {
      {FormFirst, LookMace, 1.0f},     {FormSecond, LookKnuckles, 0.77f}, {FormThird, LookMace, 1.7f},
      {FormThird, LookKnuckles, 0.7f}, {FormLast, LookFireBook, 1.3f},    {FormLast, LookKnuckles, 0.77f},
      {FormAir, LookMace, 0.7f},       {FormAir, LookKnuckles, 0.8f},
  };
  // These asserts pin the fixture's STR of 7 and weapon 0, on which the 363 attack figure rests.
  ASSERT_EQ(hero().derived.STR, 7);
  ASSERT_EQ(hero().stats.weapon, 0);
  for (const Case& c : cases) {
    hero().weaponLook = c.look;
    EnemySlot& s = place(kBlob, 64, 0);
    swing(c.form);
    exchangeCombatForGroup(g(), kBlob);
    // Club 10 + level 1 + 30 + DEX 300 + 3 x STR 7 + (7 / 6)^2.
    const float atk = 363;
    const int32_t v = s.popupValue[0];
    // The terms of atk sum to 10 + 1 + 30 + 300 + 21 + 1 = 363. Plain hits lie in 0.9 to 1.1 times
    // factor times atk and criticals in 1.4 to 2.6, each widened by 1 for rounding. For example,
    // the third form with the mace gives at least int(0.9 x 1.7 x 363) - 1 = 554.
    if (v > 100000) {
      EXPECT_GE(v - 100000, int(1.4f * c.factor * atk) - 1) << int(c.form);
      EXPECT_LE(v - 100000, int(2.6f * c.factor * atk) + 1) << int(c.form);
    } else {
      EXPECT_GE(v, int(0.9f * c.factor * atk) - 1) << int(c.form) << " look " << c.look;
      EXPECT_LE(v, int(1.1f * c.factor * atk) + 1) << int(c.form) << " look " << c.look;
    }
    // Her HP is lowered by exactly the damage shown, with the critical mark removed.
    EXPECT_EQ(s.hp, 1000000 - (v > 100000 ? v - 100000 : v));
  }
  // A finished air strike has no factor of its own and keeps the last one.
  hero().attackForm = FormAirEnded;
  // The last case left the air form with knuckles, so 0.8 is the factor that must remain.
  exchangeCombatForGroup(g(), kBlob);
  EXPECT_FLOAT_EQ(g().enemies.combat.weaponFactor, 0.8f);
}

TEST_F(CombatHits, SwingDamageOfAWeakHeroineStaysInItsBand) {
  // Club 10 + level 1 + 30 + DEX 3 + 3 x STR 1 + (1 / 6)^2 = 47, so a swing of
  // factor 1.0 deals 0.90 x 47 .. 1.10 x 47 = 42 .. 51, and the third form's
  // 1.7 deals 0.90 x 79.9 .. 1.10 x 79.9 = 71 .. 87; criticals twice as much
  // with r(70..130): 65 .. 122 and 111 .. 207. Against the blob (flee 3) DEX 3 never misses.
  struct Case {
    int8_t form;
    int lo, hi, critLo, critHi;
  };
  // Each form gets six hits on a fresh blob, and any that turn critical are checked against the
  // doubled band.
  for (Case c : {Case{FormFirst, 42, 51, 65, 122}, Case{FormThird, 71, 87, 111, 207}}) {
    hero().derived.STR = 1;
    hero().derived.DEX = 3;
    hero().derived.LUK = 1;
    hero().blessingPower = 0;
    hero().weaponLook = LookMace;
    int plain = 0;
    for (int hit = 0; hit < 6; ++hit) {
      EnemySlot& s = place(kBlob, 64, 0);
      swing(c.form);
      exchangeCombatForGroup(g(), kBlob);
      const int32_t v = s.popupValue[0];
      if (v > 100000) {
        EXPECT_GE(v - 100000, c.critLo) << int(c.form);
        EXPECT_LE(v - 100000, c.critHi) << int(c.form);
      } else {
        ++plain;
        EXPECT_GE(v, c.lo) << int(c.form);
        EXPECT_LE(v, c.hi) << int(c.form);
      }
    }
    // At least one of the six must be plain, so the plain band is really checked.
    EXPECT_GT(plain, 0);
  }
}

TEST_F(CombatHits, AHitOfExactlyTheRemainingHpKills) {
  // The same swing twice from the same generator state: the first shows the
  // damage, the second meets an enemy with exactly that much left.
  const Rng before = g().rng;
  const int32_t frame = g().play.frameCounter;
  EnemySlot& probe = place(kBlob, 64, 0);
  swing(FormFirst);
  exchangeCombatForGroup(g(), kBlob);
  const int32_t shown = probe.popupValue[0];
  const int32_t damage = shown > 100000 ? shown - 100000 : shown;
  ASSERT_GT(damage, 0);

  g().rng = before;
  g().play.frameCounter = frame;
  EnemySlot& s = place(kBlob, 64, 0);
  s.hp = damage;
  swing(FormFirst);
  exchangeCombatForGroup(g(), kBlob);
  EXPECT_EQ(s.popupValue[0], shown);
  // HP reaching exactly 0 kills the blob and puts it into its dying state.
  EXPECT_EQ(s.hp, 0);
  EXPECT_EQ(s.state, SlotDying);

  // One point more and it lives on at 1.
  g().rng = before;
  g().play.frameCounter = frame;
  EnemySlot& t = place(kBlob, 64, 0);
  t.hp = damage + 1;
  swing(FormFirst);
  exchangeCombatForGroup(g(), kBlob);
  EXPECT_EQ(t.hp, 1);
  EXPECT_EQ(t.state, SlotActive);
}

TEST_F(CombatHits, ASwingLandsWhileItsWindowChangesUntilEveryNumberIsFresh) {
  EnemySlot& s = place(kBlob, 64, 0);
  // The window is open but unchanged from the last frame.
  hero().hitActive = hero().hitActivePrev = 1;
  exchangeCombatForGroup(g(), kBlob);
  EXPECT_EQ(s.popupNext, 0) << "an open window that did not change strikes nothing";
  swing(FormFirst);
  for (int i = 0; i < 25; ++i) exchangeCombatForGroup(g(), kBlob);
  // Twenty numbers, all younger than 21 frames: the next hit has nowhere to go.
  EXPECT_EQ(s.popupNext, 0);
  // With the window open, the 25 exchanges fill all twenty entries and popupNext wraps to 0. No
  // draw has run yet, so every age is still 1 and the last five hits found no room.
  for (int32_t age : s.popupAge) EXPECT_EQ(age, 1);
  // Each draw ages every entry by one, so 19 draws take entry 0 from age 1 to 20.
  for (int i = 0; i < 19; ++i) drawEnemyDamageNumbers(g());
  exchangeCombatForGroup(g(), kBlob);
  EXPECT_EQ(s.popupNext, 0) << "entry 0 is only 20 frames old";
  // This draw takes entry 0 to age 21, old enough to be reused.
  drawEnemyDamageNumbers(g());
  exchangeCombatForGroup(g(), kBlob);
  EXPECT_EQ(s.popupNext, 1);
  EXPECT_EQ(s.popupAge[0], 22) << "the new number goes on from the old one's age";
}

TEST_F(CombatHits, AKillPaysItsRewardAndTheLevelUpFollows) {
  HeroineStats& st = hero().stats;
  const CombatParams& blob = combatParams(kBlob);
  // The blob's exp brings her total to exactly the first threshold.
  st.exp = expThreshold(1) - blob.exp;
  const int32_t money = st.money;
  EnemySlot& s = place(kBlob, 64, 0);
  s.hp = 1;
  swing(FormFirst);
  // The sound log is cleared so that the search below sees only this exchange.
  g().dx.clearStartedSounds();
  exchangeCombatForGroup(g(), kBlob);
  ASSERT_EQ(s.state, SlotDying);
  EXPECT_NE(g().dx.startedSounds().find("bomb.wav"), std::string::npos);
  EXPECT_EQ(st.money, money + blob.money);
  EXPECT_EQ(st.exp, expThreshold(1));
  // The level-up uses up the whole threshold and leaves exp at 0.
  checkLevelUp(g());
  EXPECT_EQ(st.level, 2);
  EXPECT_EQ(st.exp, 0);

  // A dying enemy cannot be hit; it blinks for 200 frames and frees its slot,
  // while its last number goes on showing.
  swing(FormFirst);
  // combatFrame advances the counter, so the kill is followed by a 200-frame blink. The swing
  // opened above meets only a dying enemy and adds no number.
  for (int i = 0; i < 199; ++i) combatFrame(kBlob);
  EXPECT_EQ(s.state, SlotDying);
  EXPECT_EQ(s.popupNext, 1);
  combatFrame(kBlob);
  EXPECT_EQ(s.state, SlotFree);
}

TEST_F(CombatHits, AMissCostsNothingAndShowsMiss) {
  hero().derived.DEX = 1;  // against flee 130 every hit misses
  EnemySlot& s = place(kDireWolf, 64, 0);
  swing(FormFirst);
  g().dx.clearStartedSounds();
  exchangeCombatForGroup(g(), kDireWolf);
  EXPECT_EQ(s.popupNext, 1);
  EXPECT_EQ(s.popupValue[0], 0);
  EXPECT_EQ(s.hp, 1000000);
  EXPECT_EQ(s.attacking, 0) << "a miss provokes nothing";
  EXPECT_EQ(g().dx.startedSounds().find("bomb.wav"), std::string::npos);
  g().dx.ClearDrawScreen();
  drawEnemyDamageNumbers(g());
  const int left = int(s.x - g().world.cameraX), top = int(s.y);
  // Four letter cells 16 apart start 32 left of the enemy's screen x, which centres the 64-pixel
  // word on it.
  const int letters[4] = {38, 34, 44, 44};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(markerAt(g(), left - 32 + 16 * i, top + 1), (Marker{kLetterSheet, letters[i], false})) << i;
}

TEST_F(CombatHits, OneHolyLightHitsStandardTwiceLargeFiveTimesRootedThrice) {
  struct Case {
    int kind;
    int hits;
  };
  for (const Case& c : {Case{kBlob, 2}, Case{kGiantBlob, 5}, Case{kMandrake, 3}}) {
    Heroine& h = hero();
    h.holyPhase = 2;
    h.holyX = 500;
    h.holyDrift = 100;  // the light stands at screen x 400
    h.holyY = 250;
    EnemySlot& s = place(c.kind, 0, 0);
    // The light stands at screen x 400 and the enemy at 432, 310. Over 300 frames the counts of 2,
    // 5 and 3 hits tell the families apart.
    s.x = g().world.cameraX + 432;
    s.y = 310;
    for (int i = 0; i < 300; ++i) combatFrame(c.kind);
    EXPECT_EQ(s.popupNext, c.hits) << c.kind;
    s.state = SlotFree;
  }
}

TEST_F(CombatHits, ABookSpellVisitsEachSlotOnceEvery32Frames) {
  Heroine& h = hero();
  h.weaponLook = LookThunderBook;
  h.spellActive = 1;
  h.spellX = 384;
  h.spellY = 128;
  // Two blobs stand in slots 0 and 5 at the same place, so only the slot index decides when the
  // spell reaches each.
  for (int j : {0, 5}) place(kBlob, 64, 0, j);
  std::array<int, 2> firstHit{-1, -1};
  for (int i = 0; i < 40; ++i) {
    combatFrame(kBlob);
    for (int k = 0; k < 2; ++k)
      if (firstHit[size_t(k)] < 0 && hitsTaken(kBlob, k == 0 ? 0 : 5) > 0) firstHit[size_t(k)] = g().play.frameCounter;
  }
  // Within the 40 frames, slot 5 is first hit on frame 5 and hit again 32 frames later on 37,
  // while slot 0 is first hit on 32. Each slot is visited once every 32 frames, offset by its
  // index.
  EXPECT_EQ(firstHit[0], 32);
  EXPECT_EQ(firstHit[1], 5);
  EXPECT_EQ(hitsTaken(kBlob, 0), 1);
  EXPECT_EQ(hitsTaken(kBlob, 5), 2);
}

TEST_F(CombatHits, NobodyIsHurtWhileAMenuIsOpen) {
  EnemySlot& s = place(kBlob, 64, 0);
  s.closeState = 2;
  s.strikeFrame = 3 * combatParams(kBlob).cell - 1;
  hero().stats.HP = 5000;
  swing(FormFirst);
  // A paused menu freezes the whole exchange: her swing lands nothing, the blob's strike count
  // stays where it was and her HP stays put.
  g().play.menuState = MenuState::Pause;
  for (int i = 0; i < 5; ++i) exchangeCombatForGroup(g(), kBlob);
  EXPECT_EQ(s.popupNext, 0);
  EXPECT_EQ(s.strikeFrame, 3 * combatParams(kBlob).cell - 1);
  EXPECT_EQ(hero().stats.HP, 5000);
}

TEST_F(CombatHits, AfterAHitThatHurtsNoEnemyHurtsHerUntilSheHasRecovered) {
  // A giant roach pressed against her strikes every 110 frames; she recovers
  // in 150, so every other strike passes her by while she flashes.
  constexpr int kGiantRoach = 5;
  // Both lie within the 110-frame strike rhythm and the 150-frame recovery described above, so
  // hits are spaced by recovery, not by the roach alone.
  EnemySlot& roach = place(kGiantRoach, 20, 0);
  roach.speed = 0;
  std::vector<int> hurtAt;
  int32_t hp = hero().stats.HP;
  for (int f = 0; f < 1200; ++f) {
    roach.x = g().world.cameraX + hero().x + 20;  // kept in contact
    frame();
    if (hero().stats.HP < hp) {
      hurtAt.push_back(f);
      // The timer starts at its full length on the very frame the hit lands.
      EXPECT_EQ(hero().hurtTimer, kHitRecoveryFrames) << f;
    }
    hp = hero().stats.HP;
  }
  ASSERT_GE(hurtAt.size(), 3u);
  for (size_t i = 1; i < hurtAt.size(); ++i) {
    // No two hits come closer than her recovery. Each gap stays under three strike intervals plus
    // slack, so she is hurt again soon after recovering.
    EXPECT_GE(hurtAt[i] - hurtAt[i - 1], kHitRecoveryFrames) << "hit " << i;
    EXPECT_LE(hurtAt[i] - hurtAt[i - 1], 3 * 110 + 10) << "hit " << i;  // and hurts again once recovered
  }
}

}  // namespace
}  // namespace morvu::test
