#include "play/play_loop.h"

#include <array>

#include "enemies/enemy_groups.h"
#include "enemies/enemy_passes.h"
#include "platform/platform.h"
#include "play/chests.h"
#include "play/guide.h"
#include "play/heroine_draw.h"
#include "play/heroine_move.h"
#include "play/heroine_skills.h"
#include "play/hud.h"
#include "play/items.h"
#include "play/menus.h"
#include "play/stats.h"
#include "shell/defeat_viewer.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/options.h"
#include "shell/save_data.h"
#include "shell/sequences.h"
#include "shell/title.h"
#include "world/bosses.h"
#include "world/camera.h"
#include "world/exits.h"
#include "world/gates.h"
#include "world/music.h"
#include "world/stage.h"

namespace morvu {
namespace {

// One handler per menu state, run over the finished frame.
using MenuHandler = void (*)(Game&);
constexpr std::array<MenuHandler, 6> kMenuHandlers = {nullptr,       runPauseMenu,        runStatusScreen,
                                                      runShopWindow, runOptionsFromPause, runControlsFromPlay};

void runOpenMenu(Game& g) {
  if (MenuHandler handler = kMenuHandlers[size_t(g.play.menuState)]) handler(g);
}

// A defeat: the kind is remembered and shown (which also unlocks it and
// applies the penalty), and the stage is entered again from its entry.
void sufferDefeat(Game& g, int kind) {
  g.play.defeatedBy = kind;
  showDefeatIllustration(g);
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

// Every way out of play (EXIT, the window closing, the ending) saves the slot.
void leaveGame(Game& g) {
  stopAllMusic(g);
  g.play.menuCursor = 0;
  saveSlot(g);
}

}  // namespace

FrameEnd playOneFrame(Game& g) {
  g.play.playFrames += 1;
  requestPause(g);
  noteStageEntered(g);
  recomputeDerivedStats(g.heroine);
  if (g.play.menuState == MenuState::None) {
    updateStageWhilePlaying(g);
    if (checkPit(g)) return FrameEnd::CutShort;
    activateEnemies(g);
    runEnemyBehaviour(g);
  }
  drawBackgroundLayers(g);
  drawGateSigns(g);
  drawServiceSpots(g);
  runChests(g);
  if (exchangeCombat(g)) return FrameEnd::CutShort;
  drawHeroine(g);
  if (runEdgeExits(g)) return FrameEnd::CutShort;
  if (runDoors(g)) {  // the ending door
    passEndingDoor(g);
    return FrameEnd::LeaveGame;
  }
  drawStageOverlays(g);
  drawRegionSigns(g);
  drawEnemyDamageNumbers(g);
  drawHeroineDamageNumbers(g);
  runSkillEffects(g);
  drawHpSpMoney(g);
  checkLevelUp(g);
  drawLevelAndExp(g);
  drawPlayNotice(g);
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

namespace {

// What every return from the title shares before the first frame.
void enterStageFromTitle(Game& g, int stage) {
  clearHeroineSkills(g.heroine);
  g.heroine.visited = VisitedStages{};
  g.play.shownRegion = -1;
  g.play.menuState = MenuState::None;
  g.play.pausePage = PauseRows;
  g.play.menuCursor = 0;
  g.play.leaveGame = 0;
  g.dx.ClearDrawScreen();
  g.dx.SetFontSize(16);
  g.dx.SetFontThickness(9);
  loadStage(g, stage);
}

// The first new game opens on the controls card, once. Runs driven by an
// input script or recording one never show it, so a replay meets the same
// screens as its recording.
void showControlsOnce(Game& g) {
  const PlatformOptions& run = g.dx.options();
  if (g.options.controlsSeen || !run.inputScript.empty() || !run.recordFile.empty()) return;
  g.options.controlsSeen = true;
  writeOptions(g.dx, g.options);
  g.play.menuState = MenuState::Controls;
}

// The play time its summary kept for the slot being continued (none for an earlier summary).
uint32_t playFramesOfSlot(const FrontState& f) {
  if (f.currentSlot < 0 || f.currentSlot >= kSlots) return 0;
  const uint32_t seconds = f.slotSeconds[size_t(f.currentSlot)];
  return seconds < UINT32_MAX / kPlayFramesPerSecond ? seconds * kPlayFramesPerSecond : 0;
}

// Starts what the title chose; false when the player quit there.
bool startFromTitle(Game& g) {
  switch (runTitle(g)) {
    case TitleResult::Quit:
      return false;
    case TitleResult::NewGame:
      g.play.playFrames = 0;
      setPendingEntry(g, kTownEntryCameraX, kTownEntryY, kTownEntryScreenX);
      enterStageFromTitle(g, kFirstStage);
      showControlsOnce(g);
      return true;
    case TitleResult::Continue:
      g.play.playFrames = playFramesOfSlot(g.front);
      enterStageFromTitle(g, g.world.stageId);
      return true;
  }
  return false;
}

}  // namespace

void startNewGame(Game& g) {
  const StartSettings& start = g.start;
  Heroine& h = g.heroine;
  startNewHeroine(h, start.style, start.difficulty);
  if (start.bossesBeaten)
    for (const Boss& b : kBosses) h.stats.progress.bossesBeaten |= bossBit(b.kind);
  applyWeaponStyle(g);
  // A game begun from the command line belongs to no slot and is not saved.
  g.front.currentSlot = -1;
  g.play.playFrames = 0;
  int stage = kFirstStage;
  if (start.customEntry) {
    stage = start.stage;
    setPendingEntry(g, int32_t(start.entryCameraX), int32_t(start.entryY), int32_t(start.entryScreenX));
  } else {
    setPendingEntry(g, kTownEntryCameraX, kTownEntryY, kTownEntryScreenX);
  }
  enterStageFromTitle(g, stage);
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
  bool titleFirst = !g.start.skipTitle;
  for (;;) {
    if (titleFirst) {
      if (!startFromTitle(g)) return;
    } else {
      startNewGame(g);
    }
    titleFirst = true;
    while (runPlayFrame(g)) {
    }
    leaveGame(g);
  }
}

}  // namespace morvu
