/*
 * Tests what loading a stage does to a Game built by the world fixture, over the fixture's copied
 * grids and silent tracks. The cases cover what a load clears and sets up, where the heroine
 * arrives and when she starts climbing, a reload after a fall, and a stage with no content. They
 * also check the town's doors and spots, when the music restarts, the camera mode at the scroll
 * limits and the arithmetic of the background layer slots. Sound checks compare the names of
 * started files rather than audio.
 */
#include <string>

#include "enemies/enemy_groups.h"
#include "world/camera.h"
#include "world/music.h"
#include "world/stage.h"
#include "world_fixture.h"

namespace morvu {
namespace {

using StageTest = test::WorldTest;

// Only slots in the SlotPlaced state count, so the result measures what the last load placed and
// ignores active or free slots.
int placedEnemies(const Game& g) {
  int n = 0;
  for (const EnemyGroup& grp : g.enemies.groups)
    for (const EnemySlot& s : grp.slots) n += s.state == SlotPlaced;
  return n;
}

// Enemy, door, spot, exit and heroine state are dirtied first, so each expectation after the load
// shows a reset rather than a value that was already there.
TEST_F(StageTest, LoadClearsThePreviousStageAndSetsUpTheNewOne) {
  Game& g = *game;
  g.enemies.groups[5].slots[7].state = SlotActive;
  g.enemies.groups[5].slots[7].areaHitCount = 12;
  g.world.doors[9].active = 1;
  g.world.spots[2].active = 1;
  g.world.exits[ExitTop].enabled = 1;
  Heroine& h = g.heroine;
  h.attacking = 1;
  h.attackForm = 3;
  h.spellActive = 1;
  h.spellDrift = 40;
  h.holyPhase = 2;
  h.holyTime = 200;
  h.healActive = 1;
  h.blessingPhase = 2;
  h.vy = 2.5f;
  // The entry is camera x 672, y 200 and screen x 3; the checks below show these copied into the
  // camera and the heroine's x and y.
  setPendingEntry(g, 672, 200, 3);
  loadStage(g, 2);

  EXPECT_EQ(g.world.stageId, 2);
  EXPECT_FLOAT_EQ(g.world.cameraX, 672);
  EXPECT_FLOAT_EQ(h.x, 3);
  EXPECT_FLOAT_EQ(h.y, 200);
  EXPECT_EQ(h.airState, 1);
  EXPECT_EQ(h.vy, 0);
  EXPECT_EQ(g.play.stopRequest, 1);
  EXPECT_EQ(h.attacking | h.attackForm | h.spellActive | h.holyPhase, 0);
  EXPECT_EQ(h.spellDrift, 0);
  EXPECT_EQ(h.holyTime, 0);
  EXPECT_EQ(h.healActive, 1);     // the heal goes on
  EXPECT_EQ(h.blessingPhase, 2);  // and a blessing in force carries over
  EXPECT_EQ(g.enemies.groups[5].slots[7].state, SlotFree);
  EXPECT_EQ(g.enemies.groups[5].slots[7].areaHitCount, 0);
  EXPECT_EQ(g.world.doors[9].active, 0);
  EXPECT_EQ(g.world.spots[2].active, 0);
  EXPECT_EQ(g.world.exits[ExitTop].enabled, 0);

  EXPECT_EQ(g.world.cameraMinX, 672);
  EXPECT_EQ(g.world.cameraMaxX, 4448);
  EXPECT_EQ(g.world.skyDivisor, 7);
  EXPECT_EQ(g.world.stripDivisor, 1);
  EXPECT_EQ(g.world.fadeInCounter, 127);
  EXPECT_EQ(g.world.gridDigits, kMapCells);
  EXPECT_EQ(placedEnemies(g), 16);
  const EdgeExit& left = g.world.exits[ExitLeft];
  const EdgeExit& right = g.world.exits[ExitRight];
  EXPECT_EQ(left.enabled, 1);
  EXPECT_EQ(left.targetStage, 1);
  EXPECT_EQ(left.cameraX, 3168);
  EXPECT_EQ(left.screenX, 637);
  EXPECT_EQ(right.targetStage, 3);
  EXPECT_EQ(right.cameraX, 672);
  EXPECT_EQ(right.y, -1);
  // A stage with content gets a handle in every strip slot; compare the stage without content
  // below, where every slot stays -1.
  for (int h2 : g.world.stripImage) EXPECT_NE(h2, -1);
}

// She climbs only at screen x 320 exactly and within 3 px of the top or bottom: y 0 through 3 and
// 477 through 480 give 2, while y 4, y 476 and screen x 319 give 1.
TEST_F(StageTest, ArrivingAtScreenCentreAboveOrBelowStartsClimbing) {
  struct Case { int32_t y, screenX; int8_t want; };
  const Case cases[] = {{480, 320, 2}, {480, 319, 1}, {0, 320, 2}, {3, 320, 2}, {4, 320, 1}, {477, 320, 2},
                        {476, 320, 1}};
  for (const Case& c : cases) {
    setPendingEntry(*game, 4144, c.y, c.screenX);
    loadStage(*game, 4);
    EXPECT_EQ(game->heroine.airState, c.want) << c.y << " at " << c.screenX;
  }
}

// Stage 2 is loaded before each id so slots are placed, and a zero afterwards proves that the next
// load freed them.
TEST_F(StageTest, ShortAndTownStagesFreeEverySlot) {
  loadStage(*game, 2);
  ASSERT_GT(placedEnemies(*game), 0);
  for (int id : {1, 7, 12, 16}) {
    loadStage(*game, 2);
    loadStage(*game, id);
    EXPECT_EQ(placedEnemies(*game), 0) << id;
  }
  // The last load, stage 16, leaves spot 0 active at (1264, 352).
  EXPECT_EQ(game->world.spots[0].active, 1);
  EXPECT_EQ(game->world.spots[0].x, 1264);
  EXPECT_EQ(game->world.spots[0].y, 352);
}

// The heroine and camera are moved as if she fell; reloading the same stage must restore the
// stored entry (camera 1200, y 150, screen x 320).
TEST_F(StageTest, ReloadReturnsToTheEntryNotToTheFall) {
  setPendingEntry(*game, 1200, 150, 320);
  loadStage(*game, 9);
  game->heroine.x = 500;
  game->heroine.y = 560;
  game->world.cameraX = 3000;
  loadStage(*game, 9);
  EXPECT_FLOAT_EQ(game->heroine.x, 320);
  EXPECT_FLOAT_EQ(game->heroine.y, 150);
  EXPECT_FLOAT_EQ(game->world.cameraX, 1200);
}

// Stage 30 has no content: the grid from stage 3 stays cell for cell, and no enemies, strips, sky
// or exits are set up.
TEST_F(StageTest, StageWithoutContentKeepsTheGridAndShowsNothing) {
  loadStage(*game, 3);
  const TileMap before = game->world.map;
  loadStage(*game, 30);
  EXPECT_EQ(game->world.stageId, 30);
  EXPECT_TRUE(game->world.map.cells == before.cells);
  EXPECT_EQ(placedEnemies(*game), 0);
  for (int h : game->world.stripImage) EXPECT_EQ(h, -1);
  for (int h : game->world.skyImage) EXPECT_EQ(h, -1);
  for (const EdgeExit& e : game->world.exits) EXPECT_EQ(e.enabled, 0);
}

// Doors 5 and 6 lead to stages 37 and 54, which the stage rules place in the Coast and the
// Snowfields.
TEST_F(StageTest, TownHasItsShopsAndItsDoorsIntoTheCoastAndTheSnowfields) {
  setPendingEntry(*game, kTownEntryCameraX, kTownEntryY, kTownEntryScreenX);
  loadStage(*game, 1);
  const DoorSlot& d5 = game->world.doors[5];
  const DoorSlot& d6 = game->world.doors[6];
  EXPECT_EQ(d5.active, 1);
  EXPECT_EQ(d6.active, 1);
  EXPECT_FLOAT_EQ(d5.x, 2336);
  EXPECT_EQ(d5.targetStage, 37);
  EXPECT_EQ(d6.targetStage, 54);
  EXPECT_EQ(d6.entryScreenX, 3);
  int spots = 0;
  for (const NpcSpot& s : game->world.spots) spots += s.active;
  EXPECT_EQ(spots, 4);
  EXPECT_EQ(game->world.spots[1].x, 2480);
}

// started() reads and then clears the platform's log, so each check sees only the sounds started
// by the latest load. Stage 11 starts nothing because its track is already playing.
TEST_F(StageTest, MusicSwitchesOnlyWhenTheTrackChanges) {
  auto started = [&] {
    std::string s = dx->startedSounds();
    dx->clearStartedSounds();
    return s;
  };
  // A track counts as playing when CheckSoundMem returns 1 for its music handle.
  auto playing = [&](int n) { return dx->CheckSoundMem(game->snd.music[size_t(n)]) == 1; };
  loadStage(*game, 12);
  EXPECT_EQ(started(), "se\\t2.wav");
  loadStage(*game, 12);  // a reload after a fall: no restart
  EXPECT_EQ(started(), "");
  EXPECT_TRUE(playing(2));
  loadStage(*game, 13);
  EXPECT_EQ(started(), "se\\t5.wav");
  EXPECT_FALSE(playing(2));
  EXPECT_TRUE(playing(5));
  loadStage(*game, 12);
  EXPECT_EQ(started(), "se\\t2.wav");
  loadStage(*game, 11);
  EXPECT_EQ(started(), "");
  stopAllMusic(*game);
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(playing(n));
}

// The limits are 672 and 4448. At the left limit, x 100 moving right gives the left-end mode and
// keeps x. At x 321 with no speed, she gets the plain mode and x snaps to 320. Past the right
// limit at 4449.2, moving left gives the plain mode and x 300 snaps to 320.
TEST_F(StageTest, CameraModeFollowsTheLimits) {
  game->world.cameraMinX = 672;
  game->world.cameraMaxX = 4448;
  struct Case { float cam, x, vx; uint8_t want; int8_t edge; float wantX; };
  const Case cases[] = {
      {1000, 320, 1, CodeHeroine, 0, 320},         {672, 100, 1, CodeHeroineLeftEnd, 1, 100},
      {671.5f, 320, 1, CodeHeroine, 0, 320},       {672, 321, 0, CodeHeroine, 0, 320},
      {672, 330, -1, CodeHeroineLeftEnd, 1, 330},  {4448, 500, -1, CodeHeroineRightEnd, 1, 500},
      {4449.2f, 300, -1, CodeHeroine, 0, 320},     {4448, 300, 1, CodeHeroineRightEnd, 1, 300},
  };
  for (const Case& c : cases) {
    game->world.cameraX = c.cam;
    game->heroine.x = c.x;
    game->heroine.vx = c.vx;
    EXPECT_EQ(chooseHeroineCameraCode(*game), c.want) << c.cam << " " << c.x;
    EXPECT_EQ(game->heroine.atScrollEdge, c.edge) << c.cam << " " << c.x;
    EXPECT_FLOAT_EQ(game->heroine.x, c.wantX) << c.cam << " " << c.x;
  }
}

// At scroll 3168 / 7 ≈ 452.57, slot 0 is drawn at -452.57 and slot 1 at 640 - 452.57 = 187.43,
// both truncated toward zero. At exactly 1280 both neighbouring pairs are returned, and a negative
// scroll returns none.
TEST(BackgroundLayers, SlotsAndPositionsAtAScrollValue) {
  LayerDraw d[4];
  ASSERT_EQ(layerDraws(3168.0f / 7, d), 2);
  EXPECT_EQ(d[0].slot, 0);
  EXPECT_EQ(d[0].x, -452);
  EXPECT_EQ(d[1].slot, 1);
  EXPECT_EQ(d[1].x, 187);
  ASSERT_EQ(layerDraws(1280.0f, d), 4);  // exactly on a seam: both pairs
  EXPECT_EQ(d[0].slot, 1);
  EXPECT_EQ(d[1].x, 0);
  EXPECT_EQ(d[2].slot, 2);
  EXPECT_EQ(d[3].x, 640);
  EXPECT_EQ(layerDraws(-0.5f, d), 0);
  ASSERT_EQ(layerDraws(12500.0f, d), 2);
  EXPECT_EQ(d[1].slot, 20);  // past the last slot: drawn as nothing
}

}  // namespace
}  // namespace morvu
