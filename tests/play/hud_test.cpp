/*
 * Checks the HUD output: right-aligned figures, bar colours and lengths, the heroine's floating
 * damage figures, and the stage fade-in counter. Figures are read back with markerAt on the digit
 * and letter sheets at fixed place positions. Bars are read as raw framebuffer pixels and compared
 * with colours from Platform::GetColor. Each check sets stats and then runs one fixture frame,
 * which draws the HUD.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "play/glyphs.h"
#include "play/hud.h"
#include "play_fixture.h"

namespace morvu::test {
namespace {

class Hud : public PlayTest {
 protected:
  // The digits drawn at each place x (digit, or -1 for none) on a glyph row.
  std::vector<int> digitsAt(std::vector<int> xs, int y) {
    std::vector<int> out;
    for (int x : xs) {
      Marker m = markerAt(g(), x, y);
      out.push_back(m.sheet == kDigitSheet ? m.cell : -1);
    }
    return out;
  }
  // Raw pixel for colour checks, bypassing marker decoding.
  uint32_t pixel(int x, int y) { return g().dx.framebuffer().at(x, y); }
};

TEST_F(Hud, FiguresAreRightAlignedInTheirPlacesAndWiderOnesShownInFull) {
  struct Case {
    int32_t hp, mhp;
    // Places are 16 px apart. HP uses 32 to 96, and the maximum uses 128 to 192 on the other side
    // of the separator at 112.
    std::vector<int> hpPlaces, mhpPlaces;  // digits at x 32, 48, 64, 80, 96 and 128 .. 192
  };
  const Case cases[] = {
      {7, 650, {-1, -1, -1, -1, 7}, {-1, 6, 5, 0, -1}},
      {1000, 1000, {-1, 1, 0, 0, 0}, {1, 0, 0, 0, -1}},
      // Five digits: the value reaches left to 32, the maximum right to 192,
      // and the separator between them stays whole.
      {12345, 13579, {1, 2, 3, 4, 5}, {1, 3, 5, 7, 9}},
  };
  for (const Case& c : cases) {
    hero().stats.HP = c.hp;
    hero().stats.MHP = c.mhp;
    frame(0);
    EXPECT_EQ(digitsAt({32, 48, 64, 80, 96}, 5), c.hpPlaces) << c.hp;
    EXPECT_EQ(digitsAt({128, 144, 160, 176, 192}, 5), c.mhpPlaces) << c.mhp;
    // The separator is checked in every case, including the five-digit one where the figures fill
    // both sides.
    EXPECT_EQ(markerAt(g(), 112, 5), (Marker{kLetterSheet, kSeparatorGlyph, false})) << c.mhp;
  }
  // The separator sits at 112 when the maximum fits its four places.
  hero().stats.SP = 5;
  hero().stats.MSP = 300;
  frame(0);
  EXPECT_EQ(markerAt(g(), 112, 30), (Marker{kLetterSheet, kSeparatorGlyph, false}));
  // On the SP row at y 30, the 5 is right-aligned at 96, and 300 occupies 144 to 176, leaving 128
  // blank.
  EXPECT_EQ(digitsAt({80, 96, 128, 144, 160}, 30), (std::vector<int>{-1, 5, -1, 3, 0}));
}

TEST_F(Hud, HpBarTurnsRedAtThirtyPercentAndBarsScaleTo300Pixels) {
  const uint32_t red = Platform::GetColor(255, 0, 0), green = Platform::GetColor(0, 255, 128);
  const uint32_t frameColour = Platform::GetColor(0, 0, 16), blue = Platform::GetColor(0, 64, 255);
  struct Case {
    int32_t hp;
    uint32_t colour;
    int right;  // first pixel past the bar
  };
  // The bar starts at x 216 and a full bar is 300 px. For example, 500/1000 ends at 216 + 150 =
  // 366, and 300/1000 ends at 306 and is red, while 301 stays green. SP 100/400 gives 75 px, so
  // 290 is the last blue pixel.
  for (Case c : {Case{300, red, 306}, Case{301, green, 306}, Case{500, green, 366}, Case{1000, green, 516}}) {
    hero().stats.MHP = 1000;
    hero().stats.HP = c.hp;
    hero().stats.MSP = 400;
    hero().stats.SP = 100;
    frame(0);
    EXPECT_EQ(pixel(216, 10), c.colour) << c.hp;
    EXPECT_EQ(pixel(c.right - 1, 10), c.colour) << c.hp;
    EXPECT_EQ(pixel(c.right, 10), frameColour) << c.hp;
    EXPECT_EQ(pixel(290, 40), blue);
    EXPECT_EQ(pixel(291, 40), frameColour);
  }
}

TEST_F(Hud, LevelHasTwoPlacesAndTheExperienceBarHundredPixels) {
  const uint32_t purple = Platform::GetColor(135, 0, 200);
  struct Case {
    int32_t level, exp;
    std::vector<int> places;  // at 578, 594
    int right;
  };
  // Exp 250 ends the bar at 580, and exp 0 draws no width from 530. That is why the purple check
  // is skipped when right is 530.
  for (Case c : {Case{7, 250, {-1, 7}, 580}, Case{12, 0, {1, 2}, 530}}) {
    hero().stats.level = c.level;
    hero().stats.exp = c.exp;
    frame(0);
    EXPECT_EQ(digitsAt({578, 594}, 5), c.places);
    if (c.right > 530) {
      EXPECT_EQ(pixel(c.right - 1, 35), purple);
    }
    EXPECT_NE(pixel(c.right, 35), purple);
  }
}

TEST_F(Hud, HerDamageFiguresArcWithTheirEntryAndAMissReadsMiss) {
  Game& game = g();
  game.dx.clearStartedSounds();
  // A zero hit plays no sound, costs no HP and shows the four letter cells compared below.
  heroineTakesHit(game, 0);
  EXPECT_EQ(game.dx.startedSounds(), "");
  EXPECT_EQ(hero().stats.HP, hero().stats.MHP);
  frame(0);  // age 1: no rise, no drift yet
  int y = int(kStandingY) + 3;
  const int letters[4] = {12, 8, 18, 18};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(markerAt(game, 288 + 16 * i, y), (Marker{kLetterSheet, letters[i], false}));

  heroineTakesHit(game, 1234);
  // A hit of 1234 takes all her HP here, and the die sound starts in that same call.
  EXPECT_NE(game.dx.startedSounds().find("die.wav"), std::string::npos);
  heroineTakesHit(game, 56);
  struct Case {
    int entry, age;
    int drift, rise;
  };
  // Ages are written directly so the position curves can be checked at fixed points. Entry 1 at
  // age 100 gives drift 0 and rise 82, and entry 2 at age 50 gives drift 10 and rise 42.
  for (Case c : {Case{1, 100, 0, 82}, Case{2, 50, 10, 42}}) {
    hero().damageNumbers[size_t(c.entry)].age = c.age;
    EXPECT_EQ(hurtDrift(c.entry, c.age), c.drift);
    EXPECT_EQ(hurtRise(c.entry, c.age), c.rise);
  }
  EXPECT_EQ(hurtDrift(0, 100), -20);
  EXPECT_EQ(hurtRise(0, 100), 59);
  hero().damageNumbers[0].age = 0;
  hero().stats.HP = hero().stats.MHP;  // at 0 HP the frame would end in a defeat
  frame(0);
  // 1234 on entry 1, centred: four digits from x - 32.
  EXPECT_EQ(digitsAt({288, 304, 320, 336}, int(kStandingY) - 82 + 3), (std::vector<int>{11, 12, 13, 14}));
  // 56 on entry 2: two digits from x - 16, drifted right by 10.
  EXPECT_EQ(digitsAt({314, 330}, int(kStandingY) - 42 + 3), (std::vector<int>{15, 16}));

  // An entry aged past its lifetime is cleared back to age 0 by the next frame.
  hero().damageNumbers[1].age = 200;
  frame(0);
  EXPECT_EQ(hero().damageNumbers[1].age, 0);
  // Three hits came earlier, so after 40 more the ring index is 43 modulo the entry count, and HP
  // stops at 0 instead of going negative.
  for (int i = 0; i < 40; ++i) heroineTakesHit(game, 999999);
  EXPECT_EQ(hero().stats.HP, 0);
  EXPECT_EQ(hero().damageNext, (3 + 40) % kHeroineDamageNumbers);
}

TEST_F(Hud, AFreshStageFadesInOver127Frames) {
  // The counter drops by one each frame and holds at 0. The 200 extra frames are more than the 126
  // needed.
  g().world.fadeInCounter = 127;
  frame(0);
  EXPECT_EQ(g().world.fadeInCounter, 126);
  frames(200);
  EXPECT_EQ(g().world.fadeInCounter, 0);
}

}  // namespace
}  // namespace morvu::test
