#include <cmath>

#include "platform/platform.h"
#include "play/glyphs.h"
#include "play/heroine_move.h"
#include "play/menus.h"
#include "shell/game.h"
#include "shell/menu_cursor.h"
#include "shell/options_screen.h"
#include "world/music.h"
#include "world/stage.h"

namespace morvu {
namespace {

// OPTIONS comes last, so the cursor paths to the first four rows stay as they were.
enum PauseRow : int { RowReturn = 0, RowStatus, RowBackToTown, RowExitGame, RowOptions, kPauseRows };
constexpr const char* kPauseLabels[kPauseRows] = {"RETURN", "STATUS", "BACK TO TOWN", "EXIT", "OPTIONS"};
constexpr int kRowTop = 160, kRowStep = 56;  // five rows fit on the screen

void drawPauseMenu(Game& g) {
  const PlayState& p = g.play;
  g.dx.SetDrawBlendMode(1, 64);
  g.dx.DrawBox(0, 0, 640, 480, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
  g.dx.DrawGraph(220, p.menuCursor * kRowStep + kRowTop - 8, g.img.cursor[size_t(p.pauseTimer / 5 % 30)], 1);
  for (int row = 0; row < kPauseRows; ++row) {
    int y = kRowTop + kRowStep * row;
    // pauseTimer / 20 as a real: the chosen row sways smoothly rather than jumping every 20 frames.
    if (row == p.menuCursor) y += int(std::sin(p.pauseTimer / 20.0) * 15);
    drawWord(g, kPauseLabels[row], 272, y);
  }
}

void confirmPauseRow(Game& g) {
  PlayState& p = g.play;
  g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
  switch (p.menuCursor) {
    case RowReturn:
      p.menuState = MenuState::None;
      break;
    case RowStatus:
      p.statusTimer = kStatusWithoutFlourish;
      p.menuState = MenuState::Status;
      break;
    case RowBackToTown:
      setPendingEntry(g, kTownEntryCameraX, kTownEntryY, kTownEntryScreenX);
      g.pad.pressed = 0;
      p.menuState = MenuState::None;
      loadStage(g, kFirstStage);
      break;
    case RowExitGame:
      stopAllMusic(g);
      p.menuCursor = 0;
      p.leaveGame = 1;
      break;
    case RowOptions:
      openOptionsScreen(g);
      p.menuState = MenuState::Options;
      break;
  }
}

}  // namespace

void requestPause(Game& g) {
  const Heroine& h = g.heroine;
  // Escape, the pad's Start, or the window going to the background (checked
  // while it stays there, so the menu opens as soon as she can stop).
  const bool asked = (g.pad.pressed & (pad::kEscape | pad::kStart)) || (g.pad.held & pad::kAway);
  if (asked && h.airState == 0 && g.play.menuState == MenuState::None && !h.attacking &&
      skillsReleased(h)) {
    g.play.menuState = MenuState::Pause;
    g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
  }
}

void runPauseMenu(Game& g) {
  PlayState& p = g.play;
  p.pauseTimer += 1;
  drawPauseMenu(g);
  if (g.pad.pressed & g.buttons.confirm()) {
    confirmPauseRow(g);
    g.pad.pressed = 0;
    return;
  }
  stepMenuCursor(g, p.menuCursor, kPauseRows);
}

void runOptionsFromPause(Game& g) {
  if (runOptionsScreen(g)) g.play.menuState = MenuState::Pause;
}

void runControlsFromPlay(Game& g) {
  if (runControlsCard(g)) g.play.menuState = MenuState::None;
}

}  // namespace morvu
