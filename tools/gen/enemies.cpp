// Enemy sprite sheets: 17 cells of 128 x 128 (18 for the archers), 6 across,
// every creature facing left with its feet on the row the game expects.
#include <array>
#include <vector>

#include "context.h"
#include "enemy_art.h"
#include "shell/manifest.h"

namespace gen {
namespace {

constexpr int kCell = 128;
constexpr int kColumns = 6, kRows = 3;

// Drawing lift of each kind in pixels: the game draws a cell's top-left at
// (x - 64, y - 64 - lift), so the lift decides which row of the cell meets the
// bottom of the enemy's box.
constexpr std::array<int, morvu::kEnemyKinds> kLift = {
    36, 36, 6,  24, 15, 15, 22, -10, 12, 22, 12, 12,  24, 19, 19, 4,  4,  4,  -10, 54, 50,
    70, 12, 19, 9,  19, 9,  41, -12, -12, -12, 41, -12, -12, 30, 30, 31, 31, 49,  9,  9, 28};

// Kinds the game draws stretched to 256 x 256 from their 128 x 128 cells.
constexpr bool isLarge(int kind) {
  return kind == 0 || kind == 1 || kind == 19 || kind == 20 || kind == 21 || kind == 27 || kind == 31 ||
         kind == 38 || kind == 41;
}

// Box half-heights that differ from the usual 48-pixel box.
constexpr int boxHalfHeight(int kind) { return kind == 38 ? 60 : kind == 41 ? 39 : 24; }

// Row of the cell that meets the bottom of the enemy's box. Large kinds are
// stretched to 256 x 256 from y - 128 - lift, which halves the distances. The
// kinds that borrow a sheet land on the same row as its owner.
int groundRow(int kind) {
  int lift = kLift[size_t(kind)];
  if (isLarge(kind)) return (128 + boxHalfHeight(kind) + lift) / 2;
  return 64 + boxHalfHeight(kind) + lift;
}

std::vector<Image> drawSheet(int kind) {
  std::vector<Image> cells;
  int ground = groundRow(kind);
  for (int c = 0; c < morvu::sheetCells(kind); ++c) {
    Image cell(kCell, kCell);
    drawEnemy(cell, kind, c, kCell / 2.0f, float(ground), 1.0f);
    cells.push_back(std::move(cell));
  }
  return cells;
}

// Every kind in its first cell at the size the player sees, on a plain ground line.
Image lineup(const std::vector<std::vector<Image>>& sheets) {
  constexpr int kSlot = 176, kPerRow = 7, kBase = 200;
  Image out(kSlot * kPerRow, kBase * 6 + 8, rgb(164, 190, 214));
  for (int kind = 0; kind < morvu::kEnemyKinds; ++kind) {
    int owner = morvu::kSheetOwner[size_t(kind)];
    const Image& cell = sheets[size_t(owner)][0];
    int ox = (kind % kPerRow) * kSlot, base = (kind / kPerRow) * kBase + kBase - 16;
    out.fillRect(ox, base, kSlot, 16, rgb(96, 132, 72));
    int lift = kLift[size_t(kind)], half = boxHalfHeight(kind);
    // Box centre y sits half a box above the ground; draw as the game does.
    int y = base - half;
    if (isLarge(kind)) {
      out.blit(cell.resized(256, 256).crop(40, 0, 176, 256), ox, y - 128 - lift, true);
    } else {
      out.blit(cell.crop(24, 0, 128, 128), ox + 24, y - 64 - lift, true);
    }
    drawLabel(out, ox + 4, base + 6, std::to_string(kind), rgb(255, 255, 255));
  }
  return out;
}

}  // namespace

bool generateEnemies(Context& ctx) {
  std::vector<std::vector<Image>> sheets(morvu::kEnemyKinds);
  for (int kind = 0; kind < morvu::kEnemyKinds; ++kind) {
    if (morvu::kSheetOwner[size_t(kind)] != kind) continue;
    sheets[size_t(kind)] = drawSheet(kind);
    if (!ctx.writeSheet(morvu::enemySheetPath(kind), sheets[size_t(kind)], kColumns, kRows)) return false;
  }
  return ctx.writeReview("enemies_lineup.png", lineup(sheets));
}

}  // namespace gen
