// The ground of a stage, auto-tiled at pixel level from its grid: a mask of
// solid pixels with rounded outer corners, distance scans to every open side,
// and colours chosen from the distances (surface band, body, lit and shaded
// sides, undersides, outline). Ladders are painted over it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "stage_art.h"

namespace gen {

namespace {

using morvu::CellLadder;
using morvu::CellLadderTop;
using morvu::CellSolid;
using morvu::kCellSize;
using morvu::kMapRows;

constexpr int kMargin = 40;       // pixels painted beyond each side, so the scans see past the edges
constexpr int kCornerRadius = 6;  // rounding of outer ground corners
constexpr int kHeight = kMapRows * kCellSize;

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool cellSolid(const morvu::TileMap& map, int column, int row) {
  // Above the grid counts as solid so walls and ceilings run on off the top.
  if (row < 0) return gridCell(map, column, 0) == CellSolid;
  if (row >= kMapRows) return gridCell(map, column, kMapRows - 1) == CellSolid;
  return gridCell(map, column, row) == CellSolid;
}

// Pixel mask of the ground with rounded outer corners.
struct GroundMask {
  int x0, w;  // stage x of column 0 of the mask, width
  std::vector<uint8_t> solid;

  bool at(int x, int y) const {
    if (y < 0) y = 0;
    if (y >= kHeight) y = kHeight - 1;
    if (x < 0 || x >= w) return false;
    return solid[size_t(y) * w + x] != 0;
  }
};

GroundMask buildMask(const morvu::TileMap& map, int stageX0, int width) {
  GroundMask m{stageX0, width, std::vector<uint8_t>(size_t(width) * kHeight, 0)};
  const int c0 = floorDiv(stageX0, kCellSize), c1 = floorDiv(stageX0 + width - 1, kCellSize);
  const float r2 = float(kCornerRadius * kCornerRadius);
  for (int c = c0; c <= c1; ++c)
    for (int r = 0; r < kMapRows; ++r) {
      if (!cellSolid(map, c, r)) continue;
      // An outer corner is rounded where both sides and the diagonal are open.
      auto open = [&](int dc, int dr) {
        return !cellSolid(map, c + dc, r) && !cellSolid(map, c, r + dr) && !cellSolid(map, c + dc, r + dr);
      };
      const bool cutTL = open(-1, -1), cutTR = open(1, -1), cutBL = open(-1, 1), cutBR = open(1, 1);
      for (int ly = 0; ly < kCellSize; ++ly)
        for (int lx = 0; lx < kCellSize; ++lx) {
          const int x = c * kCellSize + lx - stageX0;
          if (x < 0 || x >= width) continue;
          const bool left = lx < kCornerRadius, right = lx >= kCellSize - kCornerRadius;
          const bool top = ly < kCornerRadius, bottom = ly >= kCellSize - kCornerRadius;
          bool cut = false;
          if ((left || right) && (top || bottom) && ((left && top && cutTL) || (right && top && cutTR) ||
                                                    (left && bottom && cutBL) || (right && bottom && cutBR))) {
            const float cx = left ? float(kCornerRadius) : float(kCellSize - kCornerRadius);
            const float cy = top ? float(kCornerRadius) : float(kCellSize - kCornerRadius);
            const float dx = float(lx) + 0.5f - cx, dy = float(ly) + 0.5f - cy;
            cut = dx * dx + dy * dy > r2;
          }
          if (!cut) m.solid[size_t(r * kCellSize + ly) * width + x] = 1;
        }
    }
  return m;
}

// Runs of solid pixels towards each side (1 at the pixel next to open space).
struct Distances {
  int w;
  std::vector<uint8_t> up, down, left, right;
  int idx(int x, int y) const { return y * w + x; }
};

Distances scan(const GroundMask& m) {
  const int w = m.w;
  Distances d{w, std::vector<uint8_t>(size_t(w) * kHeight), std::vector<uint8_t>(size_t(w) * kHeight),
              std::vector<uint8_t>(size_t(w) * kHeight), std::vector<uint8_t>(size_t(w) * kHeight)};
  auto sat = [](int v) { return uint8_t(std::min(v, 255)); };
  for (int x = 0; x < w; ++x) {
    int run = m.at(x, 0) ? 255 : 0;  // solid at the top edge runs on above the picture
    for (int y = 0; y < kHeight; ++y) {
      run = m.at(x, y) ? run + 1 : 0;
      d.up[size_t(d.idx(x, y))] = sat(run);
    }
    run = m.at(x, kHeight - 1) ? 255 : 0;
    for (int y = kHeight - 1; y >= 0; --y) {
      run = m.at(x, y) ? run + 1 : 0;
      d.down[size_t(d.idx(x, y))] = sat(run);
    }
  }
  for (int y = 0; y < kHeight; ++y) {
    int run = 0;
    for (int x = 0; x < w; ++x) {
      run = m.at(x, y) ? run + 1 : 0;
      d.left[size_t(d.idx(x, y))] = sat(run);
    }
    run = 0;
    for (int x = w - 1; x >= 0; --x) {
      run = m.at(x, y) ? run + 1 : 0;
      d.right[size_t(d.idx(x, y))] = sat(run);
    }
  }
  return d;
}

// A ramp of n steps between colours a and b, with a checker dither at the step edges.
Colour ramp(Colour a, Colour b, float t, int x, int y) {
  const int steps = 4;
  float s = std::clamp(t, 0.0f, 1.0f) * steps;
  int i = int(s);
  float frac = s - float(i);
  if (frac > 0.75f && ((x + y) & 1)) ++i;
  return mix(a, b, float(std::min(i, steps)) / steps);
}

Colour bodyColour(const StagePalette& p, int depth, int sx, int y) {
  float t = float(depth) / 150.0f;
  if (t < 0.5f) return ramp(p.body[0], p.body[1], t * 2, sx, y);
  return ramp(p.body[1], p.body[2], (t - 0.5f) * 2, sx, y);
}

// Courses of bricks or slabs (town street, crypt).
Colour brickTexture(const StagePalette& p, Colour base, int sx, int y) {
  const int course = 10, length = 22;
  int row = y / course;
  int bx = sx + (row & 1) * (length / 2);
  int brick = floorDiv(bx, length);
  if (y % course == 0 || bx - brick * length == 0) return mix(base, p.outline, 0.45f);
  float tint = stageHash(brick, row, 77) * 0.16f - 0.08f;
  Colour c = scale(base, 1.0f + tint);
  if (y % course == 1) c = mix(c, p.top[0], 0.25f);  // lit upper edge of each course
  return c;
}

// Rounded cobbles or slabs along a paved surface.
Colour cobble(const StagePalette& p, Colour base, int sx, int up) {
  const int w = 11, row = up / 5, bx = sx + (row & 1) * 5;
  const int stone = floorDiv(bx, w), inX = bx - stone * w, inY = up % 5;
  if (inX == 0 || inY == 0) return mix(base, p.outline, 0.5f);
  float tint = stageHash(stone, row, 91) * 0.14f - 0.07f;
  Colour c = scale(base, 1.0f + tint);
  if (inY == 1 && inX < w - 2) c = mix(c, rgb(255, 252, 240), 0.25f);
  if (inX == w - 1 || inY == 4) c = scale(c, 0.85f);
  return c;
}

// Pebbles set into soil: one candidate per 20 x 20 tile.
bool pebble(const StagePalette& p, int sx, int y, Colour& out) {
  const int tile = 20;
  int tx = floorDiv(sx, tile), ty = y / tile;
  if (stageHash(tx, ty, 11) > 0.45f) return false;
  float cx = float(tx * tile) + 4 + stageHash(tx, ty, 12) * 12, cy = float(ty * tile) + 4 + stageHash(tx, ty, 13) * 12;
  float rx = 2.5f + stageHash(tx, ty, 14) * 2.5f, ry = rx * 0.7f;
  float dx = (float(sx) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
  float d = dx * dx + dy * dy;
  if (d > 1.0f) return false;
  if (d > 0.6f) out = mix(p.speck, p.outline, 0.55f);
  else if (dx < -0.1f && dy < -0.1f) out = mix(p.speck, rgb(255, 250, 230), 0.35f);
  else out = p.speck;
  return true;
}

// Thin slabs in the snow are ice: pale and clear, with glints.
Colour iceColour(int up, int down, int sx, int y) {
  Colour c = mix(rgb(200, 236, 252), rgb(110, 170, 220), float(up) / float(up + down));
  if ((sx + y * 2) % 23 == 0 || (sx - y * 3) % 37 == 0) c = mix(c, rgb(255, 255, 255), 0.6f);
  return c;
}

void paintGround(Image& img, const GroundMask& m, const Distances& d, const StagePalette& p, const Arena& a, int x0,
                 StageTheme theme) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < img.w; ++x) {
      int mx = x + kMargin;
      if (!m.at(mx, y)) continue;
      int i = d.idx(mx, y);
      int up = d.up[size_t(i)], down = d.down[size_t(i)], left = d.left[size_t(i)], right = d.right[size_t(i)];
      int sx = x0 + x;
      const bool arena = sx >= a.firstColumn * kCellSize && sx < (a.lastColumn + 1) * kCellSize;
      if (up == 1 || down == 1 || left == 1 || right == 1) {
        img.set(x, y, p.outline);
        continue;
      }
      if (theme == StageTheme::Snow && up + down <= kCellSize + 1 && up > 3) {
        Colour c = iceColour(up, down, sx, y);
        if (left <= 3) c = mix(c, rgb(255, 255, 255), 0.3f);
        if (right <= 3) c = scale(c, 0.85f);
        img.set(x, y, c);
        continue;
      }
      int band = p.topDepth + int(stageHash(sx / 3, 0, 5) * 3.0f);
      // Grass drapes a little way down the sides below a surface.
      const int drape = p.paved ? 0 : 4 + int(stageHash(y / 2, sx / 32, 6) * 6.0f);
      const bool draped = (left <= 3 || right <= 3) && up <= band + drape;
      Colour c;
      if (draped && up > band && up < 200) {
        c = up == band + drape ? p.top[2] : p.top[1];
      } else if (up <= band && up < 200) {
        if (up == 2) c = mix(p.top[0], rgb(255, 255, 230), 0.3f);
        else if (up <= band / 2) c = p.top[0];
        else if (up < band) c = ((sx + y) & 1) && up == band - 1 ? p.top[2] : p.top[1];
        else c = p.top[2];
        if (arena) c = cobble(p, up <= 2 ? rgb(222, 214, 206) : rgb(180, 172, 170), sx, up);
        else if (p.paved) c = cobble(p, c, sx, up);
      } else {
        int depth = up >= 200 ? 150 : up - band;
        c = bodyColour(p, depth, sx, y);
        Colour peb;
        if (p.bricks) c = brickTexture(p, c, sx, y);
        else if (pebble(p, sx, y, peb)) c = peb;
        else if (stageHash(sx, y, 3) > 0.985f) c = p.speck;
        else if (up == band + 1 || up == band + 2) c = scale(c, 0.8f);  // shadow under the surface band
      }
      if (left <= 3 && up > 2) c = mix(c, rgb(255, 245, 220), 0.18f);
      if (right <= 3 && up > 2) c = scale(c, 0.82f);
      if (down <= 5) c = mix(c, p.outline, down <= 2 ? 0.55f : 0.3f);
      img.set(x, y, c);
    }
}

// Grass blades and flowers on surfaces, roots under overhangs, painted into
// open space before the ground itself.
void paintFringes(Image& img, const GroundMask& m, const StagePalette& p, StageTheme theme, int x0) {
  static const Colour kFlowers[3] = {rgb(255, 120, 170), rgb(255, 230, 90), rgb(245, 245, 255)};
  // Bare rock below ground and deep snow grow no grass; under snowy ledges
  // icicles hang where roots would.
  const bool snow = theme == StageTheme::Snow;
  const bool blades = !p.paved && theme != StageTheme::Underground && !snow;
  const bool flowerless = theme == StageTheme::Highland || theme == StageTheme::Coast;
  for (int x = 0; x < img.w; ++x) {
    const int mx = x + kMargin, sx = x0 + x;
    int bladeHeight = blades ? int(stageHash(sx, 1, 21) * 4.0f) : 0;
    if (theme == StageTheme::Highland) bladeHeight /= 2;
    const bool flower = blades && !flowerless && stageHash(sx / 2, 4, 24) < 0.06f;
    if (flower) bladeHeight = 5;
    const bool root = !p.paved && stageHash(sx / 2, 2, 22) < (snow ? 0.3f : 0.12f);
    const int rootLength = snow ? 2 + int(stageHash(sx / 3, 3, 23) * 14.0f) - (sx % 3 == 1 ? 0 : 3)
                                : 2 + int(stageHash(sx / 2, 3, 23) * 6.0f);
    for (int y = 0; y < kHeight; ++y) {
      if (m.at(mx, y)) continue;
      for (int k = 1; k <= bladeHeight && y + k < kHeight; ++k)
        if (m.at(mx, y + k)) {
          Colour c = k == bladeHeight ? p.top[0] : p.top[1];
          if (flower && k >= bladeHeight - 1) c = kFlowers[int(stageHash(sx / 2, 5, 25) * 3.0f) % 3];
          img.set(x, y, c);
          break;
        }
      if (!root) continue;
      for (int k = 1; k <= rootLength && y - k >= 0; ++k)
        if (m.at(mx, y - k)) {
          if (snow) img.set(x, y, k == rootLength ? rgb(150, 200, 230) : (sx % 3 == 1 ? rgb(236, 248, 255) : rgb(190, 226, 246)));
          else img.set(x, y, k == rootLength ? p.outline : mix(p.body[2], p.outline, 0.4f));
          break;
        }
    }
  }
}

void railPixel(Image& img, int x, int y, int lx, const StagePalette& p) {
  // A rail four pixels wide: outline, lit, middle, outline.
  Colour c = lx == 0 || lx == 3 ? p.rail[2] : (lx == 1 ? p.rail[0] : p.rail[1]);
  img.set(x, y, c);
}

void paintLadderCell(Image& img, const morvu::TileMap& map, const StagePalette& p, StageTheme theme, int column,
                     int row, int x0) {
  const int px = column * kCellSize - x0, py = row * kCellSize;
  const int8_t code = gridCell(map, column, row);
  const bool enclosed = gridCell(map, column - 1, row) == CellSolid && gridCell(map, column + 1, row) == CellSolid;
  const bool isTop = code == CellLadderTop;
  if (enclosed) {
    // The inside of a shaft: dark, a little lighter towards its mouth.
    for (int y = isTop ? 5 : 0; y < kCellSize; ++y)
      for (int x = 0; x < kCellSize; ++x) {
        float t = float(row * kCellSize + y) / float(kHeight);
        Colour c = mix(rgb(40, 32, 48), kInk, t * 1.4f);
        if (x == 0 || x == kCellSize - 1) c = p.outline;
        img.set(px + x, py + y, c);
      }
  }
  // Ladders up into the open sky grow as vines; the others are built.
  const bool farRegion = theme == StageTheme::Underground || theme == StageTheme::Coast || theme == StageTheme::Snow;
  const bool toSky = gridCell(map, column, 0) == CellLadder && theme != StageTheme::Crypt && !farRegion;
  const bool vine = theme == StageTheme::Forest || toSky;
  const StagePalette vinePalette = {{}, {}, 0, 0, {rgb(152, 204, 92), rgb(92, 152, 62), rgb(30, 60, 38)}, 0, false, false};
  const StagePalette& rails = vine ? vinePalette : p;
  const int railX[2] = {4, 24};
  // Posts reach above a ladder top so the way down is easy to see.
  const int extra = isTop && gridCell(map, column, row - 1) != CellSolid ? 9 : 0;
  for (int r = 0; r < 2; ++r)
    for (int y = -extra; y < kCellSize; ++y)
      for (int lx = 0; lx < 4; ++lx) {
        if (y == -extra && (lx == 0 || lx == 3)) continue;  // rounded cap
        if (y == -extra && extra > 0) {
          img.set(px + railX[r] + lx, py + y, rails.rail[2]);
          continue;
        }
        railPixel(img, px + railX[r] + lx, py + y, lx, rails);
      }
  // Rungs every 8 pixels.
  for (int ry = 3; ry < kCellSize; ry += 8) {
    if (isTop && ry < 6) continue;
    for (int x = railX[0] + 4; x < railX[1]; ++x) {
      img.set(px + x, py + ry, rails.rail[2]);
      img.set(px + x, py + ry + 1, rails.rail[0]);
      img.set(px + x, py + ry + 2, rails.rail[2]);
    }
  }
  if (vine) {
    // Leaves along the rails.
    for (int y = 2; y < kCellSize; y += 11) {
      int side = (y / 11 + row) & 1;
      int lx = side ? railX[1] + 4 : railX[0] - 4;
      img.fillEllipse(float(px + lx + 1), float(py + y), 3.0f, 2.0f, rails.rail[1]);
      img.set(px + lx, py + y - 1, rails.rail[0]);
    }
  }
  if (isTop) {
    // The plank she can stand on.
    for (int x = 1; x < kCellSize - 1; ++x) {
      img.set(px + x, py + 0, p.rail[2]);
      img.set(px + x, py + 1, p.rail[0]);
      img.set(px + x, py + 2, p.rail[1]);
      img.set(px + x, py + 3, p.rail[1]);
      img.set(px + x, py + 4, p.rail[2]);
    }
  }
}

}  // namespace

void paintStageTerrain(Image& img, const morvu::TileMap& map, int stageId, int x0) {
  const StageTheme theme = stageTheme(stageId);
  const StagePalette& p = stagePalette(theme);
  GroundMask mask = buildMask(map, x0 - kMargin, img.w + 2 * kMargin);
  Distances dist = scan(mask);
  paintFringes(img, mask, p, theme, x0);
  paintGround(img, mask, dist, p, stageArena(stageId), x0, theme);
  const int c0 = floorDiv(x0, kCellSize), c1 = floorDiv(x0 + img.w - 1, kCellSize);
  for (int c = c0; c <= c1; ++c)
    for (int r = 0; r < kMapRows; ++r) {
      int8_t v = gridCell(map, c, r);
      if (v == CellLadder || v == CellLadderTop) paintLadderCell(img, map, p, theme, c, r, x0);
    }
}

}  // namespace gen
