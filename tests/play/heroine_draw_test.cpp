/*
 * Checks which heroine sprite cell the animated and still draw routines pick for each pose, and
 * whether that cell is mirrored. It does this by reading the marker pixels that the fixture's
 * sheets leave in the framebuffer. Each case rebuilds the flat stage, sets heroine or play state,
 * clears the screen, draws once and compares the marker found at her cell's corner. The second
 * test also steps whole frames with the pause menu open to see how long an attack swing lasts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "play/heroine_draw.h"
#include "play_fixture.h"

namespace morvu::test {
namespace {

class HeroineDraw : public PlayTest {
 protected:
  // The heroine cell drawn with its top-left corner at (x - left, y - top).
  Marker drawnCell(int left = 64, int top = 67) {
    // Reads 3 px below the cell's top-left pixel, where every marker cell has its edge colour.
    // With the defaults and her at x 320 it reads x 256. A mirrored draw flips the cell, so the
    // flagged right-edge colour lands in this column.
    return markerAt(g(), int(hero().x) - left, int(hero().y) - top + 3);
  }
};

TEST_F(HeroineDraw, AnimatedPoseCells) {
  // The set callback mutates state before the draw. Top defaults to 67, and the crouching case
  // passes 64 so its cell is read 3 px lower.
  struct Case {
    const char* name;
    std::function<void(Heroine&, PlayState&)> set;
    int cell;
    bool mirrored;
    int top = 67;
  };
  const Case cases[] = {
      {"standing", [](Heroine&, PlayState& p) { p.frameCounter = 0; }, 20, false},
      {"standing cycle at AGI below 20", [](Heroine&, PlayState& p) { p.frameCounter = 260; }, 21, false},
      {"standing faces left", [](Heroine& h, PlayState&) { h.facing = 1; }, 20, true},
      {"walking left is mirrored even facing right",
       [](Heroine& h, PlayState& p) {
         h.vx = -1.2f;
         h.facing = 0;
         p.frameCounter = 13;
       },
       2, true},
      {"crouching", [](Heroine& h, PlayState&) { h.crouching = 1; }, 118, false, 64},
      {"climbing down past phase 0 keeps cycling",
       [](Heroine& h, PlayState&) {
         h.airState = 2;
         h.climbPhase = -7;
       },
       153, false},
      {"rising fast", [](Heroine& h, PlayState&) { h.airState = 1, h.vy = -2.95f; }, 100, false},
      {"rising", [](Heroine& h, PlayState&) { h.airState = 1, h.vy = -1.5f; }, 103, false},
      {"near the top", [](Heroine& h, PlayState&) { h.airState = 1, h.vy = -1.0f; }, 105, false},
      {"falling", [](Heroine& h, PlayState&) { h.airState = 1, h.vy = 1.5f; }, 102, false},
      {"falling fast", [](Heroine& h, PlayState&) { h.airState = 1, h.vy = 3.0f; }, 100, false},
      {"last hit", [](Heroine& h, PlayState&) { h.attacking = 1, h.attackForm = 3, h.attackTime = 40; }, 88, false},
      {"casting", [](Heroine& h, PlayState&) { h.healActive = 1, h.healTime = 75; }, 126, false},
  };
  // Every case starts from a fresh flat stage, so changes made by one case cannot leak into the
  // next.
  for (const Case& c : cases) {
    buildFlatStage();
    c.set(hero(), g().play);
    // Clearing first means a marker left over from an earlier draw cannot satisfy the check.
    g().dx.ClearDrawScreen();
    drawHeroineAnimated(g());
    EXPECT_EQ(drawnCell(64, c.top), (Marker{0, c.cell, c.mirrored})) << c.name;
  }
}

TEST_F(HeroineDraw, StillPosesUnderAMenuAndTheSwingRunsOut) {
  struct Case {
    const char* name;
    std::function<void(Heroine&)> set;
    int cell;
    bool mirrored;
    // Swing cells are read off-centre: 12 px right of the default column when facing right, and 16
    // px left of it when facing left.
    int left = 64;
  };
  const Case cases[] = {
      {"standing", [](Heroine&) {}, 20, false},
      {"in the air", [](Heroine& h) { h.airState = 1, h.vy = 1.5f; }, 26, false},
      {"rising", [](Heroine& h) { h.airState = 1, h.vy = -2.0f; }, 25, false},
      {"swing facing right", [](Heroine& h) { h.attacking = 1, h.attackTime = 24; }, 13, false, 52},
      {"swing facing left", [](Heroine& h) { h.attacking = 1, h.attackTime = 24, h.facing = 1; }, 13, true, 80},
  };
  for (const Case& c : cases) {
    buildFlatStage();
    c.set(hero());
    g().dx.ClearDrawScreen();
    drawHeroineStill(g());
    EXPECT_EQ(drawnCell(c.left), (Marker{0, c.cell, c.mirrored})) << c.name;
  }

  buildFlatStage();
  frame(keys::attack);
  // The menu is opened after the press frame, so the swing is already under way when the pause
  // starts.
  g().play.menuState = MenuState::Pause;
  int frames = 0;
  // The 300-frame cap keeps the loop finite if attacking never clears.
  while (hero().attacking && frames < 300) {
    frame(0);
    ++frames;
  }
  EXPECT_NEAR(frames, 143, 1);  // the timer runs on to 144 under the menu
  // A frameCounter of 1 shows it advanced on the press frame and not on any frame under the menu.
  EXPECT_EQ(g().play.frameCounter, 1);
}

}  // namespace
}  // namespace morvu::test
