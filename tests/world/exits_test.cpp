#include "world/bosses.h"
#include "world/exits.h"
#include "world/gates.h"
#include "world/stage.h"
#include "world/stage_setters.h"
#include "world_fixture.h"

namespace morvu {
namespace {

constexpr int kBatLord = 31, kGoldenBeetle = 19, kElderMandrake = 18, kMarshGiant = 0, kSkeletonLord = 38,
              kWolfLord = 41;

class ExitTest : public test::WorldTest {
 protected:
  void enter(int stage, int32_t cam, int32_t y, int32_t screenX) {
    setPendingEntry(*game, cam, y, screenX);
    loadStage(*game, stage);
  }
};

TEST_F(ExitTest, EdgeExitsFireInOrderAndSetTheArrival) {
  struct Case {
    const char* name;
    int stage;
    float x, y;
    int8_t air;
    int wantStage;  // 0: no exit fires
    int32_t wantCam, wantY, wantScreenX;
  };
  const Case cases[] = {
      {"left keeps her height", 3, 0, 263.7f, 0, 2, 4448, 263, 637},
      {"right", 2, 640, 295, 1, 3, 672, 295, 3},
      {"top while climbing", 3, 320, -1.5f, 2, 4, 4144, 480, 320},
      {"top is taken before left", 3, 0, -1.5f, 2, 4, 4144, 480, 0},
      {"a jump above the top does not leave", 3, 320, -30, 1, 0, 0, 0, 0},
      {"bottom while climbing", 4, 320, 482, 2, 3, 4144, 0, 320},
      {"no exit on this side", 4, 0, 300, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    enter(c.stage, 2000, 100, 320);
    game->heroine.x = c.x;
    game->heroine.y = c.y;
    game->heroine.airState = c.air;
    game->pad.pressed = pad::kUp;
    const bool fired = runEdgeExits(*game);
    EXPECT_EQ(fired, c.wantStage != 0) << c.name;
    if (!fired) {
      EXPECT_EQ(game->world.stageId, c.stage) << c.name;
      continue;
    }
    EXPECT_EQ(game->world.stageId, c.wantStage) << c.name;
    EXPECT_EQ(game->world.entryCameraX, c.wantCam) << c.name;
    EXPECT_EQ(game->world.entryY, c.wantY) << c.name;
    EXPECT_EQ(game->world.entryScreenX, c.wantScreenX) << c.name;
    EXPECT_FLOAT_EQ(game->heroine.x, float(c.wantScreenX)) << c.name;
    EXPECT_EQ(game->pad.pressed, 0u) << c.name;
  }
  // Arriving by a ladder at mid-screen keeps her climbing.
  enter(3, 2000, 100, 320);
  game->heroine.y = -2;
  game->heroine.airState = 2;
  runEdgeExits(*game);
  EXPECT_EQ(game->heroine.airState, 2);
}

TEST_F(ExitTest, DoorsTakeTheFirstOverlappingSlotOnce) {
  enter(1, 2096, 192, 320);
  Game& g = *game;
  // Two more doors over the heroine at stage x 2416: slot 2 leads to 2, slot 3 to 3.
  g.world.doors[2] = {2420, 240, 672, 295, 2, 3, 0, 1};
  g.world.doors[3] = {2410, 240, 672, 295, 3, 3, 0, 1};
  g.heroine.y = 295;
  g.pad.pressed = 0;
  EXPECT_FALSE(runDoors(g));
  EXPECT_EQ(g.world.stageId, 1);
  g.play.menuState = MenuState::Pause;
  g.pad.pressed = pad::kUp;
  runDoors(g);
  EXPECT_EQ(g.world.stageId, 1);
  g.play.menuState = MenuState::None;
  EXPECT_FALSE(runDoors(g));
  EXPECT_EQ(g.world.stageId, 2);
  EXPECT_EQ(g.world.entryCameraX, 672);
  EXPECT_EQ(g.world.entryScreenX, 3);
  EXPECT_EQ(g.pad.pressed, 0u);
}

TEST_F(ExitTest, TheDoorAreaReaches53PixelsEitherSideAndFrom40AboveTo84Below) {
  // A door at stage (2416, 240); the view at 2096, so screen x 320 is the door's x.
  struct Case {
    float x, y;  // her screen position
    bool enters;
  };
  const Case cases[] = {
      {267, 295, false},   {267.5f, 295, true},  // left edge: 2416 - 40 - 13
      {373, 295, false},   {372.5f, 295, true},  // right edge: 2416 + 40 + 13
      {320, 200, false},   {320, 200.5f, true},  // top: 240 + 16 - 56
      {320, 324, false},   {320, 323.5f, true},  // bottom: 240 + 28 + 56
  };
  for (const Case& c : cases) {
    enter(1, 2096, 192, 320);
    Game& g = *game;
    for (DoorSlot& d : g.world.doors) d.active = 0;
    g.world.doors[0] = {2416, 240, 672, 295, 2, 3, 0, 1};
    g.heroine.x = c.x;
    g.heroine.y = c.y;
    g.pad.pressed = pad::kUp;
    runDoors(g);
    EXPECT_EQ(g.world.stageId, c.enters ? 2 : 1) << c.x << ", " << c.y;
  }
}

TEST_F(ExitTest, WaysIntoStagesWithoutContentStayShutAndTheEndingDoorIsReported) {
  // A door or an exit into a stage number without content is not there, and
  // pressing up where the door would be leaves her in the town.
  enter(1, 2096, 192, 320);
  Game& g = *game;
  setDoor(g, 7, 2336, 320, 672, 296, 30, 0, 1, 3);
  setExitRight(g, 672, -1, 30, 1, 3);
  EXPECT_EQ(g.world.doors[7].active, 0);
  EXPECT_EQ(g.world.exits[ExitRight].enabled, 0);
  g.world.doors[5].active = 0;  // the real door into the coast stands there too
  g.world.cameraX = 2016;  // the heroine's stage x is 2336
  g.heroine.y = 295;
  g.pad.pressed = pad::kUp;
  EXPECT_FALSE(runDoors(g));
  EXPECT_EQ(g.world.stageId, 1);

  // The ending door stands behind the last arena's lord, sealed until he falls.
  enter(72, 2528, 295, 496);
  const DoorSlot& ending = g.world.doors[0];
  ASSERT_EQ(ending.active, 1);
  EXPECT_EQ(ending.targetStage, kEndingStage);
  if (kGatesEnforced) {
    g.pad.pressed = pad::kUp;
    EXPECT_FALSE(runDoors(g));
    EXPECT_EQ(g.play.noticeText, uint16_t(Txt::PlaySealedDoor));
    EXPECT_GT(g.play.noticeTimer, 0);
  }
  g.heroine.stats.progress.bossesBeaten |= bossBit(kWolfLord);
  g.pad.pressed = pad::kUp;
  EXPECT_TRUE(runDoors(g));
  EXPECT_EQ(g.world.stageId, 72);  // the ending sequence takes over from here
  EXPECT_EQ(g.world.entryCameraX, 672);
  EXPECT_EQ(g.pad.pressed, 0u);
}

TEST_F(ExitTest, SealedWaysOpenOnlyOnceEveryBossTheyWaitForIsBeaten) {
  const uint64_t underground = bossBit(kBatLord) | bossBit(kGoldenBeetle);
  const uint64_t coast = bossBit(kElderMandrake) | bossBit(kMarshGiant);
  struct Case {
    int stage, way;
    uint64_t beaten;
    bool sealed;
  } cases[] = {
      {60, ExitRight, 0, true},
      {60, ExitRight, underground, true},
      {60, ExitRight, underground | bossBit(kMarshGiant), true},
      {60, ExitRight, underground | coast, false},
      {60, ExitLeft, 0, false},
      {71, ExitRight, underground | coast, true},
      {71, ExitRight, bossBit(kSkeletonLord), false},
      {72, kDoorWay, bossBit(kSkeletonLord), true},
      {72, kDoorWay, bossBit(kWolfLord), false},
      {54, ExitRight, 0, false},
  };
  for (const Case& c : cases) {
    Progress p;
    p.bossesBeaten = c.beaten;
    EXPECT_EQ(waySealed(p, c.stage, c.way), c.sealed) << c.stage << " way " << c.way << " beaten " << c.beaten;
  }
}

TEST_F(ExitTest, ASealedEdgeHoldsHerInViewAndTellsWhyUntilItsLordFalls) {
  if (!kGatesEnforced) GTEST_SKIP() << "the gates are not enforced yet";
  Game& g = *game;
  enter(71, 2528, 295, 600);
  for (int i = 0; i < 100; ++i) {
    g.heroine.x += 2;  // walking into the east edge
    EXPECT_FALSE(runEdgeExits(g));
  }
  EXPECT_EQ(g.world.stageId, 71);
  EXPECT_FLOAT_EQ(g.heroine.x, 640 - 14);
  EXPECT_EQ(g.play.noticeText, uint16_t(Txt::PlaySealedLord));

  g.heroine.stats.progress.bossesBeaten |= bossBit(kSkeletonLord);
  g.heroine.x = 640;
  EXPECT_TRUE(runEdgeExits(g));
  EXPECT_EQ(g.world.stageId, 72);
}

TEST_F(ExitTest, ServiceSpotOpensTheShopOnlyForAStandingReadyHeroine) {
  enter(1, 2096, 192, 320);
  Game& g = *game;
  g.world.cameraX = 2160;  // spot 1 at stage x 2480 is at screen x 320
  struct Case { int8_t air; int8_t attacking; uint32_t pressed; bool opens; };
  const Case cases[] = {{0, 0, pad::kUp, true}, {1, 0, pad::kUp, false}, {0, 1, pad::kUp, false},
                        {0, 0, pad::kDown, false}};
  for (const Case& c : cases) {
    g.play.menuState = MenuState::None;
    g.heroine.x = 330;
    g.heroine.y = 295;
    g.heroine.airState = c.air;
    g.heroine.attacking = c.attacking;
    g.pad.pressed = c.pressed;
    drawServiceSpots(g);
    EXPECT_EQ(g.play.menuState == MenuState::Shop, c.opens);
    if (c.opens) {
      EXPECT_EQ(g.play.shopStock, 1);
      EXPECT_EQ(g.pad.pressed, 0u);
    }
  }
}

TEST_F(ExitTest, UpBesideTheShopkeeperNextToTheWestArchOpensTheShopNotTheArch) {
  // The arch to the coast stands at stage x 2336, its shopkeeper (spot 1) at 2480.
  struct Case { float stageX; bool shop; int stage; };
  const Case cases[] = {
      {2380, true, 1},   // the arch's side towards him: he is the one she faces
      {2300, false, 37}, // the arch's far side still leads through it
      {2430, true, 1},   // his own reach, as before
  };
  for (const Case& c : cases) {
    enter(1, 2096, 192, 320);
    Game& g = *game;
    g.world.cameraX = 2000;
    g.heroine.x = c.stageX - 2000;
    g.heroine.y = 295;
    g.heroine.airState = 0;
    g.play.menuState = MenuState::None;
    g.pad.pressed = pad::kUp;
    drawServiceSpots(g);
    runDoors(g);
    EXPECT_EQ(g.play.menuState == MenuState::Shop, c.shop) << c.stageX;
    EXPECT_EQ(g.world.stageId, c.stage) << c.stageX;
  }
}

}  // namespace
}  // namespace morvu
