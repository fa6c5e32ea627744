/*
 * Plays two fixed sequences one frame at a time: each pass asks beginFrame for a frame (false ends
 * the sequence at once), sets an alpha blend from the frame count, draws picture words and flips
 * the screen. passEndingDoor plays the ending, then points the world's ending doors and its stage
 * at kAfterEndingStage.
 */
#include "shell/sequences.h"

#include <algorithm>

#include "platform/platform.h"
#include "play/glyphs.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/save_data.h"
#include "world/music.h"

namespace morvu {
namespace {

constexpr int kLetterStep = 20;  // pixels from one picture letter to the next in these words

void drawWords(Game& game, const char* words, int x0, int y, int set) {
  drawWord(game, words, x0, y, kLetterStep, set);
}

}  // namespace

void runQuestStart(Game& game) {
  Platform& dx = game.dx;
  game.screen = Screen::Sequence;
  for (int f = 1;; ++f) {
    if (!beginFrame(game)) return;
    if (f > kQuestStartFrames) return;
    if (f < 128) dx.SetDrawBlendMode(1, 2 * f);
    else if (f >= 256) dx.SetDrawBlendMode(1, std::min(255, 768 - 2 * f));
    drawWords(game, "QUEST START", 210, 220, 0);
    dx.SetDrawBlendMode(0, 0);
    dx.ScreenFlip();
  }
}

void runEnding(Game& game) {
  Platform& dx = game.dx;
  game.screen = Screen::Sequence;
  stopAllMusic(game);
  float d = 0;
  for (;;) {
    if (!beginFrame(game)) return;
    d += 1.0f;
    // The letter set cycles 0 to 3, changing every 7 frames.
    int set = int(d / 7) % 4;
    if (d < 255) dx.SetDrawBlendMode(1, int(d));
    else dx.SetDrawBlendMode(0, 0);
    drawWords(game, "CONGRATULATIONS", 170, 220, set);
    if (d >= 256) {
      if (d < 512) dx.SetDrawBlendMode(1, int(d - 256));
      else dx.SetDrawBlendMode(0, 0);
      drawWords(game, "THANK YOU FOR PLAYING", 120, 320, 0);
    }
    dx.SetDrawBlendMode(0, 0);
    // Checked before the flip, so the frame drawn at d = 769 is never shown.
    if (d > float(kEndingFrames)) return;
    dx.ScreenFlip();
  }
}

void passEndingDoor(Game& game) {
  runEnding(game);
  // Doors to the ending now lead to the stage after it, so the slot saved next cannot reach the
  // ending again.
  for (DoorSlot& d : game.world.doors)
    if (d.targetStage == kEndingStage) d.targetStage = kAfterEndingStage;
  game.world.stageId = kAfterEndingStage;
  stopAllMusic(game);
}

}  // namespace morvu
