#include "world/exits.h"

#include <algorithm>

#include "platform/platform.h"
#include "play/heroine_move.h"
#include "shell/game.h"
#include "world/gates.h"
#include "world/stage.h"

namespace morvu {

namespace {

// Beyond these heights a climbing heroine has left through the top or bottom.
constexpr float kTopLine = -1, kBottomLine = 481;
constexpr int32_t kTopArrivalY = 480, kBottomArrivalY = 0;
constexpr float kScreenLeft = 0, kScreenRight = 640;

// Frames per door animation cell, and its cells.
constexpr int kDoorCellFrames = 12, kDoorCells = 6;

// Leaves through an edge exit; false, with her kept at the edge, when the
// stage beyond cannot be entered.
bool leaveBy(Game& game, const EdgeExit& e, int32_t entryY, int32_t entryScreenX) {
  if (!stageCanBeEntered(game, e.targetStage)) {
    Heroine& h = game.heroine;
    h.x = std::clamp(h.x, kScreenLeft + 1, kScreenRight - 1);
    h.y = std::clamp(h.y, kTopLine + 1, kBottomLine - 1);
    return false;
  }
  WorldState& w = game.world;
  w.entryCameraX = e.cameraX;
  w.entryY = entryY;
  w.entryScreenX = entryScreenX;
  game.pad.pressed = 0;
  loadStage(game, e.targetStage);
  return true;
}

bool heroineAtDoor(const Game& game, const DoorSlot& d) {
  const Heroine& h = game.heroine;
  const float cam = game.world.cameraX;
  return h.x + 13 > d.x - 40 - cam && d.x + 40 - cam > h.x - 13 && h.y + 56 > d.y + 16 && h.y - 56 < d.y + 28;
}

// Up at a shopkeeper standing beside a door talks to him: the door's reach
// reaches into the space next to him (as in the town), so
// there his own reach (pixels from his centre) grows over the door's near side.
constexpr float kShopReach = 64, kShopReachBesideDoor = 112;

bool atADoor(const Game& game) {
  for (const DoorSlot& d : game.world.doors)
    if (d.active == 1 && heroineAtDoor(game, d)) return true;
  return false;
}

}  // namespace

void enterShopAtSpot(Game& game, int spot) {
  const NpcSpot& s = game.world.spots[size_t(spot)];
  const Heroine& h = game.heroine;
  const float sx = float(s.x) - game.world.cameraX;
  const float reach = atADoor(game) ? kShopReachBesideDoor : kShopReach;
  if (!s.active || !(sx - reach < h.x && h.x < sx + reach) || !(float(s.y - 64) < h.y && h.y < float(s.y + 64)))
    return;
  if (!(game.pad.pressed & pad::kUp) || game.play.menuState != MenuState::None || h.airState != 0 ||
      h.attacking || !skillsReleased(h))
    return;
  PlayState& p = game.play;
  p.shopRow = 0;
  p.shopCategory = 0;
  p.shopStock = int8_t(spot);
  p.menuState = MenuState::Shop;
  game.dx.SetFontSize(16);
  game.dx.SetFontThickness(9);
  p.shopDialog = 0;
  game.pad.pressed = 0;
}

void drawServiceSpots(Game& game) {
  const float cam = game.world.cameraX;
  for (int j = 0; j < kServiceSpots; ++j) {
    const NpcSpot& s = game.world.spots[size_t(j)];
    if (s.active) {
      game.dx.DrawGraph(int(float(s.x - 64) - cam), s.y - 92, game.img.shopkeeper[size_t(j)], 1);
      game.dx.DrawGraph(int(float(s.x - 104) - cam), s.y - 128, game.img.balloon[size_t(j)], 1);
    }
    enterShopAtSpot(game, j);
  }
}

bool runEdgeExits(Game& game) {
  const WorldState& w = game.world;
  const Heroine& h = game.heroine;
  const EdgeExit& top = w.exits[ExitTop];
  const EdgeExit& bottom = w.exits[ExitBottom];
  const EdgeExit& left = w.exits[ExitLeft];
  const EdgeExit& right = w.exits[ExitRight];
  const int32_t screenX = int32_t(h.x);
  if (kGatesEnforced && holdAtSealedEdge(game)) return false;
  if (top.enabled == 1 && h.airState == 2 && h.y < kTopLine) {
    return leaveBy(game, top, top.y >= 0 ? top.y : kTopArrivalY, screenX);
  }
  if (bottom.enabled == 1 && h.airState == 2 && h.y > kBottomLine) {
    return leaveBy(game, bottom, bottom.y >= 0 ? bottom.y : kBottomArrivalY, screenX);
  }
  if (left.enabled == 1 && h.x <= kScreenLeft) {
    return leaveBy(game, left, left.y >= 0 ? left.y : int32_t(h.y), left.screenX);
  }
  if (right.enabled == 1 && h.x >= kScreenRight) {
    return leaveBy(game, right, right.y >= 0 ? right.y : int32_t(h.y), right.screenX);
  }
  return false;
}

bool runDoors(Game& game) {
  WorldState& w = game.world;
  int cell = (game.play.frameCounter / kDoorCellFrames) % kDoorCells;
  if (cell < 0) cell += kDoorCells;
  // Re-read each slot: entering a door loads a new stage, whose later doors
  // are then drawn in the same pass.
  for (int j = 0; j < kDoorSlots; ++j) {
    const DoorSlot& d = w.doors[size_t(j)];
    if (d.active != 1) continue;
    game.dx.DrawGraph(int(d.x - 64 - w.cameraX), int(d.y - 36), game.img.warp[size_t(cell)], 1);
    if (!(game.pad.pressed & pad::kUp) || game.play.menuState != MenuState::None || !heroineAtDoor(game, d))
      continue;
    if (d.targetStage != kEndingStage && !stageCanBeEntered(game, d.targetStage)) continue;
    if (const Gate* gate = gateOn(w.stageId, kDoorWay + j);
        kGatesEnforced && gate && waySealed(game.heroine.stats.progress, w.stageId, kDoorWay + j)) {
      showPlayNotice(game, gate->sealedText, 600);
      game.pad.pressed = 0;
      continue;
    }
    w.entryCameraX = d.entryCameraX;
    w.entryY = d.entryY;
    w.entryScreenX = d.entryScreenX;
    if (d.tag > 0) game.heroine.stats.progress.shortcutsOpened |= 1u << (d.tag - 1);
    game.pad.pressed = 0;
    if (d.targetStage == kEndingStage) return true;
    loadStage(game, d.targetStage);
  }
  return false;
}

}  // namespace morvu
