#include "shell/assets.h"

#include <string>

#include "platform/platform.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/manifest.h"
#include "shell/texts.h"
#include "world/stage_catalogue.h"
#include "world/world_state.h"

namespace morvu {
namespace {

template <size_t N>
void loadCells(Platform& dx, const char* path, int count, int columns, int rows, int w, int h, std::array<int, N>& out) {
  dx.LoadDivGraph(path, count, columns, rows, w, h, out.data());
}

}  // namespace

void loadHeroineSheet(Platform& dx, ImageBank& bank, const char* path) {
  // Every change of weapon style exchanges the sheet: the old cells are given
  // back first, so buying weapons never grows the platform's picture table.
  if (bank.heroineLoaded)
    for (int handle : bank.heroine) dx.DeleteGraph(handle);
  loadCells(dx, path, 156, 12, 13, 128, 128, bank.heroine);
  bank.heroineLoaded = true;
}

namespace {

// Loads a picture of the bank, or only asks the worker to decode its file ahead.
struct BankLoader {
  Platform& dx;
  void heroine(const char* path, ImageBank& bank) { loadHeroineSheet(dx, bank, path); }
  void one(const char* path, int& handle) {
    if (handle < 0) handle = dx.LoadGraph(path);  // the loading picture may be there already
  }
  template <size_t N>
  void cells(const char* path, int count, int columns, int rows, int w, int h, std::array<int, N>& out) {
    loadCells(dx, path, count, columns, rows, w, h, out);
  }
};
struct BankPrefetcher {
  Platform& dx;
  void heroine(const char* path, ImageBank&) { dx.prefetchGraph(path); }
  void one(const char* path, int&) { dx.prefetchGraph(path); }
  template <size_t N>
  void cells(const char* path, int, int, int, int, int, std::array<int, N>&) { dx.prefetchGraph(path); }
};

// Every shared picture, in manifest order.
template <class Op>
void visitImageBank(ImageBank& bank, Op&& op) {
  op.heroine("acobmp\\acoallb.bmp", bank);
  op.cells("acobmp\\suball.bmp", 4, 2, 2, 128, 128, bank.shopkeeper);
  op.cells("acobmp\\serifu.bmp", 4, 1, 4, 256, 64, bank.balloon);
  op.one("acobmp\\window.bmp", bank.styleWindow);
  op.one("acobmp\\snow.bmp", bank.snow);
  op.cells("acobmp\\fire.bmp", 8, 1, 8, 32, 16, bank.fire);
  op.cells("acobmp\\gass.bmp", 8, 4, 2, 32, 32, bank.gas);
  for (int kind = 0; kind < kEnemyKinds; ++kind)
    op.cells(enemySheetPath(kind).c_str(), sheetCells(kind), 6, 3, 128, 128, bank.enemy[size_t(kind)]);
  op.cells("acobmp\\juujiall.bmp", 24, 6, 4, 64, 64, bank.cross);
  op.cells("acobmp\\ball.bmp", 32, 8, 4, 64, 64, bank.orb);
  op.one("bmp\\water.bmp", bank.waterOverlay);
  op.cells("acobmp\\acomon.bmp", 43, 5, 9, 70, 53, bank.thumbnail);
  op.cells("acobmp\\alffonts.bmp", 108, 13, 9, 32, 32, bank.letter);
  op.cells("acobmp\\numfonts.bmp", 40, 10, 4, 32, 32, bank.digit);
  op.cells("acobmp\\hiru.bmp", 2, 1, 2, 128, 32, bank.healPlate);
  op.cells("acobmp\\bless.bmp", 2, 1, 2, 128, 32, bank.blessPlate);
  op.cells("acobmp\\holy.bmp", 2, 1, 2, 128, 32, bank.holyPlate);
  op.cells("acobmp\\blaster.bmp", 8, 4, 2, 64, 64, bank.blaster);
  op.cells("acobmp\\water.bmp", 4, 2, 2, 128, 128, bank.waterSpell);
  op.cells("acobmp\\torunedo.bmp", 4, 2, 2, 128, 128, bank.tornado);
  op.cells("acobmp\\thund.bmp", 4, 4, 1, 64, 256, bank.thunder);
  op.cells("acobmp\\warp.bmp", 6, 3, 2, 128, 128, bank.warp);
  op.cells("acobmp\\yajirusi.bmp", 30, 10, 3, 48, 48, bank.cursor);
  op.cells("acobmp\\yajirusimini.bmp", 30, 10, 3, 16, 16, bank.cursorMini);
  op.one("acobmp\\acotitle.bmp", bank.logo);
  op.one("acobmp\\tatiaco.bmp", bank.portrait);
  op.one(kLoadingPicture, bank.loading);
}

}  // namespace

void prefetchImageBank(Platform& dx) {
  ImageBank unused;
  visitImageBank(unused, BankPrefetcher{dx});
}

void loadImageBank(Platform& dx, ImageBank& bank) {
  visitImageBank(bank, BankLoader{dx});
  bank.loaded = true;
  // Every stage's pictures are made known now: entering a stage, or asking for
  // the pictures of the stages next door, then allocates nothing in play.
  for (const StageInfo& s : kStages) {
    dx.knowGraph(s.sky);
    for (int i = 0; i < kStripSlots; ++i) dx.knowGraph(stripPath(s, i).c_str());
  }
}

namespace {

const uint32_t kWhite = Platform::GetColor(255, 255, 255);
const uint32_t kBlack = Platform::GetColor(0, 0, 0);
const uint32_t kBarRed = Platform::GetColor(200, 0, 0);

void drawLoadingPicture(Game& game) {
  game.dx.DrawGraph(64, 90, game.img.loading, 1);
  game.dx.DrawFormatString(100, 400, kBlack, "Now Loading...");
}

// Problems found while loading (missing content) are listed where the player sees them.
void drawProblems(Game& game) {
  const auto& problems = game.dx.problems();
  if (problems.empty()) return;
  game.dx.SetFontSize(16);
  int y = 4;
  for (size_t i = 0; i < problems.size() && i < 5; ++i, y += 18)
    game.dx.DrawFormatString(4, y, kBarRed, "%s", problems[i].c_str());
  if (problems.size() > 5)
    game.dx.DrawFormatString(4, y, kBarRed, "... and %d more (morvu --check-content lists them)", int(problems.size() - 5));
  game.dx.SetFontSize(24);
}

void progressScreen(Game& game, int right, bool flip) {
  Platform& dx = game.dx;
  dx.DrawBox(0, 0, 640, 480, kWhite, 1);
  drawLoadingPicture(game);
  dx.DrawBox(300, 400, 500, 424, kBlack, 1);
  dx.DrawBox(300, 402, right, 422, kBarRed, 1);
  drawProblems(game);
  if (flip) dx.ScreenFlip();
}

void loadSounds(Game& game) {
  Platform& dx = game.dx;
  SoundBank& s = game.snd;
  int* effects[13] = {&s.die, &s.item, &s.confirm, &s.select, &s.swing, &s.fistSwing, &s.hit,
                      &s.cancel, &s.skill, &s.fire, &s.water, &s.tornado, &s.thunder};
  for (size_t i = 0; i < kEffectFiles.size(); ++i) *effects[i] = dx.LoadSoundMem(kEffectFiles[i], 3, -1);
  progressScreen(game, 320, true);
  progressScreen(game, 340, true);
  for (int t = 1; t <= 6; ++t) {
    // Streamed from the file while it plays: nothing to decode now.
    s.music[size_t(t)] = dx.LoadMusicMem(kMusicFiles[size_t(t - 1)]);
    progressScreen(game, 340 + 20 * t, true);
  }
  progressScreen(game, 480, true);
  progressScreen(game, 500, false);  // shown by this frame's own flip
}

}  // namespace

bool runLoadingScreen(Game& game) {
  Platform& dx = game.dx;
  game.screen = Screen::Loading;
  // Shown at once: the shared pictures are decoded by the worker while the
  // screen fades in, and taken over in frame 128 with the sounds.
  const bool loadBank = !game.img.loaded;
  if (loadBank) {
    prefetchImageBank(dx);
    game.img.loading = dx.LoadGraph(kLoadingPicture);
  }
  dx.SetFontSize(24);
  for (int k = 1;; ++k) {
    if (!beginFrame(game, false)) return false;
    dx.DrawBox(0, 0, 640, 480, kWhite, 1);
    if (k < 128) dx.SetDrawBlendMode(1, 2 * k);
    else if (k == 128) dx.SetDrawBlendMode(0, 0);
    else dx.SetDrawBlendMode(1, k > 256 ? 0 : 383 - 2 * k);
    drawLoadingPicture(game);
    if (k > 128) {
      dx.DrawBox(300, 400, 500, 424, kBlack, 1);
      dx.DrawBox(300, 402, 500, 422, kBarRed, 1);
    }
    dx.SetDrawBlendMode(0, 0);
    if (k == 128) {
      if (loadBank) loadImageBank(dx, game.img);
      loadSounds(game);
    }
    drawProblems(game);
    // A list of problems stays until the player has had time to read it.
    if (k >= 256) {
      if (dx.problems().empty() || (k > 256 && (game.pad.pressed & ~pad::kAway))) return true;
      dx.SetFontSize(16);
      dx.DrawFormatString(4, 456, kBarRed, "%s", tr(game, Txt::LoadingPressAButton));
      dx.SetFontSize(24);
    }
    dx.ScreenFlip();
  }
}

}  // namespace morvu
