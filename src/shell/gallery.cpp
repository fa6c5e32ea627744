// The gallery (CG MODE) and its viewer: the defeat illustrations seen so far.
#include <cstdint>

#include "platform/platform.h"
#include "shell/defeat_viewer.h"
#include "shell/game.h"
#include "shell/manifest.h"
#include "shell/title.h"

namespace morvu {
namespace {

constexpr int kRows = 8;             // entries per column
// The 42 kinds fill columns of 8: columns 0 to 4 hold entries 0 to 39, and column 5 holds only 40
// and 41.
constexpr int kColumns = 6;          // the last column holds only entries 40 and 41
constexpr int kShortColumnRows = 2;
constexpr int kLockedThumbnail = 42;

bool inLastColumn(const FrontState& f) { return f.galleryColumn == kColumns - 1; }
bool inTopRows(const FrontState& f) { return f.galleryRow < kShortColumnRows; }
// Row 1 in column 5 is entry 1 + 8 * 5 = 41.
int selectedEntry(const FrontState& f) { return f.galleryRow + kRows * f.galleryColumn; }

void moveGalleryCursor(Game& g) {
  FrontState& f = g.front;
  uint32_t p = g.pad.pressed;
  if (p & pad::kDown) {
    g.dx.PlaySoundMem(g.snd.select, 1, 1);
    // In the last column, Down wraps to row 0 after row 1.
    int rows = inLastColumn(f) ? kShortColumnRows : kRows;
    f.galleryRow = int8_t(f.galleryRow + 1 >= rows ? 0 : f.galleryRow + 1);
  }
  if (p & pad::kUp) {
    g.dx.PlaySoundMem(g.snd.select, 1, 1);
    int rows = inLastColumn(f) ? kShortColumnRows : kRows;
    f.galleryRow = int8_t(f.galleryRow == 0 ? rows - 1 : f.galleryRow - 1);
  }
  if (p & pad::kRight) {
    g.dx.PlaySoundMem(g.snd.select, 1, 1);
    // From rows 2 to 7, Right wraps before column 5, whose cells there are empty: row 3 column 4
    // goes to column 0. So the cursor can only enter column 5 in rows 0 and 1.
    int columns = inTopRows(f) ? kColumns : kColumns - 1;
    f.galleryColumn = int8_t(f.galleryColumn + 1 >= columns ? 0 : f.galleryColumn + 1);
  }
  if (p & pad::kLeft) {
    g.dx.PlaySoundMem(g.snd.select, 1, 1);
    int columns = inTopRows(f) ? kColumns : kColumns - 1;
    f.galleryColumn = int8_t(f.galleryColumn == 0 ? columns - 1 : f.galleryColumn - 1);
  }
}

void dimScreen(Game& g) {
  g.dx.SetDrawBlendMode(1, 128);
  g.dx.DrawBox(0, 0, 640, 480, Platform::GetColor(0, 0, 0), 1);
  g.dx.SetDrawBlendMode(0, 0);
}

void drawGallery(Game& g) {
  const FrontState& f = g.front;
  dimScreen(g);
  g.dx.SetFontSize(24);
  g.dx.DrawFormatString(290, 7, Platform::GetColor(255, 255, 255), "CG MODE");
  for (int e = 0; e < kEnemyKinds; ++e) {
    int cell = g.galleryFlags[size_t(e)] == 1 ? e : kLockedThumbnail;
    // Entry e is drawn in column e / 8, 100 pixels apart, and row e % 8, 53 pixels apart; a locked
    // kind shows thumbnail cell 42.
    g.dx.DrawGraph(60 + 100 * (e / kRows), 50 + 53 * (e % kRows), g.img.thumbnail[size_t(cell)], 0);
  }
  // The cursor sits 37 pixels left of its thumbnail.
  g.dx.DrawGraph(23 + 100 * f.galleryColumn, 51 + 53 * f.galleryRow, g.img.cursor[size_t(titleCursorCell(g))], 1);
}

}  // namespace

void runGallery(Game& g) {
  FrontState& f = g.front;
  // The press is cleared, so the cursor does not move and confirm is not taken; the gallery is
  // still drawn once this frame.
  if (g.pad.pressed & (g.buttons.cancel() | pad::kEscape)) {
    g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
    g.pad.pressed = 0;
    f.titleState = TitleState::MainMenu;
  }
  moveGalleryCursor(g);
  drawGallery(g);
  if (g.pad.pressed & g.buttons.confirm()) {
    int e = selectedEntry(f);
    g.pad.pressed = 0;
    // Locked entries, and any entry past the last kind, only sound the cancel tone.
    if (e < kEnemyKinds && g.galleryFlags[size_t(e)] == 1) {
      g.dx.PlaySoundMem(g.snd.confirm, 1, 1);
      // The previous illustration is freed first, so only one is held at a time.
      freeIllustrations(g);
      f.illustration[size_t(e)] = g.dx.LoadGraph(illustrationPath(e).c_str());
      f.viewerFade = 0;
      f.titleState = TitleState::Viewer;
    } else {
      g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
    }
  }
}

void runViewer(Game& g) {
  FrontState& f = g.front;
  f.viewerFade += 1;
  // Any button returns to the gallery. The illustration stays loaded until the next call to
  // freeIllustrations.
  if (g.pad.pressed & (anyConfiguredButton(g) | pad::kEnter | pad::kEscape | pad::kStart)) {
    g.dx.PlaySoundMem(g.snd.cancel, 1, 1);
    g.pad.pressed = 0;
    f.titleState = TitleState::Gallery;
  }
  dimScreen(g);
  int e = selectedEntry(f);
  int picture = e < kEnemyKinds ? f.illustration[size_t(e)] : -1;
  // The alpha equals the frame count for the first 254 frames; from frame 255 the picture is drawn
  // opaque.
  if (f.viewerFade <= 254) g.dx.SetDrawBlendMode(1, f.viewerFade);
  g.dx.DrawGraph(0, 0, picture, 0);
  g.dx.SetDrawBlendMode(0, 0);
}

}  // namespace morvu
