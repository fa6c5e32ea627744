#include <gtest/gtest.h>

#include <algorithm>

#include "play/heroine_move.h"
#include "play_fixture.h"
#include "world/tile_map.h"

namespace morvu::test {
namespace {

using namespace keys;

class HeroineMove : public PlayTest {
 protected:
  float stageX() { return g().world.cameraX + hero().x; }

  struct Jump {
    int framesUp;  // frames from take-off until she stops rising
    float rise;    // pixels between her standing y and the top
  };
  // Jumps with the button held for `holdFrames` frames (the press frame included).
  Jump jumpHolding(int holdFrames) {
    float top = hero().y;
    int framesUp = 0;
    for (int f = 0; f < 400; ++f) {
      frame(f < holdFrames ? jump : 0);
      top = std::min(top, hero().y);
      if (hero().vy < 0 || f == 0) framesUp = f + 1;
      if (hero().airState == 0 && f > 0) break;
    }
    EXPECT_EQ(hero().y, kStandingY);
    return {framesUp, kStandingY - top};
  }
};

TEST_F(HeroineMove, HeldJumpIsHighAndAQuickReleaseIsLowUntilVyPassesMinus2p5) {
  Jump full = jumpHolding(1000);
  EXPECT_NEAR(full.framesUp, 82, 1);
  EXPECT_NEAR(full.rise, 119, 1.5);
  // Any release while vy is still at or below -2.5 gives the same low jump.
  for (int hold : {1, 5, 12}) {
    buildFlatStage();
    Jump low = jumpHolding(hold);
    EXPECT_NEAR(low.framesUp, 39, 1) << hold;
    EXPECT_NEAR(low.rise, 67, 1.5) << hold;
  }
  buildFlatStage();
  Jump middle = jumpHolding(30);
  EXPECT_GT(middle.rise, 75);
  EXPECT_LT(middle.rise, full.rise - 10);
}

TEST_F(HeroineMove, AJumpPressedJustAfterWalkingOffAnEdgeStillLaunches) {
  // Frames she has been falling when the jump is pressed, and whether it launches.
  struct Case {
    int waited;
    bool launches;
  } cases[] = {{0, true}, {kCoyoteFrames - 1, true}, {kCoyoteFrames, false}, {40, false}};
  for (const Case& c : cases) {
    buildFlatStage();
    fillColumns(76, 399, kFloorRow, 0);  // the floor ends at stage x 2432, 112 px east of her
    int f = 0;
    while (hero().airState == 0 && f++ < 200) frame(right);
    ASSERT_EQ(hero().airState, 1);
    frames(c.waited, right);
    frame(right | jump);
    EXPECT_EQ(hero().vy < 0, c.launches) << "waited " << c.waited;
  }
}

TEST_F(HeroineMove, AJumpPressedJustBeforeLandingFiresOnLanding) {
  // Frames before she lands that the jump is pressed (the landing frame is 0).
  struct Case {
    int early;
    bool fires;
  } cases[] = {{1, true}, {kJumpBufferFrames - 1, true}, {kJumpBufferFrames, false}, {60, false}};
  for (const Case& c : cases) {
    buildFlatStage();
    int landing = 0;
    for (int f = 0; f < 400; ++f) {
      frame(f < 10 ? jump : 0);
      if (f > 0 && hero().airState == 0) {
        landing = f;
        break;
      }
    }
    ASSERT_GT(landing, 0);
    buildFlatStage();
    for (int f = 0; f < landing - c.early; ++f) frame(f < 10 ? jump : 0);
    frame(jump);
    frames(c.early, 0);
    ASSERT_EQ(hero().airState, 0) << c.early;
    frame();
    EXPECT_EQ(hero().airState == 1 && hero().vy < 0, c.fires) << "pressed " << c.early << " frames early";
  }
}

TEST_F(HeroineMove, RightWinsOverLeftOnTheGround) {
  float before = stageX();
  frame(left | right);
  EXPECT_FLOAT_EQ(hero().vx, hero().walkSpeed);
  EXPECT_EQ(hero().facing, 0);
  EXPECT_FLOAT_EQ(stageX(), before + hero().walkSpeed);
  EXPECT_EQ(hero().x, 320);  // the view scrolls, she stays at the centre
}

TEST_F(HeroineMove, SteersInTheAirAndDragSlowsHerWhenNoDirectionIsHeld) {
  frame(jump);
  frame(jump);
  ASSERT_EQ(hero().airState, 1);
  ASSERT_EQ(hero().vx, 0);
  frame(jump | right);
  EXPECT_NEAR(hero().vx, 0.045f, 1e-6);
  frames(9, jump | right);
  EXPECT_NEAR(hero().vx, 0.45f, 1e-5);
  // Steering stops adding once she is as fast as walking.
  frames(40, jump | right);
  EXPECT_GE(hero().vx, hero().walkSpeed);
  EXPECT_LT(hero().vx, hero().walkSpeed + 0.05f);
  float v = hero().vx;
  frame(jump);
  EXPECT_NEAR(hero().vx, v - 0.007f, 1e-5);
  // Holding left both blocks add the steering: 0.05 a frame against her motion.
  v = hero().vx;
  frame(jump | left);
  EXPECT_NEAR(hero().vx, v - 0.05f, 1e-5);
}

TEST_F(HeroineMove, AWallStopsHerAndForcesVxToZeroAlsoInTheAir) {
  // A wall three cells high, 2 cells right of her.
  int wallColumn = int(stageX()) / 32 + 2;
  for (int row = 9; row < kFloorRow; ++row) fill(wallColumn, row, CellSolid);
  frames(60, right);
  EXPECT_LT(stageX() + 13, float(wallColumn * 32));
  EXPECT_GT(stageX() + 13, float(wallColumn * 32 - 4));
  // Jump against it with her walking speed: the frame after the contact vx is 0.
  frame(right | jump);
  ASSERT_EQ(hero().airState, 1);
  frame(0);
  EXPECT_EQ(hero().vx, 0);
  EXPECT_LT(stageX() + 13, float(wallColumn * 32));
}

TEST_F(HeroineMove, GrabsALadderWithUpClimbsAndLetsGoWithJump) {
  int column = int(stageX()) / 32;
  for (int row = 4; row < kFloorRow; ++row) fill(column, row, CellLadder);
  fill(column, 3, CellLadderTop);
  frame(attack);
  ASSERT_TRUE(hero().attacking);
  frame(up);
  EXPECT_EQ(hero().airState, 2);
  EXPECT_FALSE(hero().attacking);  // taking hold ends the swing
  EXPECT_EQ(int(stageX()) % 32, 16);  // centred on the ladder column
  float y = hero().y;
  frames(20, up);
  EXPECT_FLOAT_EQ(hero().y, y - 20);
  EXPECT_EQ(hero().climbPhase, 20);
  // With both held, down is tested last and wins; the phase does not move.
  frame(up | down);
  EXPECT_FLOAT_EQ(hero().y, y - 19);
  EXPECT_EQ(hero().climbPhase, 20);
  frame(jump);
  EXPECT_EQ(hero().airState, 1);
  frames(60);
  EXPECT_EQ(hero().airState, 0);
  EXPECT_EQ(hero().y, kStandingY);
}

TEST_F(HeroineMove, AtEitherEndSheWalksOnScreenUntilTheCentreThenTheViewFollows) {
  struct Case {
    float cameraX, screenX;
    uint32_t key;
  };
  for (Case c : {Case{672, 300, right}, Case{4448, 340, left}}) {
    buildFlatStage(0, c.cameraX);
    hero().x = c.screenX;
    frame(c.key);
    EXPECT_EQ(g().world.cameraX, c.cameraX);
    EXPECT_EQ(hero().atScrollEdge, 1);
    EXPECT_NE(hero().x, c.screenX);
    frames(40, c.key);
    EXPECT_EQ(hero().x, 320);
    EXPECT_EQ(hero().atScrollEdge, 0);
    EXPECT_NE(g().world.cameraX, c.cameraX);
  }
}

TEST_F(HeroineMove, APitCostsHalfOfHpAndSpButLeavesOneHpAndReloadsAtTheEntry) {
  struct Case {
    int hp, sp, expectHp, expectSp;
  };
  int mhp = hero().stats.MHP, msp = hero().stats.MSP;
  for (Case c : {Case{mhp, msp, mhp - mhp / 2, msp - msp / 2}, Case{1, 3, 1, 0}}) {
    buildFlatStage();
    g().world.entryCameraX = 1000;
    g().world.entryY = 100;
    g().world.entryScreenX = 200;
    int column = int(stageX()) / 32;
    fillColumns(column - 2, column + 2, kFloorRow, CellEmpty);
    int guard = 0;
    while (hero().y < 540 && ++guard < 400) frame(0);
    hero().stats.HP = c.hp;
    hero().stats.SP = c.sp;
    while (hero().y != 100 && ++guard < 400) frame(0);
    EXPECT_EQ(hero().stats.HP, c.expectHp);
    EXPECT_EQ(hero().stats.SP, c.expectSp);
    EXPECT_EQ(hero().x, 200);
    EXPECT_EQ(hero().y, 100);
    EXPECT_EQ(g().world.cameraX, 1000);
  }
}

TEST_F(HeroineMove, WaterStagesHalveHerSpeedBelowTheWaterLine) {
  struct Case {
    int stage, floorRow;
    bool halved;
  };
  for (Case c : {Case{41, 12, true}, Case{53, 12, true}, Case{41, 8, false}, Case{40, 12, false}}) {
    buildFlatStage();
    g().world.stageId = int8_t(c.stage);
    if (c.floorRow != kFloorRow) {
      fillColumns(0, kMapColumns - 1, kFloorRow, CellEmpty);
      fillColumns(0, kMapColumns - 1, c.floorRow, CellSolid);
      hero().y = float(c.floorRow * 32 - 57);
    }
    frame(right);
    // The mace style's AGI 1: 1 / 170 + 1.2 = 1.2058824, halved 0.6029412.
    EXPECT_FLOAT_EQ(hero().walkSpeed, c.halved ? 0.6029412f : 1.2058824f) << c.stage << " " << c.floorRow;
  }
}

}  // namespace
}  // namespace morvu::test
