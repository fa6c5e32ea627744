// The autoplayer times its leaps over pits by a model of her jump; here the
// model is held against the game's own motion: leaping from the same place,
// she must come down where the model says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/heroine_move.h"
#include "play/play_fixture.h"
#include "player_state.h"

namespace morvu::test {
namespace {

class AutoplayLeap : public PlayTest {
 protected:
  // Stands her at stage x on the floor, her walk speed worked out by a still frame.
  void standAt(float stageX) {
    g().world.cameraX = stageX - 320;
    hero().x = 320;
    hero().y = kStandingY;
    hero().vx = hero().vy = 0;
    hero().airState = 0;
    frame();
  }
  float stageX() { return g().world.cameraX + hero().x; }

  // Leaps left as the autoplayer does (jump held for 90 frames, left all the
  // way); the stage x she comes to stand at, or -1e9 if she falls out.
  float leapLeft() {
    const uint32_t jump = g().buttons.jump();
    bool left = false;
    for (int f = 0; f < 600; ++f) {
      frame(keys::left | (f < 90 ? jump : 0));
      if (hero().airState != 0) left = true;
      if (hero().y > kPitLine - 40) return -1e9f;
      if (left && hero().airState == 0) return stageX();
    }
    return -1e9f;
  }
};

TEST_F(AutoplayLeap, ModelLandsWhereTheGameDoes) {
  // Going left from the floor of row 12 (her at column 70 and on): a plain
  // pit; a far floor one cell down under a ledge that leaves just room for
  // her (a leap from the edge meets the ledge's side); a stepping stone two
  // cells up in a wide pit.
  struct Fill {
    int from, to, row;
    int8_t cell;
  };
  struct Case {
    const char* name;
    std::vector<Fill> fills;
  };
  const Case cases[] = {
      {"plain pit", {{65, 69, kFloorRow, CellEmpty}}},
      {"ledge over the far floor",
       {{50, 69, kFloorRow, CellEmpty},
        {50, 63, kFloorRow + 1, CellSolid},
        {59, 63, kFloorRow - 4, CellSolid}}},
      {"stepping stone",
       {{58, 69, kFloorRow, CellEmpty}, {63, 64, kFloorRow - 2, CellSolid}, {50, 57, kFloorRow - 2, CellSolid}}},
  };
  const float edge = 70 * kCellSize;
  for (const Case& c : cases) {
    int landings = 0;
    for (float before = 17; before < 100; before += 3) {
      SCOPED_TRACE(std::string(c.name) + ", taking off " + std::to_string(int(before)) + " px before the edge");
      buildFlatStage();
      for (const Fill& f : c.fills) fillColumns(f.from, f.to, f.row, f.cell);
      standAt(edge + before);
      const float from = stageX();
      const float model = bot::leapLanding(g().world.map, from, hero().y, hero().walkSpeed, -1);
      const float game = leapLeft();
      // A leap the model gives up on (it meets a wall's side) may still end
      // well in the game (sliding down the side onto a floor): the model only
      // vouches for the landings it finds.
      if (model > -1e8f) {
        ++landings;
        EXPECT_NEAR(game, model, 3.0f);
      }
    }
    EXPECT_GT(landings, 0) << c.name << ": no take-off place lands in the model";
  }
}

}  // namespace
}  // namespace morvu::test
