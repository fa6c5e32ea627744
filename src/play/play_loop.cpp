#include "play/play_loop.h"

#include <array>

#include "enemies/enemy_groups.h"
#include "enemies/enemy_passes.h"
#include "platform/platform.h"
#include "play/heroine_draw.h"
#include "play/heroine_move.h"
#include "play/heroine_skills.h"
#include "play/hud.h"
#include "play/items.h"
#include "play/menus.h"
#include "play/stats.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "world/camera.h"
#include "world/exits.h"
#include "world/music.h"
#include "world/stage.h"

namespace morvu {
namespace {

// One handler per menu state, run over the finished frame.
using MenuHandler = void (*)(Game&);
constexpr std::array<MenuHandler, 4> kMenuHandlers = {nullptr, runPauseMenu, runStatusScreen, runShopWindow};

void runOpenMenu(Game& g) {
  if (MenuHandler handler = kMenuHandlers[size_t(g.play.menuState)]) handler(g);
}

// A defeat: the kind is remembered, the penalty applied, and the stage
// entered again from its entry.
void sufferDefeat(Game& g, int kind) {
  g.play.defeatedBy = kind;
  applyDefeatPenalty(g.heroine.stats);
  loadStage(g, g.world.stageId);
}

// The combat exchange group by group; true when one of them defeated her.
bool exchangeCombat(Game& g) {
  for (int kind : kCombatOrder) {
    exchangeCombatForGroup(g, kind);
    if (g.heroine.stats.HP == 0) {
      sufferDefeat(g, kind);
      return true;
    }
  }
  return false;
}

void updateStageWhilePlaying(Game& g) {
  g.play.frameCounter += 1;
  updateHeroine(g);
}

void drawHeroine(Game& g) {
  if (g.play.menuState == MenuState::None) drawHeroineAnimated(g);
  else drawHeroineStill(g);
}

void leaveGame(Game& g) {
  stopAllMusic(g);
  g.play.menuCursor = 0;
}

}  // namespace

FrameEnd playOneFrame(Game& g) {
  requestPause(g);
  recomputeDerivedStats(g.heroine);
  if (g.play.menuState == MenuState::None) {
    updateStageWhilePlaying(g);
    if (checkPit(g)) return FrameEnd::CutShort;
    activateEnemies(g);
    runEnemyBehaviour(g);
  }
  drawBackgroundLayers(g);
  drawServiceSpots(g);
  if (exchangeCombat(g)) return FrameEnd::CutShort;
  drawHeroine(g);
  if (runEdgeExits(g)) return FrameEnd::CutShort;
  if (runDoors(g)) return FrameEnd::LeaveGame;  // the ending door
  drawStageOverlays(g);
  drawEnemyDamageNumbers(g);
  drawHeroineDamageNumbers(g);
  runSkillEffects(g);
  drawHpSpMoney(g);
  checkLevelUp(g);
  drawLevelAndExp(g);
  drawStageFadeIn(g);
  runOpenMenu(g);
  g.dx.ScreenFlip();
  return g.play.leaveGame ? FrameEnd::LeaveGame : FrameEnd::Shown;
}

namespace {

void enterPlayLoop(Game& g) {
  g.heroine.vy = 0;
  if (g.heroine.airState == 1) g.heroine.airState = 0;
  g.pad.clear();
  g.lastFrameTime = g.dx.GetNowCount();
}

}  // namespace

void startNewGame(Game& g) {
  const StartSettings& start = g.start;
  Heroine& h = g.heroine;
  startNewHeroine(h, start.style, start.difficulty);
  clearHeroineSkills(h);
  applyWeaponStyle(g);
  int stage = kFirstStage;
  if (start.customEntry) {
    stage = start.stage;
    setPendingEntry(g, int32_t(start.entryCameraX), int32_t(start.entryY), int32_t(start.entryScreenX));
  } else {
    setPendingEntry(g, kTownEntryCameraX, kTownEntryY, kTownEntryScreenX);
  }
  g.play.menuState = MenuState::None;
  g.play.menuCursor = 0;
  g.play.leaveGame = 0;
  g.dx.ClearDrawScreen();
  g.dx.SetFontSize(16);
  g.dx.SetFontThickness(9);
  loadStage(g, stage);
}

bool runPlayFrame(Game& g) {
  g.screen = Screen::Play;
  if (g.dx.ProcessMessage() != 0) return false;
  g.dx.ClearDrawScreen();
  waitFrame(g);
  samplePad(g);
  return playOneFrame(g) != FrameEnd::LeaveGame;
}

void runPlayLoop(Game& g) {
  g.screen = Screen::Play;
  enterPlayLoop(g);
  startNewGame(g);
  while (runPlayFrame(g)) {
  }
  leaveGame(g);
}

}  // namespace morvu
