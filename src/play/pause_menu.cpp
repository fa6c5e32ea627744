/*
 * Runs the pause menu over the finished play frame. requestPause opens it only when the heroine is
 * on the ground, not attacking and with her skills released, and no other menu is open. From then
 * on runPauseMenu draws the menu and sends each frame's input by pausePage: to the six rows, to
 * the map page, or to a YES/NO question. A confirmed row either changes menuState (status,
 * options) or changes pausePage. BACK TO TOWN and EXIT always go through the question first. A YES
 * there reloads the first stage or sets leaveGame, and the loop ends after this frame.
 */
#include <cmath>

#include "platform/platform.h"
#include "play/glyphs.h"
#include "play/guide.h"
#include "play/heroine_move.h"
#include "play/menus.h"
#include "shell/game.h"
#include "shell/menu_cursor.h"
#include "shell/options_screen.h"
#include "shell/texts.h"
#include "world/music.h"
#include "world/stage.h"

namespace morvu {
namespace {

// OPTIONS comes last, as on the title.
enum PauseRow : int { RowReturn = 0, RowStatus, RowMap, RowBackToTown, RowExitGame, RowOptions, kPauseRows };
constexpr const char* kPauseLabels[kPauseRows] = {"RETURN", "STATUS", "MAP", "BACK TO TOWN", "EXIT", "OPTIONS"};
// The last row, OPTIONS, sits at 112 + 48 * 5 = 352, clear of the black goal band that starts at
// kGoalY - 10 = 422.
constexpr int kRowTop = 112, kRowStep = 48;  // six rows above the goal line
constexpr int kGoalY = 432;
// The question's box and its two rows, NO above YES.
constexpr int kAskLeft = 150, kAskTop = 150, kAskRight = 490, kAskBottom = 330;
// NO is drawn at y 214 and YES at 262, both inside the box that runs from 150 to 330.
constexpr int kAnswerTop = 214, kAnswerStep = 48;

uint32_t black() { return Platform::GetColor(0, 0, 0); }
uint32_t white() { return Platform::GetColor(255, 255, 255); }

// The cursor image advances every 5 frames and cycles through 30 cells, so img.cursor must hold at
// least 30 of them; for example, timer 152 gives 30 % 30 = 0.
int cursorCell(const PlayState& p) { return p.pauseTimer / 5 % 30; }
// Moves the chosen row up to 15 pixels either way, once every 2π·20 ≈ 126 frames.
int sway(const PlayState& p) { return int(std::sin(p.pauseTimer / 20.0) * 15); }

void drawGoalLine(Game& g) {
  g.dx.DrawBox(0, kGoalY - 10, 640, kGoalY + 28, black(), 1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  g.dx.DrawFormatString(40, kGoalY, Platform::GetColor(255, 224, 96), tr(g, Txt::PauseGoal),
                        tr(g, objectiveOf(g.heroine.stats.progress)));
#pragma GCC diagnostic pop
}

void drawQuestion(Game& g) {
  const PlayState& p = g.play;
  g.dx.DrawBox(kAskLeft, kAskTop, kAskRight, kAskBottom, Platform::GetColor(0, 0, 48), 1);
  g.dx.DrawBox(kAskLeft, kAskTop, kAskRight, kAskBottom, white(), 0);
  g.dx.DrawString(kAskLeft + 24, kAskTop + 24, tr(g, p.pausePage == PauseAskTown ? Txt::PauseAskTown : Txt::PauseAskExit),
                  white());
  // The cursor is drawn 8 pixels above its answer: at y 206 for NO and 254 for YES.
  g.dx.DrawGraph(kAskLeft + 40, kAnswerTop + kAnswerStep * p.pauseAnswer - 8, g.img.cursor[size_t(cursorCell(p))], 1);
  drawWord(g, "NO", kAskLeft + 92, kAnswerTop);
  drawWord(g, "YES", kAskLeft + 92, kAnswerTop + kAnswerStep);
}

void drawPauseMenu(Game& g) {
  const PlayState& p = g.play;
  // The whole 640×480 screen is dimmed with a translucent black box. Blend mode 0 is restored
  // before the menu itself is drawn.
  g.dx.SetDrawBlendMode(1, 64);
  g.dx.DrawBox(0, 0, 640, 480, black(), 1);
  g.dx.SetDrawBlendMode(0, 0);
  // The map page replaces the rows and the goal line entirely. It only tells which button leads
  // back.
  if (p.pausePage == PauseMap) {
    drawMapPage(g);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    g.dx.DrawFormatString(64, 404, white(), tr(g, Txt::PauseMapBack),
                          keyNameOfButton(g, g.buttons.buttonNumber[0]));
#pragma GCC diagnostic pop
    return;
  }
  g.dx.DrawGraph(220, p.menuCursor * kRowStep + kRowTop - 8, g.img.cursor[size_t(cursorCell(p))], 1);
  for (int row = 0; row < kPauseRows; ++row) {
    int y = kRowTop + kRowStep * row;
    // pauseTimer / 20 as a real: the chosen row sways smoothly rather than jumping every 20 frames.
    if (row == p.menuCursor && p.pausePage == PauseRows) y += sway(p);
    drawWord(g, kPauseLabels[row], 272, y);
  }
  drawGoalLine(g);
  if (p.pausePage == PauseAskTown || p.pausePage == PauseAskExit) drawQuestion(g);
}

// Resetting the page here means the next opening always starts on the rows, never on the map or a
// question.
void closePause(Game& g) {
  g.play.menuState = MenuState::None;
  g.play.pausePage = PauseRows;
}

// The pending entry is set before loadStage, so the first stage is entered at the town's entry
// point.
void backToTown(Game& g) {
  setPendingEntry(g, kTownEntryCameraX, kTownEntryY, kTownEntryScreenX);
  closePause(g);
  loadStage(g, kFirstStage);
}

void confirmPauseRow(Game& g) {
  PlayState& p = g.play;
  g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
  switch (p.menuCursor) {
    case RowReturn:
      closePause(g);
      break;
    case RowStatus:
      // The status screen opened from here gets no level-up flourish and no refill on leaving.
      p.statusTimer = kStatusWithoutFlourish;
      p.menuState = MenuState::Status;
      break;
    case RowMap:
      // Only the page changes: menuState stays Pause, so runPauseMenu keeps handling the map.
      p.pausePage = PauseMap;
      break;
    case RowBackToTown:
    case RowExitGame:
      // Both leave the stage for good: asked first, with NO under the cursor.
      p.pausePage = p.menuCursor == RowBackToTown ? PauseAskTown : PauseAskExit;
      p.pauseAnswer = 0;
      break;
    case RowOptions:
      openOptionsScreen(g);
      p.menuState = MenuState::Options;
      break;
  }
}

// Up or Down switches between NO (0) and YES (1). Only confirm counts as a choice, and only while
// on YES. Confirm on NO, cancel, Escape or Start all count as NO and return to the rows.
void answerQuestion(Game& g) {
  PlayState& p = g.play;
  const uint32_t pressed = g.pad.pressed;
  if (pressed & (pad::kUp | pad::kDown)) {
    p.pauseAnswer = int8_t(1 - p.pauseAnswer);
    g.dx.PlaySoundMem(g.snd.select, 1, 1);
  }
  const bool yes = (pressed & g.buttons.confirm()) && p.pauseAnswer == 1;
  const bool no = (pressed & (g.buttons.confirm() | g.buttons.cancel() | pad::kEscape | pad::kStart)) && !yes;
  if (no) {
    g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
    p.pausePage = PauseRows;
  } else if (yes) {
    g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
    if (p.pausePage == PauseAskTown) {
      backToTown(g);
    } else {
      stopAllMusic(g);
      p.pausePage = PauseRows;
      p.menuCursor = 0;
      // After this, playOneFrame reports LeaveGame at the end of the frame and the loop winds
      // down.
      p.leaveGame = 1;
    }
  }
  // The pressed keys are cleared only when the question was answered, so the same press is not
  // read again this frame.
  if (yes || no) g.pad.pressed = 0;
}

}  // namespace

void requestPause(Game& g) {
  const Heroine& h = g.heroine;
  // Escape, the pad's Start, or the window going to the background (checked
  // while it stays there, so the menu opens as soon as she can stop).
  const bool asked = (g.pad.pressed & (pad::kEscape | pad::kStart)) || (g.pad.held & pad::kAway);
  if (asked && h.airState == 0 && g.play.menuState == MenuState::None && !h.attacking &&
      skillsReleased(h)) {
    PlayState& p = g.play;
    p.menuState = MenuState::Pause;
    // Always on its first row: a reflex Enter only resumes the play.
    p.menuCursor = RowReturn;
    p.pausePage = PauseRows;
    // The key that opened the menu must not close it in the same frame.
    g.pad.pressed &= ~(pad::kEscape | pad::kStart);
    g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
  }
}

void runPauseMenu(Game& g) {
  PlayState& p = g.play;
  // This count drives the cursor cells and the sway. The menu is drawn before the input is
  // handled, so a press shows its effect from the next frame.
  p.pauseTimer += 1;
  drawPauseMenu(g);
  const uint32_t back = g.buttons.cancel() | pad::kEscape | pad::kStart;
  switch (p.pausePage) {
    case PauseAskTown:
    case PauseAskExit:
      answerQuestion(g);
      return;
    case PauseMap:
      // On the map page, confirm closes it just as the back keys do.
      if (g.pad.pressed & (back | g.buttons.confirm())) {
        g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
        p.pausePage = PauseRows;
        g.pad.pressed = 0;
      }
      return;
    default:
      break;
  }
  if (g.pad.pressed & g.buttons.confirm()) {
    confirmPauseRow(g);
    g.pad.pressed = 0;
    return;
  }
  if (g.pad.pressed & back) {
    g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
    closePause(g);
    g.pad.pressed = 0;
    return;
  }
  // Up and down are read only when no confirm or back key acted this frame.
  stepMenuCursor(g, p.menuCursor, kPauseRows);
}

void runOptionsFromPause(Game& g) {
  // runOptionsScreen returns true once OPTIONS is left; control then goes back to the pause menu,
  // not to play.
  if (runOptionsScreen(g)) g.play.menuState = MenuState::Pause;
}

void runControlsFromPlay(Game& g) {
  // Closing the controls card goes straight to play, with no menu open.
  if (runControlsCard(g)) g.play.menuState = MenuState::None;
}

}  // namespace morvu
