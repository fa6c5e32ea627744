#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "enemies/enemy_groups.h"
#include "support/headless.h"
#include "world/tile_map.h"
#include "world_fixture.h"

namespace morvu {
namespace {

using test::WorldTest;

TEST_F(WorldTest, CellLookupTruncatesTowardZeroAndTreatsOutsideAsFree) {
  game->world.map.set(0, 1, CellSolid);
  game->world.map.set(399, 14, CellLadder);
  game->world.map.set(3, 1, CellLadderTop);
  game->world.map.set(0, 2, CellSolid);  // what column 400 of row 1 would read, one past the row
  game->world.cameraX = 70.9f;  // heroine columns add trunc(cameraX) = 70
  struct Case { float x, y; uint8_t code; int8_t want; };
  const Case cases[] = {
      {-10, 40, 7, CellSolid},   {31.9f, 63.9f, 7, CellSolid}, {-40, 40, 7, CellEmpty}, {10, -31, 7, CellEmpty},
      {10, 480, 7, CellEmpty},   {12800, 470, 7, CellEmpty},   {12799, 479, 7, CellLadder},
      {12800, 40, 7, CellEmpty},  // column 400: outside, not the next row's first cell
      {26.5f, 40, CodeHeroine, CellLadderTop},                  // (26 + 70) / 32 = column 3
      {26.5f, 40, 7, CellSolid}, {-60, 40, CodeHeroinePush, CellSolid},  // (-60 + 70) / 32 = 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(cellAt(*game, c.x, c.y, c.code), c.want) << c.x << "," << c.y << " code " << int(c.code);
}

TEST(CollisionText, SkipsSeparatorsAndDigitsOutsideTheAcceptedSet) {
  TileMap map;
  const char* text = "0 1,3\r\n4 2 5 9 1";
  EXPECT_EQ(readCollisionText(map, text, std::strlen(text), "0134"), 5);
  EXPECT_EQ(map.at(0, 0), 0);
  EXPECT_EQ(map.at(1, 0), 1);
  EXPECT_EQ(map.at(2, 0), 3);
  EXPECT_EQ(map.at(3, 0), 4);
  EXPECT_EQ(map.at(4, 0), 1);
  // With only 0 and 1 accepted, a ladder digit shifts every later cell by one.
  EXPECT_EQ(readCollisionText(map, text, std::strlen(text), "01"), 3);
  EXPECT_EQ(map.at(2, 0), 1);
  EXPECT_EQ(map.at(3, 0), 0);
}

TEST(CollisionText, ReadsRowsOf400AndStopsAfter6000Digits) {
  std::string text;
  for (int r = 0; r < 16; ++r) text += std::string(399, '0') + (r % 2 ? "1" : "3") + "\n";
  TileMap map;
  EXPECT_EQ(readCollisionText(map, text.data(), text.size(), "0134"), kMapCells);
  EXPECT_EQ(map.at(399, 0), CellLadder);
  EXPECT_EQ(map.at(399, 1), CellSolid);
  EXPECT_EQ(map.at(399, 14), CellLadder);
  EXPECT_EQ(map.at(398, 14), CellEmpty);
}

TEST_F(WorldTest, MissingOrShortGridLoadsWhatItHasAndTellsThePlayer) {
  std::filesystem::path dir = std::filesystem::path(test::worldTestRoot()) / "data";
  { std::FILE* f = std::fopen((dir / "90.col").string().c_str(), "wb"); std::fputs("1111\n00", f); std::fclose(f); }
  game->world.map.set(10, 10, CellSolid);
  EXPECT_EQ(loadCollisionGrid(*game, "data\\90.col", "0134"), 6);
  EXPECT_EQ(game->world.map.at(3, 0), CellSolid);
  EXPECT_EQ(game->world.map.at(10, 10), CellEmpty);
  EXPECT_EQ(loadCollisionGrid(*game, "data\\91.col", "0134"), 0);
  EXPECT_EQ(game->world.map.at(0, 0), CellEmpty);
  ASSERT_EQ(dx->problems().size(), 2u);
  EXPECT_NE(dx->problems()[0].find("data/90.col"), std::string::npos);
  EXPECT_NE(dx->problems()[1].find("data/91.col"), std::string::npos);
}

TEST_F(WorldTest, GridWithoutItsCellsWithinTheLimitIsRefusedNotReadToItsEnd) {
  std::filesystem::path dir = std::filesystem::path(test::worldTestRoot()) / "data";
  // Letters where digits should be, past the limit: refused with the player told.
  test::writeFile((dir / "92.col").string(), std::string(kMaxGridBytes + 1, 'x') + "1111");
  game->world.map.set(10, 10, CellSolid);
  EXPECT_EQ(loadCollisionGrid(*game, "data\\92.col", "0134"), 0);
  EXPECT_EQ(game->world.map.at(10, 10), CellEmpty);
  ASSERT_EQ(dx->problems().size(), 1u);
  EXPECT_NE(dx->problems()[0].find("data/92.col is larger than a stage grid can be"), std::string::npos);
  // An endless file ends the same way.
  std::FILE* zero = std::fopen("/dev/zero", "rb");
  ASSERT_NE(zero, nullptr);
  bool tooLong = false;
  EXPECT_EQ(readCollisionGrid(game->world.map, zero, "0134", &tooLong), 0);
  std::fclose(zero);
  EXPECT_TRUE(tooLong);
  // A full grid within the limit followed by anything at all still loads.
  std::string grid(kMapCells, '1');
  test::writeFile((dir / "93.col").string(), grid + std::string(kMaxGridBytes, ' '));
  EXPECT_EQ(loadCollisionGrid(*game, "data\\93.col", "0134"), kMapCells);
  EXPECT_EQ(game->world.map.at(399, 14), CellSolid);
}

// An enemy box 56 x 48 of the blob group (collision code 7), slot 3.
struct Mover {
  float x, y, vy = 0;
  int8_t support = 1;
};
constexpr uint8_t kBlobCode = 7;
constexpr int kBlobKind = 10;

TEST_F(WorldTest, FallingBoxLandsOnePixelAboveSolidOrLadderTop) {
  paint(2, 10, {"####", "    ", "TTTT"});  // row 10 solid, row 12 ladder tops, columns 2..5
  Mover m{96, 292, 5.0f};
  moveBox(*game, m.x, m.y, m.vy, 0, 5.0f, 56, 48, m.support, kBlobCode, 3);
  EXPECT_FLOAT_EQ(m.y + 24, 319);
  EXPECT_EQ(m.vy, 0);
  EXPECT_EQ(m.support, 0);

  // Ladder tops catch a downward move, except while the heroine climbs;
  // a move upwards passes through them.
  for (int c = 2; c <= 5; ++c) game->world.map.set(c, 10, CellEmpty);
  Mover a{96, 358.5f, 2.0f};
  moveBox(*game, a.x, a.y, a.vy, 0, 2.0f, 56, 48, a.support, kBlobCode, 3);
  EXPECT_FLOAT_EQ(a.y + 24, 383);
  EXPECT_EQ(a.support, 0);
  game->heroine.airState = 2;
  Mover b{96, 358.5f, 2.0f};
  for (int i = 0; i < 2; ++i) moveBox(*game, b.x, b.y, b.vy, 0, 2.0f, 56, 48, b.support, kBlobCode, 3);
  EXPECT_GT(b.y + 24, 384);
  game->heroine.airState = 1;
  Mover c{96, 414, -2.0f};  // head in the ladder-top row, moving up
  moveBox(*game, c.x, c.y, c.vy, 0, -2.0f, 56, 48, c.support, kBlobCode, 3);
  EXPECT_FLOAT_EQ(c.y, 412);
}

TEST_F(WorldTest, HeadBumpStopsOnePixelBelowTheCeilingAndReturnsATenthOfTheSpeed) {
  paint(2, 5, {"####"});  // ceiling bottom at y 192
  Mover m{96, 218, -2.5f};
  moveBox(*game, m.x, m.y, m.vy, 0, -2.5f, 56, 48, m.support, kBlobCode, 3);
  EXPECT_FLOAT_EQ(m.y - 24, 193);
  EXPECT_FLOAT_EQ(m.vy, 0.25f);
}

TEST_F(WorldTest, EnemyWallSetBackAndTurn) {
  paint(10, 0, {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#"});  // wall: x 320..351, rows 0..9
  paint(0, 10, {"################"});
  EnemySlot& s = game->enemies.groups[kBlobKind].slots[3];
  struct Case { float x; float dx; int8_t attacking; float wantRight; float wantSpeed; };
  const Case cases[] = {
      {320 - 29 - 1.5f, 2.0f, 0, 319, -0.8f},  // within 2 px: stops one pixel short, turns
      {320 - 29 - 1.5f, 2.0f, 1, 319, 0.8f},   // attacking: keeps its speed, still flips facing
      {320 - 29 - 20.5f, 30.0f, 0, 287, -0.8f}, // from farther: set back to its own cell
  };
  for (const Case& c : cases) {
    s.speed = 0.8f;
    s.facing = 0;
    s.attacking = c.attacking;
    Mover m{c.x, 295};
    m.support = 0;
    moveBox(*game, m.x, m.y, m.vy, c.dx, 0, 56, 48, m.support, kBlobCode, 3);
    EXPECT_FLOAT_EQ(m.x + 28 + 1, c.wantRight) << c.x;
    EXPECT_FLOAT_EQ(s.speed, c.wantSpeed) << c.x;
    EXPECT_NE(s.facing, 0) << c.x;  // toggled at least once, an odd number of times
  }
  // The heroine is stopped too, and told so.
  game->heroine.forcedStill = 0;
  game->world.cameraX = 0;
  float hx = 320 - 14 - 1.5f, hy = 263, hvy = 0;
  int8_t air = 0;
  moveBox(*game, hx, hy, hvy, 2.0f, 0, 26, 112, air, CodeHeroineLeftEnd, 0);
  EXPECT_EQ(game->heroine.forcedStill, 1);
  EXPECT_LT(hx + 14, 320);
}

TEST_F(WorldTest, ScrollingMoveCarriesCameraAndTravellingEffects) {
  paint(0, 10, {"####################"});
  game->world.cameraX = 0;
  game->heroine.spellActive = 1;
  game->heroine.holyPhase = 0;
  float hx = 320, hy = 263, hvy = 0;
  int8_t air = 0;
  moveBox(*game, hx, hy, hvy, 1.5f, 0, 26, 112, air, CodeHeroine, 0);
  EXPECT_FLOAT_EQ(hx, 320);
  EXPECT_FLOAT_EQ(game->world.cameraX, 1.5f);
  EXPECT_FLOAT_EQ(game->heroine.spellDrift, 1.5f);
  EXPECT_FLOAT_EQ(game->heroine.holyDrift, 0);
  EXPECT_EQ(air, 0);
}

TEST_F(WorldTest, PushIsUndoneAtALedge) {
  paint(0, 10, {"###########"});  // ground ends at x 352
  game->world.cameraX = 0;
  // Standing with her left foot corner on the last cell, pushed right.
  for (int8_t atEdge : {0, 1}) {
    game->heroine.atScrollEdge = atEdge;
    game->world.cameraX = atEdge ? 0.0f : 20.0f;
    float x = 364 - game->world.cameraX, y = 263, vy = 0;
    const float cam = game->world.cameraX, x0 = x;
    int8_t air = 0;
    moveBox(*game, x, y, vy, 3.0f, 0, 26, 112, air, CodeHeroinePush, 0);
    EXPECT_EQ(air, 0);
    EXPECT_FLOAT_EQ(game->world.cameraX, cam);
    EXPECT_FLOAT_EQ(x, x0);
  }
  // While the ground goes on, the push moves her.
  game->heroine.atScrollEdge = 1;
  game->world.cameraX = 0;
  float x = 100, y = 263, vy = 0;
  int8_t air = 0;
  moveBox(*game, x, y, vy, 3.0f, 0, 26, 112, air, CodeHeroinePush, 0);
  EXPECT_FLOAT_EQ(x, 103);
}

// Ladder column 10 (x 320..351): rows 6..9 ladder under a ladder top at row 5, ground at row 10.
class LadderTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    paint(8, 5, {"##T##", "  H  ", "  H  ", "  H  ", "  H  ", "#####"});
    game->world.cameraX = 0;
  }
  // Runs one box move of the heroine at screen x (end code, so x is a stage x).
  void step(float& x, float& y, int8_t& support, uint32_t held, float dy = 0) {
    game->pad.held = held;
    float vy = 0;
    moveBox(*game, x, y, vy, 0, dy, 26, 112, support, CodeHeroineLeftEnd, 0);
  }
};

TEST_F(LadderTest, GrabAndReleaseRules) {
  struct Case { const char* name; float x, y; int8_t support; uint32_t held; int8_t want; float wantX; bool keepsAction; };
  const Case cases[] = {
      // Down at the foot is her crouch: her swing and her crouch go on.
      {"down on solid ground beside the ladder foot", 330, 263, 0, pad::kDown, 0, 330, true},
      {"up at the ladder foot grabs and centres", 330, 263, 0, pad::kUp, 2, 336, false},
      {"down on the ladder top climbs down", 334, 103, 0, pad::kDown, 2, 336, false},
      {"up with feet on the ladder top steps off", 336, 103, 2, pad::kUp, 0, 336, false},
      {"no ladder touched and down held lets go", 500, 150, 2, pad::kDown, 1, 500, false},
      {"no ladder touched and up held lets go, not climbing on through the air", 500, 150, 2, pad::kUp, 1, 500, false},
      {"nothing held keeps climbing", 336, 200, 2, 0, 2, 336, true},
  };
  for (const Case& c : cases) {
    float x = c.x, y = c.y;
    int8_t support = c.support;
    game->heroine.attacking = 1;
    game->heroine.crouching = 1;
    step(x, y, support, c.held);
    EXPECT_EQ(support, c.want) << c.name;
    EXPECT_FLOAT_EQ(x, c.wantX) << c.name;
    if (c.keepsAction) {
      EXPECT_EQ(game->heroine.attacking, 1) << c.name;
      EXPECT_EQ(game->heroine.crouching, 1) << c.name;
    }
    if (c.want == 2 && c.held) {
      EXPECT_EQ(game->heroine.attacking, 0) << c.name;
      EXPECT_EQ(game->heroine.crouching, 0) << c.name;
    }
  }
}

TEST_F(LadderTest, GrabWhileScrollingCentresTheCamera) {
  float x = 320, y = 263, vy = 0;
  int8_t support = 0;
  game->world.cameraX = 5.7f;  // her stage x 325.7, ladder column 10
  game->pad.held = pad::kUp;
  moveBox(*game, x, y, vy, 0, 0, 26, 112, support, CodeHeroine, 0);
  EXPECT_EQ(support, 2);
  EXPECT_FLOAT_EQ(game->world.cameraX, 16);
  EXPECT_FLOAT_EQ(x, 320);
}

}  // namespace
}  // namespace morvu
