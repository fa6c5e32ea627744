// Themes, palettes and the scenery behind the ground of each stage.
#include <algorithm>

#include "stage_art.h"
#include "stage_props.h"
#include "world/stage_catalogue.h"

namespace gen {

namespace {

using morvu::CellLadder;
using morvu::CellLadderTop;
using morvu::CellSolid;
using morvu::kCellSize;
using morvu::kMapRows;

// stagePalette indexes this table with int(theme), so the order of the entries is what pairs each
// palette with a StageTheme value. Inserting or reordering an entry shifts every theme after it.
const StagePalette kPalettes[] = {
    // Town: a cobbled street on stone foundations.
    {{rgb(218, 212, 200), rgb(174, 168, 160), rgb(124, 118, 130)},
     {rgb(168, 128, 96), rgb(130, 96, 80), rgb(92, 66, 72)},
     rgb(200, 180, 160), rgb(40, 30, 46),
     {rgb(226, 176, 104), rgb(176, 120, 64), rgb(70, 40, 30)}, 12, true, false},
    // Grass.
    {{rgb(168, 230, 96), rgb(96, 184, 72), rgb(46, 124, 80)},
     {rgb(176, 116, 72), rgb(132, 82, 58), rgb(88, 52, 60)},
     rgb(200, 174, 144), rgb(50, 30, 42),
     {rgb(226, 176, 104), rgb(176, 120, 64), rgb(70, 40, 30)}, 7, false, false},
    // Highland: pale grass over grey rock.
    {{rgb(200, 224, 176), rgb(142, 178, 142), rgb(88, 126, 122)},
     {rgb(160, 160, 174), rgb(120, 120, 144), rgb(82, 82, 110)},
     rgb(196, 196, 208), rgb(34, 34, 54),
     {rgb(214, 170, 110), rgb(162, 114, 70), rgb(62, 40, 36)}, 6, false, false},
    // Sunset: golden grass over red earth.
    {{rgb(252, 214, 112), rgb(216, 152, 72), rgb(162, 92, 82)},
     {rgb(190, 106, 80), rgb(148, 72, 72), rgb(100, 44, 68)},
     rgb(232, 172, 132), rgb(58, 24, 46),
     {rgb(236, 184, 110), rgb(186, 124, 70), rgb(74, 36, 34)}, 7, false, false},
    // Forest: moss over dark loam.
    {{rgb(142, 212, 92), rgb(72, 152, 72), rgb(34, 98, 74)},
     {rgb(124, 86, 66), rgb(90, 62, 54), rgb(60, 40, 50)},
     rgb(162, 132, 104), rgb(28, 20, 32),
     {rgb(152, 204, 92), rgb(92, 152, 62), rgb(30, 60, 38)}, 6, false, false},
    // Crypt: worn slabs and stone courses.
    {{rgb(180, 180, 200), rgb(142, 142, 170), rgb(100, 100, 132)},
     {rgb(122, 120, 150), rgb(94, 92, 124), rgb(66, 64, 96)},
     rgb(170, 170, 190), rgb(22, 20, 40),
     {rgb(176, 186, 206), rgb(122, 130, 154), rgb(36, 36, 54)}, 8, true, true},
    // Underground: damp rock, brown and grey.
    {{rgb(164, 146, 132), rgb(124, 106, 100), rgb(88, 74, 78)},
     {rgb(104, 88, 86), rgb(78, 64, 70), rgb(52, 42, 54)},
     rgb(150, 132, 120), rgb(16, 10, 20),
     {rgb(214, 164, 100), rgb(160, 110, 64), rgb(56, 34, 28)}, 6, false, false},
    // Coast: pale sand over sandstone.
    {{rgb(244, 228, 172), rgb(222, 198, 136), rgb(184, 156, 108)},
     {rgb(204, 168, 116), rgb(166, 128, 94), rgb(120, 90, 82)},
     rgb(236, 220, 186), rgb(60, 40, 42),
     {rgb(214, 170, 110), rgb(162, 114, 70), rgb(62, 40, 36)}, 8, false, false},
    // Snow: deep snow over frozen blue rock.
    {{rgb(252, 254, 255), rgb(226, 236, 250), rgb(186, 204, 232)},
     {rgb(152, 162, 196), rgb(118, 126, 168), rgb(84, 90, 134)},
     rgb(206, 214, 234), rgb(30, 36, 64),
     {rgb(206, 170, 126), rgb(152, 114, 82), rgb(56, 40, 40)}, 10, false, false},
};

// Only Sunset, Highland and Forest have their own trunk, leaf and outline colours. Every other
// theme, including Grass, Crypt and Town, falls through to the default look.
TreeLook treeLook(StageTheme theme) {
  switch (theme) {
    case StageTheme::Sunset:
      return {rgb(122, 72, 60), rgb(86, 48, 52), {rgb(252, 196, 96), rgb(222, 124, 62), rgb(152, 70, 72)},
              rgb(62, 28, 42)};
    case StageTheme::Highland:
      return {rgb(116, 84, 70), rgb(80, 56, 56), {rgb(126, 176, 146), rgb(72, 132, 114), rgb(40, 86, 88)},
              rgb(24, 40, 50)};
    case StageTheme::Forest:
      return {rgb(112, 82, 66), rgb(72, 50, 48), {rgb(124, 192, 92), rgb(62, 132, 72), rgb(30, 82, 66)},
              rgb(20, 22, 30)};
    default:
      return {rgb(132, 88, 62), rgb(94, 60, 52), {rgb(152, 212, 92), rgb(86, 162, 72), rgb(44, 112, 78)},
              rgb(30, 46, 38)};
  }
}

// Top row of the ground that reaches the bottom of the stage (-1 over a pit).
int groundRow(const morvu::TileMap& map, int column) {
  // A column whose bottom cell is open is a pit, so it reports -1 even if there are ledges higher
  // up.
  if (gridCell(map, column, kMapRows - 1) != CellSolid) return -1;
  // Climbs from the bottom cell while the cell above is solid, so only the unbroken stack touching
  // the bottom counts. For example, solid bottom three cells under an open cell give kMapRows - 3.
  // A column solid all the way up stops at 0 because of the r > 0 guard.
  int r = kMapRows - 1;
  while (r > 0 && gridCell(map, column, r - 1) == CellSolid) --r;
  return r;
}

// Checks every row of the column, so a ladder anywhere in it, even far above the ground, marks the
// column.
bool hasLadder(const morvu::TileMap& map, int column) {
  for (int r = 0; r < kMapRows; ++r) {
    int8_t v = gridCell(map, column, r);
    if (v == CellLadder || v == CellLadderTop) return true;
  }
  return false;
}

// Ground level across columns c0..c1, or -1 when it is not level or has ladders.
int levelGround(const morvu::TileMap& map, int c0, int c1) {
  // The reference row is taken from c0. A run of pits therefore returns -1, just like uneven
  // ground, and callers that test row > 3 reject both cases.
  int row = groundRow(map, c0);
  for (int c = c0; c <= c1; ++c)
    if (groundRow(map, c) != row || hasLadder(map, c)) return -1;
  return row;
}

void paintTown(Image& img, int x0) {
  // The street is fixed at cell row 11, and every prop below sits at a hard-coded stage x. The
  // town ignores the tile map entirely.
  const int ground = 11 * kCellSize;
  // Converts a stage x into an image x for a slice of the stage that starts at x0.
  auto X = [&](int stageX) { return stageX - x0; };
  HouseLook plain{rgb(236, 222, 196), rgb(196, 178, 156), rgb(196, 84, 70), rgb(150, 56, 58), rgb(110, 70, 56),
                  rgb(255, 214, 120), rgb(44, 30, 40), true, 0, 0};
  HouseLook blue = plain;
  blue.roof = rgb(80, 120, 196);
  blue.roofShade = rgb(54, 82, 150);
  blue.wall = rgb(226, 214, 224);
  HouseLook green = plain;
  green.roof = rgb(90, 150, 100);
  green.roofShade = rgb(60, 106, 80);
  green.timbered = false;
  green.wall = rgb(230, 206, 170);
  // look is taken by value, so giving a shop a sign and an awning leaves plain, blue and green
  // unchanged for later houses.
  auto shop = [&](HouseLook look, int sign, Colour awning) {
    look.sign = sign;
    look.awning = awning;
    return look;
  };
  const Colour stone = rgb(176, 170, 180), stoneShade = rgb(130, 124, 140), ink = rgb(40, 30, 46);
  paintFence(img, X(1924), X(1996), ground, rgb(170, 120, 80), ink);
  paintHouse(img, X(2004), X(2150), ground - 32, 128, plain, 1);    // on the terrace
  paintLamp(img, X(2180), ground, rgb(70, 70, 90), rgb(255, 230, 140), ink);
  paintHouse(img, X(2196), X(2276), ground, 150, green, 2);
  paintArchway(img, X(2336), ground, stone, stoneShade, ink);       // door to the east
  paintHouse(img, X(2412), X(2548), ground, 120, shop(blue, 2, rgb(80, 120, 200)), 3);
  paintHouse(img, X(2578), X(2654), ground, 170, plain, 4);
  paintArchway(img, X(2720), ground, stone, stoneShade, ink);       // door to the west
  paintLamp(img, X(2804), ground, rgb(70, 70, 90), rgb(255, 230, 140), ink);
  paintHouse(img, X(2860), X(2996), ground, 120, shop(plain, 3, rgb(214, 70, 90)), 5);
  paintHouse(img, X(3036), X(3164), ground - 32, 180, blue, 6);     // the tall house on the terrace
  paintHouse(img, X(3244), X(3380), ground, 120, shop(green, 1, rgb(220, 150, 60)), 7);
  paintHouse(img, X(3410), X(3510), ground, 140, plain, 8);
  paintHouse(img, X(3532), X(3668), ground, 120, shop(blue, 4, rgb(150, 90, 190)), 9);
  paintLamp(img, X(3700), ground, rgb(70, 70, 90), rgb(255, 230, 140), ink);
  paintHouse(img, X(3720), X(3800), ground, 110, green, 10);
  paintFence(img, X(3804), X(3840), ground, rgb(170, 120, 80), ink);
}

void paintArena(Image& img, const morvu::TileMap& map, const Arena& a, StageTheme theme, int x0) {
  const Colour stone = theme == StageTheme::Forest ? rgb(150, 156, 150) : rgb(186, 170, 160);
  const Colour shade = scale(stone, 0.72f), ink = rgb(36, 24, 40);
  const Colour cloth = theme == StageTheme::Sunset ? rgb(120, 40, 110) : rgb(180, 40, 50);
  // Pillars are spaced a quarter of the arena apart, but never closer than 6 columns. For example,
  // columns 10 to 40 give (40-10)/4 = 7, so pillars stand at columns 11, 18, 25, 32 and 39.
  const int step = std::max(6, (a.lastColumn - a.firstColumn) / 4);
  // The balustrade height comes from the middle column only. It is skipped when that column is a
  // pit (-1) or solid to the top (0).
  const int row0 = groundRow(map, (a.firstColumn + a.lastColumn) / 2);
  if (row0 > 0)
    paintBalustrade(img, a.firstColumn * kCellSize - x0, (a.lastColumn + 1) * kCellSize - x0, row0 * kCellSize, stone,
                    shade, ink);
  // Each pillar finds its own ground row, so a pillar over a pit is skipped instead of floating.
  for (int c = a.firstColumn + 1; c <= a.lastColumn; c += step) {
    int row = groundRow(map, c);
    if (row < 0) continue;
    // Props are placed 16 pixels into their column. gy is the top of the ground in image rows.
    int x = c * kCellSize + 16 - x0, gy = row * kCellSize;
    paintPillar(img, x, gy, 150, stone, shade, ink);
    paintBanner(img, x, gy - 140, 60, cloth, rgb(240, 200, 80), ink);
  }
}

void paintNature(Image& img, const morvu::TileMap& map, int stageId, StageTheme theme, int x0) {
  const TreeLook look = treeLook(theme);
  const Arena arena = stageArena(stageId);
  // The exclusion reaches one column past each end of the arena, keeping plants clear of its
  // pillars and balustrade.
  auto inArena = [&](int column) { return column >= arena.firstColumn - 1 && column <= arena.lastColumn + 1; };
  // The seed depends only on the stage id. The same map therefore yields the same scenery on every
  // run, provided the sequence of rng calls below stays in the same order.
  Rng rng(uint32_t(stageId) * 7919u + 13u);
  // Columns reach 8 cells beyond each side of the slice, so props rooted just off the image can
  // still overlap into it. The upper end is capped at column 399.
  const int c0 = std::max(0, x0 / kCellSize - 8), c1 = std::min(399, (x0 + img.w) / kCellSize + 8);
  if (theme == StageTheme::Forest) {
    // Giant trunks first, far apart, so the smaller plants stand in front of them.
    for (int c = c0 + rng.range(2, 6); c < c1; c += rng.range(9, 15)) {
      // A prop needs three neighbouring columns with the same ground row and no ladder. The test
      // row > 3 also rejects -1 and ground near the top of the stage.
      const int row = levelGround(map, c - 1, c + 1);
      if (row > 3 && !inArena(c)) paintGiantTrunk(img, c * kCellSize + 16 - x0, row * kCellSize, 40 + rng.range(0, 24), look, uint32_t(c));
    }
  }
  int c = c0 + rng.range(1, 3);
  while (c < c1) {
    // pick, the x jitter and the seed are drawn for every column, even one that gets no prop.
    // Removing these draws would change every later random choice.
    const int pick = rng.range(0, 99);
    const int row = levelGround(map, c - 1, c + 1);
    const int x = c * kCellSize + rng.range(0, 31) - x0;
    const uint32_t seed = uint32_t(c * 31 + stageId);
    // Heights below are capped by gy minus a margin, so tall plants on high ground shrink rather
    // than run off the top of the image.
    if (row > 3 && !inArena(c)) {
      const int gy = row * kCellSize;
      switch (theme) {
        case StageTheme::Forest:
          if (pick < 40) paintBush(img, x, gy, 36 + rng.range(0, 30), look, seed);
          else if (pick < 62) paintMushroom(img, x, gy, 7 + rng.range(0, 7), pick % 2 ? rgb(214, 70, 70) : rgb(230, 160, 60),
                                            look.outline);
          else if (pick < 80) paintLeafTree(img, x, gy, std::min(gy - 40, 140 + rng.range(0, 60)), look, seed);
          else paintRock(img, x, gy, 20 + rng.range(0, 14), rgb(150, 164, 150), rgb(104, 118, 110), look.outline);
          break;
        case StageTheme::Highland:
          if (pick < 40) paintPine(img, x, gy, std::min(gy - 20, 110 + rng.range(0, 70)), look);
          else if (pick < 70) paintRock(img, x, gy, 24 + rng.range(0, 26), rgb(190, 190, 206), rgb(140, 140, 160),
                                        rgb(34, 34, 54));
          else paintBush(img, x, gy, 34 + rng.range(0, 16), look, seed);
          break;
        case StageTheme::Crypt:
          // An arch is placed only where the ground is more than 200 pixels down. Otherwise that
          // roll falls through to a tombstone or pillar.
          if (pick < 45 && gy > 200) {
            paintCryptArch(img, x - 60, x + 60, gy, gy - 80, rgb(84, 82, 110), rgb(26, 24, 44), rgb(18, 16, 32));
            paintSconce(img, x - 72, gy - 110, rgb(120, 110, 100), rgb(18, 16, 32));
          } else if (pick < 70) {
            paintTombstone(img, x, gy, rgb(150, 150, 170), rgb(22, 20, 40));
          } else {
            paintPillar(img, x, gy, std::min(gy - 100, 140), rgb(120, 118, 146), rgb(84, 82, 110), rgb(18, 16, 32));
          }
          break;
        default:  // grass and sunset
          if (pick < 32) paintLeafTree(img, x, gy, std::min(gy - 20, 120 + rng.range(0, 80)), look, seed);
          else if (pick < 64) paintBush(img, x, gy, 36 + rng.range(0, 28), look, seed);
          else if (pick < 78) paintRock(img, x, gy, 18 + rng.range(0, 18), rgb(200, 196, 188), rgb(150, 146, 146),
                                        look.outline);
          else if (pick < 90) paintFence(img, x - 24, x + 40, gy, rgb(176, 126, 84), look.outline);
          else paintMushroom(img, x, gy, 6 + rng.range(0, 4), rgb(214, 70, 70), look.outline);
          break;
      }
    }
    c += rng.range(2, 6);
  }
  // The canopy spans the whole image width and is painted after the plants, so it overlaps them.
  if (theme == StageTheme::Forest) paintCanopy(img, 0, img.w, 70, look, uint32_t(stageId));
  if (theme == StageTheme::Crypt) {
    // Chains and cobwebs under the vault.
    for (int cc = c0 + 2; cc < c1; cc += rng.range(4, 9)) {
      const int x = cc * kCellSize + 16 - x0;
      // top counts the solid cells hanging from row 0, so top * kCellSize is the underside of the
      // vault.
      int top = 0;
      while (top < kMapRows && gridCell(map, cc, top) == CellSolid) ++top;
      // Columns that are open at the top have no vault, and columns solid all the way down have no
      // space beneath it, so both are skipped.
      if (top == 0 || top >= kMapRows) continue;
      if (rng.range(0, 2) == 0) paintCobweb(img, x - 16, top * kCellSize, 14, false, rgb(170, 170, 190));
      else paintChain(img, x, top * kCellSize, 30 + rng.range(0, 60), rgb(150, 150, 170), rgb(30, 28, 44));
    }
  }
}

// Signs at the open ends of a stage point the way on.
void paintExitSigns(Image& img, const morvu::TileMap& map, int stageId, int x0) {
  const morvu::StageInfo* s = morvu::stageInfo(stageId);
  if (!s) return;
  const Colour wood = rgb(184, 132, 84), ink = rgb(50, 30, 36);
  // An edge counts as open when any cell in that column is not solid. A fully solid column is
  // treated as a wall and gets no sign.
  auto open = [&](int column) {
    for (int r = 0; r < kMapRows; ++r)
      if (gridCell(map, column, r) != CellSolid) return true;
    return false;
  };
  // Signs stand 2 columns inside the left camera limit and 3 columns inside the right limit plus
  // 640 pixels.
  const int leftColumn = s->cameraMinX / kCellSize + 2, rightColumn = (s->cameraMaxX + 640) / kCellSize - 3;
  const int lr = groundRow(map, leftColumn), rr = groundRow(map, rightColumn);
  // A sign needs real ground under it. A pit (-1) or a column solid to the top (0) gets none. The
  // left sign is drawn with true and the right with false.
  if (open(s->cameraMinX / kCellSize) && lr > 0) paintSignpost(img, leftColumn * kCellSize + 16 - x0, lr * kCellSize, true, wood, ink);
  // The right-edge test uses cameraMaxX + 639, the last pixel before the +640 used for the sign
  // column.
  if (open((s->cameraMaxX + 639) / kCellSize) && rr > 0)
    paintSignpost(img, rightColumn * kCellSize + 16 - x0, rr * kCellSize, false, wood, ink);
}

}  // namespace

int stageGroundRow(const morvu::TileMap& map, int column) { return groundRow(map, column); }
int stageLevelGround(const morvu::TileMap& map, int c0, int c1) { return levelGround(map, c0, c1); }

// No range check is made, so theme must be one of the nine entries in kPalettes.
const StagePalette& stagePalette(StageTheme theme) { return kPalettes[int(theme)]; }

// Mixes x, y and the seed with multiplies and xor-shifts into 32 bits. The same inputs always give
// the same value, which keeps texture placement stable between runs.
float stageHash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps the low 24 bits and divides by 2^24, so the result lies in [0, 1). The largest value is
  // 16777215 / 16777216.
  return float(h & 0xFFFFFF) / float(0x1000000);
}

