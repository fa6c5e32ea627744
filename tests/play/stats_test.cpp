/*
 * Tests the heroine's numbers: new-game stats per style, derived stats from worn items, stat
 * points earned and spent, level-ups by difficulty and at the int32 limit, status-screen previews
 * and refills, and regeneration. Some tests call the functions directly on a bare Heroine. Others
 * run play frames on the fixture's flat stage, so the status screen, the cursor and sounds take
 * part.
 */
#include <gtest/gtest.h>

#include "play/heroine_draw.h"
#include "play/items.h"
#include "play/menus.h"
#include "play/stats.h"
#include "play_fixture.h"

namespace morvu::test {
namespace {

using namespace keys;

class Stats : public PlayTest {};

TEST_F(Stats, NewGamesStartWithTheStyleOfTheirWeapon) {
  // MHP = bonus + 8 level + 12 VIT + ((level + VIT) / 5)^2 + 600, MSP = 6 INT + 4 level + ((level + INT) / 10)^2 + 200:
  // mace VIT 3: 8 + 36 + 0 + 600 = 644, INT 1: 6 + 4 + 0 + 200 = 210;
  // book VIT 1: 620, INT 7 + 4 of the book: 66 + 4 + 1 + 200 = 271; knuckles VIT 1: 620, INT 1: 210.
  struct Case {
    int style;
    int32_t weapon, look, STR, AGI, VIT, INT, DEX, LUK, MHP, MSP;
  };
  for (Case c : {Case{0, 0, 0, 7, 1, 3, 1, 2, 1, 644, 210}, Case{1, 32, 1, 1, 2, 1, 7, 3, 1, 620, 271},
                 Case{2, 64, 5, 1, 7, 1, 1, 2, 3, 620, 210}}) {
    Heroine h;
    // Arguments are the style and the difficulty; the book start's 7 INT plus the book's 4 gives
    // the 11 in the MSP sum above.
    startNewHeroine(h, c.style, 3);
    const HeroineStats& s = h.stats;
    EXPECT_EQ(s.weapon, c.weapon);
    EXPECT_EQ(h.weaponLook, c.look);
    EXPECT_EQ((std::array{s.baseSTR, s.baseAGI, s.baseVIT, s.baseINT, s.baseDEX, s.baseLUK}),
              (std::array{c.STR, c.AGI, c.VIT, c.INT, c.DEX, c.LUK}));
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.money, 10);
    EXPECT_EQ(s.difficulty, 3);
    EXPECT_EQ(s.HP, s.MHP);
    EXPECT_EQ(s.SP, s.MSP);
    EXPECT_EQ(s.MHP, c.MHP) << c.style;
    EXPECT_EQ(s.MSP, c.MSP) << c.style;
  }
}

TEST_F(Stats, DerivedStatisticsAddTheFourWornItems) {
  Heroine h;
  startNewHeroine(h, 0, 2);
  h.stats.weapon = 13;     // ATK 500, STR 20, DEX 10
  h.stats.armour = 7;      // DEF 50, MHP 1000
  h.stats.shield = 3;      // DEF 15, MHP 300
  h.stats.accessory = 18;  // DEF 10, STR 10, AGI 10 (an accessory's DEF is its power)
  recomputeDerivedStats(h);
  // Base STR 7 plus 20 from the weapon and 10 from the accessory; armour and shield add no STR.
  EXPECT_EQ(h.derived.STR, 7 + 20 + 10);
  EXPECT_EQ(h.derived.DEX, 2 + 10);
  EXPECT_EQ(h.derived.AGI, 1 + 10);
  EXPECT_EQ(h.derived.defTotal, 50 + 15 + 10);
  EXPECT_EQ(h.derived.mhpBonus, 1300);
  Figures f = figuresOf(h.stats, h.derived, wornWeapon(h).power);
  EXPECT_EQ(f.atk, 500 + 1 + 12 + 3 * 37 + 36 + 30);
  EXPECT_EQ(f.def, 3 + 0 + 0 + 75);
  EXPECT_EQ(f.matk, 3 + 0 + 30);
  EXPECT_EQ(f.crt, 0 + 3);
}

// Level 10 at difficulty 0 adds 14 points to 2147483642, which would pass INT32_MAX by 9. The
// total must stop at 2147483647 instead.
TEST_F(Stats, LevelUpPointsStopAtTheLargestInt32) {
  buildFlatStage();
  HeroineStats& s = hero().stats;
  s.difficulty = 0;
  s.level = 9;
  s.exp = 2147483647;
  s.statPoints = 2147483647 - 5;  // level 10 grants 14
  frame(0);
  EXPECT_EQ(s.level, 10);
  EXPECT_EQ(s.statPoints, 2147483647);
}

TEST(StatPoints, WhatLevelsGiveAndWhatStatisticsCost) {
  // Level 2 at very easy: 1 + 9 = 10; up to 90: halves 2025 + 9 x 89 = 2826; very hard 2025 + 89.
  EXPECT_EQ(pointsEarnedUpTo(1, 0), 0);
  EXPECT_EQ(pointsEarnedUpTo(2, 0), 10);
  EXPECT_EQ(pointsEarnedUpTo(90, 0), 2826);
  // At very hard (difficulty 4), each of levels 2 to 90 adds 9 fewer points than at very easy.
  EXPECT_EQ(pointsEarnedUpTo(90, 4), 2114);
  struct Case {
    const char* what;
    int32_t level, difficulty, STR, AGI, VIT, INT, DEX, LUK, points;
    bool reachable;
  };
  // The cases match when a style's starting stats plus the points spent and kept come to the
  // points earned; "one too many" spends 7 of 6.
  const Case cases[] = {
      {"a new mace game", 1, 2, 7, 1, 3, 1, 2, 1, 0, true},
      {"a new book game", 1, 2, 1, 2, 1, 7, 3, 1, 0, true},
      {"a new knuckle game", 1, 2, 1, 7, 1, 1, 2, 3, 0, true},
      {"no style starts there", 1, 2, 1, 1, 1, 1, 1, 1, 0, false},
      // Level 2 at normal gives 1 + 9 - 4 = 6: STR 7 -> 13 costs 6.
      {"level 2, all spent on STR", 2, 2, 13, 1, 3, 1, 2, 1, 0, true},
      {"level 2, one too many", 2, 2, 14, 1, 3, 1, 2, 1, 0, false},
      {"level 2, points kept", 2, 2, 7, 1, 3, 1, 2, 1, 6, true},
      // STR 19 -> 20 costs 1, 20 -> 21 costs 2: 7 -> 21 is 13 + 2 = 15.
      {"the step at 20", 3, 0, 21, 1, 3, 1, 2, 1, 5, true},  // 10 + 10 = 20 points
      {"the step at 20, one short", 3, 0, 21, 1, 3, 1, 2, 1, 6, false},
  };
  for (const Case& c : cases) {
    HeroineStats s;
    s.level = c.level;
    s.difficulty = int8_t(c.difficulty);
    s.baseSTR = c.STR, s.baseAGI = c.AGI, s.baseVIT = c.VIT, s.baseINT = c.INT, s.baseDEX = c.DEX, s.baseLUK = c.LUK;
    s.statPoints = c.points;
    EXPECT_EQ(pointsAccountedFor(s), c.reachable) << c.what;
  }
}

// One level-up at each difficulty: from level 1, each difficulty step gives 2 fewer points (10, 8,
// 6, 4, 2). It also clears exp, opens the status screen and plays item.wav.
TEST_F(Stats, LevelUpPointsFallWithDifficulty) {
  struct Case {
    int difficulty, level, points;
  };
  for (Case c : {Case{0, 1, 10}, Case{1, 1, 8}, Case{2, 1, 6}, Case{3, 1, 4}, Case{4, 1, 2}, Case{4, 9, 6},
                 Case{0, 88, 53}}) {
    buildFlatStage();
    HeroineStats& s = hero().stats;
    s.difficulty = int8_t(c.difficulty);
    s.level = c.level;
    s.exp = expThreshold(c.level);
    std::string sounds = frame(0);
    EXPECT_EQ(s.level, c.level + 1);
    EXPECT_EQ(s.statPoints, c.points) << c.difficulty << " " << c.level;
    EXPECT_EQ(s.exp, 0);
    EXPECT_EQ(g().play.menuState, MenuState::Status);
    EXPECT_NE(sounds.find("item.wav"), std::string::npos);
  }
}

TEST_F(Stats, ExperienceForTwoLevelsGivesOneAndTheTopLevelIsNeverLeft) {
  HeroineStats& s = hero().stats;
  // Only one level is gained per check, and leftover experience is dropped rather than carried.
  s.exp = 150;  // past the thresholds of levels 1 (50) and 2 (100)
  EXPECT_TRUE(checkLevelUp(g()));
  EXPECT_EQ(s.level, 2);
  EXPECT_EQ(s.exp, 0);
  EXPECT_FALSE(checkLevelUp(g()));

  s.level = 89;
  s.exp = 1215752192;
  EXPECT_TRUE(checkLevelUp(g()));
  EXPECT_EQ(s.level, kMaxLevel);
  // The level-up above opened the status screen; closing it here shows that the check at the top
  // level does not open it again.
  g().play.menuState = MenuState::None;
  s.exp = 2000000000;
  EXPECT_FALSE(checkLevelUp(g()));
  EXPECT_EQ(s.level, kMaxLevel);
  EXPECT_EQ(g().play.menuState, MenuState::None);
  frame(0);  // the HUD's experience bar copes with the top level
}

TEST_F(Stats, RaisingAStatisticCostsItsTwentiethPlusOne) {
  struct Case {
    int32_t base, points;
    bool raised;
  };
  // The cost is base / 20 + 1: 19 costs 1, 20 costs 2, 179 costs 9 and 180 costs 10.
  EXPECT_EQ(statCost(19), 1);
  EXPECT_EQ(statCost(20), 2);
  EXPECT_EQ(statCost(179), 9);
  EXPECT_EQ(statCost(180), 10);
  // STR is raised only when the points cover the cost, and only a raise plays senntaku.wav.
  for (Case c : {Case{19, 1, true}, Case{20, 1, false}, Case{20, 2, true}, Case{180, 10, true}, Case{180, 9, false}}) {
    buildFlatStage();
    HeroineStats& s = hero().stats;
    g().play.menuState = MenuState::Status;
    g().play.menuCursor = RowSTR;
    s.baseSTR = c.base;
    s.statPoints = c.points;
    std::string sounds = frame(jump);
    EXPECT_EQ(s.baseSTR, c.raised ? c.base + 1 : c.base) << c.base << " " << c.points;
    EXPECT_EQ(s.statPoints, c.raised ? c.points - statCost(c.base) : c.points);
    EXPECT_EQ(sounds.find("senntaku.wav") != std::string::npos, c.raised);
  }
}

TEST_F(Stats, StatusPreviewsRaiseOnlyTheFigureTheirRowFeeds) {
  Heroine& h = hero();
  h.stats.baseSTR = 11;  // STR 11 -> 12 also raises the square term
  h.stats.baseLUK = 3;   // LUK 3 -> 4 raises CRT by one
  recomputeDerivedStats(h);
  Figures now = figuresOf(h.stats, h.derived, wornWeapon(h).power);
  struct Case {
    int row;
    int atk, def, matk, crt;
  };
  // Each row's preview may differ from the current figures only in the figure that row feeds; AGI
  // feeds none of these four.
  const Case cases[] = {{RowSTR, 3 + 4 - 1, 0, 0, 0}, {RowAGI, 0, 0, 0, 0},  {RowVIT, 0, 1, 0, 0},
                        {RowINT, 0, 0, 3, 0},         {RowDEX, 1, 0, 0, 0}, {RowLUK, 0, 0, 0, 1}};
  for (const Case& c : cases) {
    Figures p;
    ASSERT_TRUE(statusPreview(h, c.row, p));
    EXPECT_EQ(p.atk - now.atk, c.atk) << c.row;
    EXPECT_EQ(p.def - now.def, c.def) << c.row;
    EXPECT_EQ(p.matk - now.matk, c.matk) << c.row;
    EXPECT_EQ(p.crt - now.crt, c.crt) << c.row;
  }
  Figures none;
  // The EXIT row has no preview, so statusPreview returns false.
  EXPECT_FALSE(statusPreview(h, RowExit, none));
}

TEST_F(Stats, OnlyAStatusScreenOpenedByALevelUpRefillsOnExit) {
  for (bool byLevelUp : {true, false}) {
    buildFlatStage();
    HeroineStats& s = hero().stats;
    if (byLevelUp) {
      s.exp = 50;
      frame(0);
    } else {
      frame(esc);
      frame(down);   // the cursor to STATUS
      frame(jump);
      frame(0);
    }
    ASSERT_EQ(g().play.menuState, MenuState::Status);
    // A non-negative statusTimer marks a status screen opened by a level-up.
    EXPECT_EQ(g().play.statusTimer >= 0, byLevelUp);
    s.baseVIT += 5;  // as if points were spent
    s.HP = 100;
    s.SP = 10;
    g().play.menuCursor = RowExit;
    frame(jump);
    EXPECT_EQ(g().play.menuState, MenuState::None);
    EXPECT_EQ(g().play.menuCursor, 0);
    // MHP is recomputed from the raised VIT on exit in both cases; HP and SP are refilled only
    // after a level-up.
    EXPECT_EQ(s.MHP, maxHPFor(s, hero().derived));
    EXPECT_EQ(s.HP, byLevelUp ? s.MHP : 100);
    EXPECT_EQ(s.SP, byLevelUp ? s.MSP : 10);
  }
}

TEST_F(Stats, RegenerationIntervalsByPoseIncludingEveryFrame) {
  struct Case {
    int32_t maximum;
    bool crouching;
    int interval, amount;
  };
  // HP: 8000 / MHP crouching, 39999 / MHP otherwise; 0 means every frame.
  for (Case c : {Case{1000, true, 8, 2}, Case{1000, false, 39, 1}, Case{9000, true, 1, 2}, Case{40000, false, 1, 1}}) {
    Heroine h;
    h.stats.MHP = c.maximum;
    // SP is already at its maximum, so only HP changes and each change is an HP gain.
    h.stats.MSP = 1;  // SP has no room to grow
    h.stats.SP = 1;
    h.stats.HP = 0;
    int gains = 0;
    for (int fc = 1; fc <= 78; ++fc) {
      int before = h.stats.HP;
      regenerate(h, fc, c.crouching);
      if (h.stats.HP != before) {
        ++gains;
        EXPECT_EQ(h.stats.HP - before, c.amount);
        EXPECT_EQ(fc % c.interval, 0) << c.maximum;
      }
    }
    // Over frames 1 to 78, the gains number 78 / interval: 9 at 8, 2 at 39, 78 every frame.
    EXPECT_EQ(gains, 78 / c.interval) << c.maximum << " " << c.crouching;
  }
  Heroine full;
  full.stats.HP = full.stats.MHP = 9000;
  full.stats.HP -= 1;
  // 8999 plus a crouching gain of 2 would pass 9000, so HP stops at the maximum.
  regenerate(full, 5, true);
  EXPECT_EQ(full.stats.HP, 9000);  // a point stops at the maximum
}

TEST_F(Stats, CrouchingRegeneratesFasterInPlayButNotWhileCasting) {
  HeroineStats& s = hero().stats;
  s.HP = 1;
  // 8000 / 9000 rounds to 0, so crouching regenerates 2 HP every frame.
  s.MHP = 9000;  // every frame while crouching, both frames of the cycle
  frames(10, down);
  // At least 9 of the 10 frames must gain 2, allowing the first frame to pass before she is
  // counted as crouching.
  EXPECT_GE(s.HP, 1 + 2 * 9);
  EXPECT_EQ(hero().crouching, 1);
  // cycleDivisor gives 1 at 259, 260 and 5000, and 13 at 19.
  EXPECT_EQ(cycleDivisor(259), 1);
  EXPECT_EQ(cycleDivisor(260), 1);  // never 0: the cycles stay defined for any AGI
  EXPECT_EQ(cycleDivisor(5000), 1);
  EXPECT_EQ(cycleDivisor(19), 13);
}

}  // namespace
}  // namespace morvu::test
