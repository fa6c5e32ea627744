/*
 * Runs the defeat screen as its own frame loop. Music stops and the illustration of the winning
 * kind is loaded, then fades in from black over the first 255 frames. From frame 513 a dark band
 * and GAME OVER fade in. After the loop the kind is unlocked in the gallery and saved, the defeat
 * penalty applied, the illustration freed and the heroine's damage numbers reset.
 */
#include "shell/defeat_viewer.h"

#include "platform/platform.h"
#include "play/glyphs.h"
#include "play/stats.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/manifest.h"
#include "shell/save_data.h"
#include "shell/settings_files.h"
#include "shell/texts.h"
#include "world/music.h"

namespace morvu {
namespace {

constexpr int kGameOverY = 424;  // the words' top, in the band the illustrations keep for ground

void drawWords(Game& game, const char* words, int x0, int y) { drawWord(game, words, x0, y, 20, 0); }

}  // namespace

void freeIllustrations(Game& game) {
  // Every entry ends at -1, the "none loaded" mark, and only non-negative handles are deleted, so
  // calling this twice is harmless.
  for (int& h : game.front.illustration) {
    if (h >= 0) game.dx.DeleteGraph(h, 0);
    h = -1;
  }
}

void showDefeatIllustration(Game& game) {
  Platform& dx = game.dx;
  const int kind = game.play.defeatedBy;
  // An out-of-range defeatedBy draws handle -1 and unlocks nothing, but the penalty still applies.
  const bool known = kind >= 0 && kind < kEnemyKinds;
  stopAllMusic(game);
  freeIllustrations(game);
  if (known) game.front.illustration[size_t(kind)] = dx.LoadGraph(illustrationPath(kind).c_str());
  const int picture = known ? game.front.illustration[size_t(kind)] : -1;
  const ButtonMap& b = game.buttons;
  const uint32_t anyButton = b.mask[0] | b.mask[1] | b.mask[2] | pad::kEnter | pad::kStart;

  game.screen = Screen::Defeat;
  for (int f = 1;; ++f) {
    if (!beginFrame(game)) break;
    dx.DrawGraph(0, 0, picture, 1);
    // The black cover's alpha is 255 - f: 254 on frame 1, 1 on frame 254, and gone from frame 255.
    if (f < 255) {
      // The picture rises out of black.
      dx.SetDrawBlendMode(1, 255 - f);
      dx.DrawBox(0, 0, 640, 480, Platform::GetColor(0, 0, 0), 1);
      dx.SetDrawBlendMode(0, 0);
    }
    if (f > 512) {
      // On a dark band along the bottom, below the faces of the illustration.
      const int alpha = f < 767 ? f - 512 : 255;
      dx.SetDrawBlendMode(1, alpha / 2);
      dx.DrawBox(0, kGameOverY - 12, 640, kGameOverY + 44, Platform::GetColor(0, 0, 0), 1);
      dx.SetDrawBlendMode(f < 767 ? 1 : 0, alpha);
      drawWords(game, "GAME", 230, kGameOverY);
      drawWords(game, "OVER", 330, kGameOverY);
      dx.SetDrawBlendMode(0, 0);
    }
    // The loop breaks before the flip, so the frame of the press is not shown.
    if (f >= kDefeatFirstDismissFrame && (game.pad.pressed & anyButton)) break;
    dx.ScreenFlip();
  }

  // Closing the window also leaves the loop through beginFrame, and the unlock and penalty below
  // still apply.
  if (known) {
    game.galleryFlags[size_t(kind)] = 1;
    if (!writeGalleryFlags(dx, game.galleryFlags))
      tellPlayer(game, tr(game, Txt::MsgGalleryNotSaved));
  }
  applyDefeatPenalty(game.heroine.stats);
  freeIllustrations(game);
  for (DamageNumber& n : game.heroine.damageNumbers) n.age = 0;
}

}  // namespace morvu