void paintStageScenery(Image& img, const morvu::TileMap& map, int stageId, int x0) {
  const StageTheme theme = stageTheme(stageId);
  // Town, the three far regions (Underground, Coast, Snow) and all other themes each take a
  // separate painter. Exit signs and the arena follow on top in every case.
  if (theme == StageTheme::Town) paintTown(img, x0);
  else if (theme == StageTheme::Underground || theme == StageTheme::Coast || theme == StageTheme::Snow)
    paintRegionScenery(img, map, stageId, theme, x0);
  else paintNature(img, map, stageId, theme, x0);
  paintExitSigns(img, map, stageId, x0);
  Arena a = stageArena(stageId);
  // An empty arena (firstColumn > lastColumn) paints nothing. The arena is drawn last, so its
  // pillars stand in front of the plants.
  if (a.firstColumn <= a.lastColumn) paintArena(img, map, a, theme, x0);
}

Image paintStage(const morvu::TileMap& map, int stageId, int x0, int width) {
  // The image is the full stage height, starts cleared to kClear, and is width pixels wide
  // beginning at stage x0.
  Image img(width, kMapRows * kCellSize, kClear);
  paintStageScenery(img, map, stageId, x0);
  // Order matters here. The terrain is painted over the scenery, so props rooted at the ground
  // line are overlapped by the ground's surface, and the water line goes over both.
  paintStageTerrain(img, map, stageId, x0);
  paintWaterLine(img, map, stageId, x0);
  return img;
}

}  // namespace gen
