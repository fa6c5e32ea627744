/*
 * Drives the heroine's attacks frame by frame through the PlayTest fixture and checks their
 * timing. It covers when each combo form starts, sounds and ends, how an air strike ends by time
 * or by landing, and which timer values open the striking window for each weapon look. It also
 * covers the lunge at a ledge, and what book spells and skills cost in SP and how long they hold
 * her. Most cases rebuild the flat stage first, so one case's state does not carry into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/heroine_attack.h"
#include "play/heroine_move.h"
#include "play/items.h"
#include "play_fixture.h"
#include "world/tile_map.h"

namespace morvu::test {
namespace {

using namespace keys;

// A frame's sounds come back as one string, so a sound that played is found by substring search.
bool has(const std::string& sounds, const char* name) { return sounds.find(name) != std::string::npos; }

class HeroineAttack : public PlayTest {
 protected:
  // A swing timer that advances exactly 1 a frame (mace, AGI 0).
  void unitSpeedMace() { hero().stats.baseAGI = 0; }

  struct Timeline {
    std::vector<std::pair<int, int>> forms;  // (frame, form) when a new form starts
    std::vector<int> swingSounds;            // frames with a swing sound
    int endFrame = 0;                        // frame in which the melee action ended
  };
  // Frame f (from 1) holds attack when f is in `presses`, plus `extra` from `extraFrom` on.
  Timeline play(const std::vector<int>& presses, uint32_t extra = 0, int extraFrom = 1) {
    Timeline t;
    // -2 matches no form, so the first attacking frame always records its form and marks that an
    // attack has begun.
    int form = -2;
    // Frames count from 1 and stop at 500; the first frame with no attack after one was seen
    // becomes endFrame.
    for (int f = 1; f <= 500; ++f) {
      uint32_t held = f >= extraFrom ? extra : 0;
      for (int p : presses)
        if (p == f) held |= attack;
      std::string sounds = frame(held);
      if (has(sounds, "th.wav") || has(sounds, "tht.wav")) t.swingSounds.push_back(f);
      // The assignment inside the push updates form, so each form is recorded once, at its first
      // frame.
      if (hero().attacking && hero().attackForm != form) t.forms.push_back({f, form = hero().attackForm});
      if (!hero().attacking && form != -2) {
        t.endFrame = f;
        break;
      }
    }
    return t;
  }
};

TEST_F(HeroineAttack, ComboMovesOnOnlyWhenAskedAndEachFormSoundsAndEndsOnTime) {
  struct Case {
    const char* name;
    std::vector<int> presses;
    uint32_t extra;
    int extraFrom;
    std::vector<std::pair<int, int>> forms;
    std::vector<int> sounds;
    int end;
  };
  // A press while the first form runs moves on at frame 75 instead of letting it end at 95; a
  // press after that, as at 85, moves on in that very frame. The fourth form starts only with her
  // facing held, here right from frame 160, and holding right on the first press gives form 3 at
  // once.
  const std::vector<Case> cases = {
      {"one hit", {1}, 0, 1, {{1, 0}}, {45}, 95},
      {"two hits", {1, 10}, 0, 1, {{1, 0}, {75, 1}}, {45, 120}, 150},
      {"a late second press moves on at once", {1, 85}, 0, 1, {{1, 0}, {85, 1}}, {45, 130}, 160},
      {"three hits", {1, 10, 80}, 0, 1, {{1, 0}, {75, 1}, {150, 2}}, {45, 120, 230}, 302},
      {"the fourth needs her facing held", {1, 10, 80, 160}, 0, 1, {{1, 0}, {75, 1}, {150, 2}}, {45, 120, 230}, 302},
      {"four hits", {1, 10, 80, 160}, right, 160, {{1, 0}, {75, 1}, {150, 2}, {240, 3}}, {45, 120, 230, 330}, 384},
      // The lunge walks in its first frame, so its timer starts a frame late.
      {"lunge", {1}, right, 1, {{1, 3}}, {91}, 145},
  };
  for (const Case& c : cases) {
    // A fresh flat stage per case keeps each case's frame numbers independent of the case before.
    buildFlatStage();
    unitSpeedMace();
    Timeline t = play(c.presses, c.extra, c.extraFrom);
    EXPECT_EQ(t.forms, c.forms) << c.name;
    EXPECT_EQ(t.swingSounds, c.sounds) << c.name;
    EXPECT_EQ(t.endFrame, c.end) << c.name;
  }
}

TEST_F(HeroineAttack, AirStrikeSoundsAt30AndEndsAt66) {
  unitSpeedMace();
  // Two jump frames put her in the air before play starts counting; jump then stays held through
  // the strike.
  frame(jump);
  frame(jump);
  Timeline t = play({1}, jump);
  EXPECT_EQ(t.forms, (std::vector<std::pair<int, int>>{{1, FormAir}}));
  EXPECT_EQ(t.swingSounds, std::vector<int>{30});
  EXPECT_EQ(t.endFrame, 66);
  // After the strike she is still airborne, and the form is left at FormAirEnded, not reset.
  EXPECT_EQ(hero().attackForm, FormAirEnded);
  EXPECT_EQ(hero().airState, 1);
}

TEST_F(HeroineAttack, LandingEndsAnAirStrike) {
  unitSpeedMace();
  // Falling from 4 pixels above the floor: about 15 frames in the air.
  hero().y = kStandingY - 4;
  hero().vy = 0;
  hero().airState = 1;
  frame(attack);
  ASSERT_TRUE(hero().attacking);
  ASSERT_EQ(hero().attackForm, FormAir);
  int landedAt = 0;
  // Frame 1 was the press; the loop stops at the first frame she stands, or at 66, when the strike
  // would end anyway.
  for (int f = 2; f <= 66 && !landedAt; ++f) {
    frame(0);
    if (hero().airState == 0) landedAt = f;
  }
  ASSERT_GT(landedAt, 0) << "she should land before the strike's 66 frames are over";
  EXPECT_FALSE(hero().attacking) << "landed in frame " << landedAt;
  EXPECT_EQ(hero().y, kStandingY);
  // Free to act again at once: the next press starts a ground swing.
  frame(attack);
  EXPECT_TRUE(hero().attacking);
  EXPECT_EQ(hero().attackForm, FormFirst);
}

TEST_F(HeroineAttack, StrikingWindowsByWeaponAndForm) {
  struct Case {
    int32_t look;
    int form;
    float t;
    bool open;
  };
  // The knuckles' third form has two windows: open from 64, shut again by 96, and open from 128.
  // Their second form closes at 55, while the mace's last form is still open at 143.
  const Case cases[] = {
      {LookMace, FormFirst, 44.9f, false},     {LookMace, FormFirst, 45, true},
      {LookMace, FormSecond, 45, true},        {LookMace, FormThird, 79.9f, false},
      {LookMace, FormThird, 80, true},         {LookMace, FormLast, 89.9f, false},
      {LookMace, FormLast, 143, true},         {LookFireBook, FormLast, 90, true},
      {LookMace, FormAir, 29.9f, false},       {LookMace, FormAir, 30, true},
      {LookKnuckles, FormFirst, 45, true},     {LookKnuckles, FormSecond, 14.9f, false},
      {LookKnuckles, FormSecond, 15, true},    {LookKnuckles, FormSecond, 54.9f, true},
      {LookKnuckles, FormSecond, 55, false},   {LookKnuckles, FormThird, 63.9f, false},
      {LookKnuckles, FormThird, 64, true},     {LookKnuckles, FormThird, 96, false},
      {LookKnuckles, FormThird, 127.9f, false}, {LookKnuckles, FormThird, 128, true},
      {LookKnuckles, FormLast, 63, true},      {LookKnuckles, FormLast, 99, false},
      {LookKnuckles, FormAir, 30, true},       {LookMace, FormAirEnded, 50, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(strikingWindowOpen(c.look, c.form, c.t), c.open) << c.look << " form " << c.form << " t " << c.t;
}

TEST_F(HeroineAttack, KnuckleSecondHitOpensAt15AndClosesAt55WithThePreviousValueTrailing) {
  buildFlatStage(2);
  hero().stats.baseAGI = 0;  // step 1.2: books and knuckles swing faster
  frame(attack);
  frame(0);
  frame(attack);  // queue the second hit
  while (hero().attackForm != FormSecond) frame(0);
  std::vector<std::pair<int, int>> changes;  // (timer, hitActive) whenever the window changes
  while (hero().attacking && hero().attackForm == FormSecond) {
    frame(0);
    // A change is logged when hitActive differs from its value in the frame before, together with
    // the timer at that frame.
    if (hero().hitActive != hero().hitActivePrev) changes.push_back({int(hero().attackTime), hero().hitActive});
  }
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].second, 1);
  // The bounds allow up to two timer values past 15 and 55, because here the timer moves more than
  // 1 a frame.
  EXPECT_GE(changes[0].first, 15);
  EXPECT_LT(changes[0].first, 17);
  EXPECT_EQ(changes[1].second, 0);
  EXPECT_GE(changes[1].first, 55);
  EXPECT_LT(changes[1].first, 57);
}

TEST_F(HeroineAttack, TheLungeStopsAtALedgeAndBooksDoNotLunge) {
  // Styles 0 and 2 lunge; style 1 is the book.
  for (int style : {0, 2, 1}) {
    buildFlatStage(style);
    float start = g().world.cameraX + hero().x;
    // The floor is cut two columns past her own: a start of 100 px is column 3, so the gap begins
    // at column 5, x 160.
    int edgeColumn = int(start) / 32 + 2;
    fillColumns(edgeColumn, edgeColumn + 10, kFloorRow, CellEmpty);
    frame(right | attack);
    frames(200, 0);
    float end = g().world.cameraX + hero().x;
    EXPECT_EQ(hero().airState, 0) << style;
    if (style == 1) {
      EXPECT_NEAR(end, start + hero().walkSpeed, 0.01) << "a book only takes the walking step";
    } else {
      EXPECT_GT(end, start + 20) << style;
      // She must travel more than 20 px, yet her x less 13 must still end left of the gap, and she
      // must stay on the ground.
      EXPECT_LT(end - 13, float(edgeColumn * 32)) << style;
    }
  }
}

TEST_F(HeroineAttack, BookSpellCostsDependOnElementAndFacing) {
  struct Case {
    int weaponRow;
    int divisorRight, divisorLeft, base;
    const char* sound;
  };
  const Case cases[] = {{32, 58, 54, 7, "fire.wav"},
                        {33, 56, 52, 7, "water.wav"},
                        {34, 54, 50, 8, "torunedo.wav"},
                        {35, 52, 48, 9, "thunder.wav"}};
  for (const Case& c : cases) {
    for (int8_t facing : {0, 1}) {
      for (int shortBy : {0, 1}) {
        buildFlatStage(1);
        hero().stats.weapon = c.weaponRow;
        applyWeaponStyle(g());
        int32_t msp = hero().stats.MSP;
        // For example, an MSP of 290 facing right with row 32 costs 290 / 58 + 7 = 12; the left
        // divisors are 4 smaller, so the cost can differ by facing.
        int32_t cost = msp / (facing == 0 ? c.divisorRight : c.divisorLeft) + c.base;
        ASSERT_EQ(spellCost(hero().weaponLook, facing, msp), cost);
        frame((facing == 0 ? right : left) | attack);
        while (hero().attackTime + attackStepOf(hero()) < 90) frame(0);
        // The loop above stops once the next frame's timer step reaches 90, where the spell goes
        // off, so SP is set just before that frame.
        hero().stats.SP = cost - shortBy;
        std::string sounds = frame(0);
        EXPECT_TRUE(has(sounds, "th.wav")) << c.weaponRow;
        // One SP short, the swing still sounds, but the spell neither sounds nor spends SP.
        EXPECT_EQ(has(sounds, c.sound), shortBy == 0) << c.weaponRow << " facing " << int(facing);
        EXPECT_EQ(hero().spellActive, shortBy == 0 ? 1 : 0);
        EXPECT_EQ(hero().stats.SP, shortBy == 0 ? 0 : cost - 1);
        if (shortBy == 0) {
          EXPECT_EQ(hero().spellFacing, facing);
          EXPECT_EQ(hero().spellPower, hero().derived.INT / 3 + 10);
        }
      }
    }
  }
}

TEST_F(HeroineAttack, SkillsCostTheirSpAndNeedAllOfIt) {
  // The book style at level 1: INT 7 + 4 of her book = 11, MSP 6 x 11 + 4 + 1 + 200 = 271.
  struct Case {
    const char* name;
    uint32_t keys;
    int32_t cost;
  };
  for (Case c : {Case{"heal", skill, 41},                // 271 / 24 + 30
                 Case{"blessing", skill | left, 48},     // 11 / 5 x 4 + 40
                 Case{"holy light", skill | up, 28}}) {  // 271 / 27 + 18
    for (int shortBy : {0, 1}) {
      buildFlatStage(1);
      const Heroine& h = hero();
      // Each case rebuilds the stage, so MSP is back at 271 before SP is set.
      ASSERT_EQ(h.stats.MSP, 271);
      const int32_t cost = c.cost;
      hero().stats.SP = cost - shortBy;
      std::string sounds = frame(c.keys);
      // h refers to the live heroine, so it shows her state after the frame.
      bool cast = h.healActive || h.blessingPhase == 1 || h.holyPhase == 1;
      EXPECT_EQ(cast, shortBy == 0) << c.name;
      EXPECT_EQ(has(sounds, "takara.wav"), shortBy == 0) << c.name;
      EXPECT_EQ(h.stats.SP, shortBy == 0 ? 0 : cost - 1) << c.name;
    }
  }
}

TEST_F(HeroineAttack, SkillsHoldHerUntilTheirCastingWindowsEnd) {
  struct Case {
    const char* name;
    uint32_t keys;
    int firstFreeFrame;  // frames after the cast frame
  };
  for (Case c : {Case{"heal", skill, 151}, Case{"blessing", skill | right, 151}, Case{"holy light", skill | up, 157}}) {
    buildFlatStage(1);
    frame(c.keys);
    ASSERT_FALSE(skillsReleased(hero())) << c.name;
    int jumpedAt = 0;
    for (int f = 1; f <= 200 && !jumpedAt; ++f) {
      // The first frame she is airborne marks when the skill let her go.
      frame(f % 2 ? jump : 0);
      if (hero().airState == 1) jumpedAt = f;
    }
    // Presses land on odd frames: the first free one is the window's end or one later.
    EXPECT_GE(jumpedAt, c.firstFreeFrame) << c.name;
    EXPECT_LE(jumpedAt, c.firstFreeFrame + 1) << c.name;
  }
}

TEST_F(HeroineAttack, HolyLightTravelsAndEnds) {
  buildFlatStage(1);
  hero().stats.SP = hero().stats.MSP;
  frame(skill | up);
  ASSERT_EQ(hero().holyPhase, 1);
  float x0 = hero().holyX;
  // The light stays where it appeared for 116 frames, then moves within the next 10.
  frames(116);
  EXPECT_EQ(hero().holyX, x0);
  frames(10);
  EXPECT_GT(hero().holyX, x0);  // she faced right
  // This local frames hides the fixture's frames method for the rest of the test, so the loop
  // calls frame; it starts at 126, the frames already run.
  int frames = 126;
  while (hero().holyPhase != 0 && frames < 1000) {
    frame(0);
    ++frames;
  }
  // The light ends about 377 frames after the cast, give or take 2.
  EXPECT_NEAR(frames, 377, 2);
}

}  // namespace
}  // namespace morvu::test
