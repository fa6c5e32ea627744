#include "world/stage.h"

#include <cstdint>

#include "enemies/enemy_groups.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "world/bosses.h"
#include "world/gates.h"
#include "world/music.h"
#include "world/stage_catalogue.h"
#include "world/stage_setters.h"

namespace morvu {

namespace {

constexpr int kSkyDivisor = 7;     // the sky moves at a seventh of the view's speed
constexpr int kStripDivisor = 1;   // the strips move with the view
constexpr int32_t kFadeIn = 127;
constexpr float kLadderArrivalX = 320;  // top and bottom exits arrive climbing here
constexpr float kArrivalAbove = 4, kArrivalBelow = 476;

void setExit(Game& game, ExitSide side, int32_t cameraX, int32_t y, int32_t targetStage, uint8_t enabled,
             int32_t screenX) {
  EdgeExit& e = game.world.exits[size_t(side)];
  // A way into a stage number without content would strand her in an empty
  // grid, so it stays shut and the stage's wall closes that end.
  e.enabled = stageInfo(targetStage) ? enabled : 0;
  e.targetStage = targetStage;
  e.cameraX = cameraX;
  e.y = y;
  e.screenX = screenX;
}

// Frees the background pictures. Handles are forgotten as well, so that a
// stage without pictures shows black rather than a reused handle.
void freeBackground(Game& game) {
  WorldState& w = game.world;
  for (int& h : w.skyImage) {
    game.dx.DeleteGraph(h, 0);
    h = -1;
  }
  for (int& h : w.stripImage) {
    game.dx.DeleteGraph(h, 0);
    h = -1;
  }
}

// The pictures of the stages next door are decoded ahead while this one is
// played, so that walking into one does not wait for them; pictures of stages
// further away are given back once they exceed the platform's spare budget.
void prepareNextStages(Game& game) {
  const WorldState& w = game.world;
  auto prefetch = [&](int id) {
    const StageInfo* s = stageInfo(id);
    if (!s) return;
    game.dx.prefetchGraph(s->sky);
    for (int i = 0; i < kStripSlots; ++i) game.dx.prefetchGraph(stripPath(*s, i).c_str());
  };
  for (const EdgeExit& e : w.exits)
    if (e.enabled) prefetch(e.targetStage);
  for (const DoorSlot& d : w.doors)
    if (d.active) prefetch(d.targetStage);
  game.dx.releaseUnusedGraphs();
}

}  // namespace

void setPendingEntry(Game& game, int32_t cameraX, int32_t y, int32_t screenX) {
  game.world.entryCameraX = cameraX;
  game.world.entryY = y;
  game.world.entryScreenX = screenX;
}

void resetStage(Game& game) {
  WorldState& w = game.world;
  for (EdgeExit& e : w.exits) e.enabled = 0;
  clearEnemySlots(game.enemies);
  for (DoorSlot& d : w.doors) d.active = 0;
  for (NpcSpot& s : w.spots) s.active = 0;

  Heroine& h = game.heroine;
  cancelHeroineAttack(h);
  // The spell and the holy light end with the stage; the heal and a blessing
  // in force carry over.
  h.spellActive = 0;
  h.spellTime = 0;
  h.spellPower = 0;
  h.spellDrift = 0;
  h.holyPhase = 0;
  h.holyTime = 0;
  h.holyPower = 0;
  h.holyDrift = 0;

  h.airState = 1;
  h.vy = 0;
  h.airFrames = INT16_MAX;  // arriving is not walking off an edge: no late jump
  h.jumpBuffer = 0;
  h.hurtTimer = 0;
  game.play.stopRequest = 1;
  game.dx.SetDrawBright(255, 255, 255);
}

namespace {

// Entering a stage where a lord still waits, she is told how lords are beaten.
void tellBossLesson(Game& game, int stageId) {
  constexpr int kLessonFrames = 1200;  // 6 s
  for (const Boss& b : kBosses)
    if (b.stage == stageId && !bossBeaten(game.heroine.stats.progress, b.kind) && !game.start.noEnemies) {
      showPlayNotice(game, Txt::PlayBossLesson, kLessonFrames);
      return;
    }
}

}  // namespace

void loadStage(Game& game, int stageId) {
  resetStage(game);
  WorldState& w = game.world;
  w.stageId = int8_t(stageId);
  w.cameraX = float(w.entryCameraX);
  Heroine& h = game.heroine;
  h.y = float(w.entryY);
  h.x = float(w.entryScreenX);
  playStageMusic(game);
  freeBackground(game);
  if ((h.y > kArrivalBelow || h.y < kArrivalAbove) && h.x == kLadderArrivalX) h.airState = 2;
  runStageLoader(game, stageId);
  tellBossLesson(game, stageId);
  prepareNextStages(game);
}

void setUpStageFromCatalogue(Game& game, int id) {
  const StageInfo* s = stageInfo(id);
  if (!s) return;
  WorldState& w = game.world;
  w.cameraMinX = s->cameraMinX;
  w.cameraMaxX = s->cameraMaxX;
  for (int i = 0; i < kStripSlots; ++i) {
    if (i < 2) w.skyImage[size_t(i)] = game.dx.LoadGraph(s->sky);
    w.stripImage[size_t(i)] = game.dx.LoadGraph(stripPath(*s, i).c_str());
  }
  loadCollisionGrid(game, gridPath(id).c_str(), s->gridDigits);
  w.skyDivisor = kSkyDivisor;
  w.stripDivisor = kStripDivisor;
  w.fadeInCounter = kFadeIn;
}

void setExitTop(Game& game, int32_t cameraX, int32_t y, int32_t targetStage, uint8_t enabled, int32_t screenX) {
  setExit(game, ExitTop, cameraX, y, targetStage, enabled, screenX);
}
void setExitBottom(Game& game, int32_t cameraX, int32_t y, int32_t targetStage, uint8_t enabled,
                   int32_t screenX) {
  setExit(game, ExitBottom, cameraX, y, targetStage, enabled, screenX);
}
void setExitLeft(Game& game, int32_t cameraX, int32_t y, int32_t targetStage, uint8_t enabled, int32_t screenX) {
  setExit(game, ExitLeft, cameraX, y, targetStage, enabled, screenX);
}
void setExitRight(Game& game, int32_t cameraX, int32_t y, int32_t targetStage, uint8_t enabled,
                  int32_t screenX) {
  setExit(game, ExitRight, cameraX, y, targetStage, enabled, screenX);
}

void setDoor(Game& game, int slot, float x, float y, int32_t entryCameraX, int32_t entryY, int32_t targetStage,
             uint8_t tag, uint8_t active, int32_t entryScreenX) {
  if (slot < 0 || slot >= kDoorSlots) return;
  DoorSlot& d = game.world.doors[size_t(slot)];
  d.x = x;
  d.y = y;
  d.entryCameraX = entryCameraX;
  d.entryY = entryY;
  d.targetStage = targetStage;
  d.entryScreenX = entryScreenX;
  d.tag = tag;
  // Doors into stage numbers without content are left out, as their exits are.
  d.active = stageInfo(targetStage) || targetStage == kEndingStage ? active : 0;
}

void setServiceSpot(Game& game, int index, int32_t x, int32_t y) {
  if (index < 0 || index >= kServiceSpots) return;
  NpcSpot& s = game.world.spots[size_t(index)];
  s.x = x;
  s.y = y;
  s.active = 1;
}

}  // namespace morvu
