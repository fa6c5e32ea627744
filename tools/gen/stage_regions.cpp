// The three far regions' stage pictures: the caves below ground lit by
// torches, the coast with its sea, piers and reeds, and the snowfields with
// ice and pines. Each adds a backdrop behind its scenery (the cave wall, the
// sea, the far mountains) and the coast's water stages show the water line.
#include <algorithm>
#include <cmath>

#include "stage_art.h"
#include "stage_props.h"
#include "world/stage_rules.h"

namespace gen {

namespace {

using morvu::CellSolid;
using morvu::kCellSize;
using morvu::kMapRows;

// Picture height in pixels for the full map.
constexpr int kHeight = kMapRows * kCellSize;
// Water line truncated to a pixel row.
const int kWaterY = int(morvu::kWaterLine);

// Smooth value noise from the stage hash, cell size `size` pixels.
float valueNoise(int x, int y, int size, uint32_t seed) {
  // cx floors for negative x, where plain division would round toward zero: x = -1 with size 28
  // gives cell -1. y is divided plainly, which floors only for y >= 0.
  const int cx = x >= 0 ? x / size : (x - size + 1) / size, cy = y / size;
  const float fx = float(x - cx * size) / float(size), fy = float(y - cy * size) / float(size);
  // Smoothstep of the fractions, so the blend has no visible creases at cell borders.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = stageHash(cx, cy, seed), b = stageHash(cx + 1, cy, seed);
  const float c = stageHash(cx, cy + 1, seed), d = stageHash(cx + 1, cy + 1, seed);
  // Bilinear blend of the four corner hashes, which keeps the result within their 0..1 range.
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// A prop layer of its own, outlined and laid onto the picture.
struct Piece {
  Image img;
  int left, top;
  Piece(int x, int y, int w, int h) : img(w, h), left(x), top(y) {}
  // Takes at most 16 points; both lists must have the same length.
  void poly(std::initializer_list<float> xs, std::initializer_list<float> ys, Colour c) {
    float px[16], py[16];
    int n = 0;
    for (float v : xs) px[n++] = v - float(left);
    n = 0;
    for (float v : ys) py[n++] = v - float(top);
    img.fillPolygon(px, py, n, c);
  }
  void oval(float x, float y, float rx, float ry, Colour c) { img.fillEllipse(x - float(left), y - float(top), rx, ry, c); }
  void box(int x, int y, int w, int h, Colour c) { img.fillRect(x - left, y - top, w, h, c); }
  // Outlines everything drawn on the piece as one shape, then lays it onto the picture at its
  // corner.
  void finish(Image& dst, Colour outline) {
    img.outline(outline);
    dst.blit(img, left, top, true);
  }
};

// ---- Underground ----

const Colour kCaveInk = rgb(16, 10, 20);

void paintStalagmite(Image& img, int x, int groundY, int height, bool hanging) {
  // Half-width is a third of the height, at least 5 px.
  const int w = std::max(5, height / 3);
  // A hanging spike's piece starts at groundY, the ceiling, and extends downward.
  Piece p(x - w - 2, hanging ? groundY - 2 : groundY - height - 2, w * 2 + 4, height + 4);
  // The tip points down from the ceiling when hanging, otherwise up from the ground.
  const float tip = float(hanging ? groundY + height : groundY - height);
  const float base = float(groundY);
  p.poly({float(x - w), float(x + w), float(x) + 1}, {base, base, tip}, rgb(98, 84, 86));
  // Lighter left face; its tip stops 6 px short of the real tip.
  p.poly({float(x - w) + 2, float(x), float(x) - 1}, {base, base, tip + (hanging ? -6.0f : 6.0f)}, rgb(138, 122, 118));
  p.finish(img, kCaveInk);
}

void paintCrystals(Image& img, int x, int groundY, int size, Colour lit, Colour mid) {
  // The piece spans two sizes on each side and three sizes above the ground.
  Piece p(x - size * 2, groundY - size * 3, size * 4, size * 3 + 2);
  const float s = float(size), g = float(groundY), fx = float(x);
  p.poly({fx - s * 0.4f, fx + s * 0.4f, fx + s * 0.3f, fx}, {g, g, g - s * 2.2f, g - s * 2.8f}, mid);
  p.poly({fx - s * 1.4f, fx - s * 0.6f, fx - s * 0.9f, fx - s * 1.5f}, {g, g, g - s * 1.5f, g - s * 1.2f}, mid);
  p.poly({fx + s * 0.5f, fx + s * 1.3f, fx + s * 1.5f, fx + s * 1.0f}, {g, g, g - s * 1.1f, g - s * 1.6f}, mid);
  // A lit sliver on the central prism only.
  p.poly({fx - s * 0.2f, fx, fx + s * 0.1f}, {g - s * 0.4f, g - s * 2.6f, g - s * 0.6f}, lit);
  p.finish(img, kCaveInk);
}

struct Torch {
  // Picture coordinates, already shifted by x0.
  int x, y;
};

// The cave wall behind everything, darker towards the vault, warmed by torches.
void paintCaveWall(Image& img, int x0, const Torch* torches, int count) {
  // Only pixels still kClear are painted, so anything drawn before stays.
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (img.get(x, y) != kClear) continue;
      const int sx = x0 + x;
      // Two octaves of noise, 28 px and 9 px, mixed 60/40 and sampled at stage x so neighbouring
      // strips join.
      const float n = valueNoise(sx, y, 28, 41) * 0.6f + valueNoise(sx, y, 9, 42) * 0.4f;
      const float depth = float(y) / float(kHeight);
      // Blend factor goes from 0.1 at the top to 0.8 at the bottom, so the wall lightens downward.
      Colour c = mix(rgb(30, 24, 36), rgb(62, 52, 62), std::clamp(depth * 0.7f + 0.1f, 0.0f, 1.0f));
      if (n > 0.62f) c = mix(c, rgb(84, 72, 78), 0.5f);       // lit bulges of rock
      else if (n < 0.34f) c = mix(c, rgb(14, 10, 18), 0.45f);  // clefts
      float warm = 0;
      for (int i = 0; i < count; ++i) {
        // Stretching dy by 1.2 squashes each glow vertically.
        const float dx = float(x - torches[i].x), dy = float(y - torches[i].y) * 1.2f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Quadratic falloff within 120 px: d = 60 gives 0.25, a mix of 0.225.
        if (d < 120) warm = std::max(warm, (1 - d / 120) * (1 - d / 120));
      }
      // The warm tint is capped at 65 %.
      if (warm > 0) c = mix(c, rgb(214, 128, 58), std::min(0.65f, warm * 0.9f));
      img.set(x, y, c);
    }
  // The vault: a ragged dark edge along the top with stalactites behind.
  for (int x = 0; x < img.w; ++x) {
    const int sx = x0 + x;
    // The vault band is 10 to about 39 px deep: noise adds up to 26 and a per-6-px hash up to 3.
    const int depth = 10 + int(valueNoise(sx, 0, 40, 43) * 26.0f) + int(stageHash(sx / 6, 9, 44) * 4.0f);
    // Set unconditionally, so the band covers whatever was painted in those rows.
    for (int y = 0; y < depth; ++y) img.set(x, y, mix(rgb(22, 16, 28), rgb(40, 32, 44), float(y) / float(depth)));
  }
}

void paintUnderground(Image& img, const morvu::TileMap& map, int stageId, int x0) {
  // The column window reaches two cells past both picture edges, clamped to columns 0..399, so
  // props straddling an edge still get drawn.
  const int c0 = std::max(0, x0 / kCellSize - 2), c1 = std::min(399, (x0 + img.w) / kCellSize + 2);
  // Seeded from the stage id, so each stage gets its own sequence.
  Rng rng(uint32_t(stageId) * 104729u + 7u);
  // Torches on the walls above level ground, every few columns.
  Torch torches[64];
  int count = 0;
  // First torch 2 to 5 columns in, then one every 8 to 13 columns, at most 64.
  for (int c = c0 + rng.range(2, 5); c < c1 && count < 64; c += rng.range(8, 13)) {
    // Torches need level ground across three columns. Rows below 4 are skipped, which keeps them
    // off ground near the top of the map.
    const int row = stageLevelGround(map, c - 1, c + 1);
    if (row < 4) continue;
    // 16 px into the column and 100 px above the ground.
    torches[count++] = {c * kCellSize + 16 - x0, row * kCellSize - 100};
  }
  // The wall is painted with the torch glow before the sconces; a sconce drawn at torch.y + 12
  // puts its flame centre (y - 9) at torch.y + 3, near the glow centre.
  paintCaveWall(img, x0, torches, count);
  for (int i = 0; i < count; ++i) paintSconce(img, torches[i].x, torches[i].y + 12, rgb(120, 104, 92), kCaveInk);
  // Stalactites hang from the vault and from the undersides of ledges.
  for (int c = c0; c < c1; ++c) {
    // About 30 % of columns get a stalactite.
    if (stageHash(c, 1, uint32_t(stageId)) > 0.3f) continue;
    // Offset 4 to 27 px into the column.
    const int x = c * kCellSize + int(stageHash(c, 2, 5) * 24.0f) + 4 - x0;
    int r = 0;
    while (r < kMapRows && gridCell(map, c, r) == CellSolid) ++r;
    // Columns solid to within the last two rows are skipped.
    if (r >= kMapRows - 2) continue;
    // With no solid ceiling (r = 0) the spike starts 18 px down. Lengths run from 14 to 43 px.
    paintStalagmite(img, x, r * kCellSize + (r == 0 ? 18 : 0), 14 + int(stageHash(c, 3, 6) * 30.0f), true);
  }
  // On the ground: stalagmites, crystals, glowing caps and the odd old arch.
  int c = c0 + rng.range(1, 3);
  while (c < c1) {
    const int pick = rng.range(0, 99);
    const int row = stageLevelGround(map, c - 1, c + 1);
    const int x = c * kCellSize + rng.range(0, 31) - x0;
    if (row > 3) {
      const int gy = row * kCellSize;
      // Cumulative odds: 30 % stalagmite, 22 % blue crystals, 12 % violet crystals, 16 %
      // mushrooms, 10 % arch, and rocks for the rest. Where gy <= 200 the arch's share falls
      // through to rocks too.
      if (pick < 30) paintStalagmite(img, x, gy, 24 + rng.range(0, 40), false);
      else if (pick < 52) paintCrystals(img, x, gy, 6 + rng.range(0, 5), rgb(200, 236, 255), rgb(96, 150, 220));
      else if (pick < 64) paintCrystals(img, x, gy, 5 + rng.range(0, 4), rgb(240, 200, 255), rgb(150, 96, 200));
      else if (pick < 80) paintMushroom(img, x, gy, 5 + rng.range(0, 4), rgb(110, 220, 200), kCaveInk);
      else if (pick < 90 && gy > 200) paintCryptArch(img, x - 50, x + 50, gy, gy - 90, rgb(76, 68, 80), rgb(24, 18, 30), kCaveInk);
      else paintRock(img, x, gy, 16 + rng.range(0, 14), rgb(128, 112, 110), rgb(90, 78, 82), kCaveInk);
    }
    c += rng.range(2, 5);
  }
}

// ---- Coast ----

const Colour kCoastInk = rgb(40, 34, 52);

Colour seaColour(int y, int top) {
  // Goes from light to deep over 200 px below the sea's top: 100 px down is halfway.
  const float t = std::clamp(float(y - top) / 200.0f, 0.0f, 1.0f);
  return mix(rgb(96, 184, 214), rgb(28, 78, 138), t);
}

// The sea behind everything: a far horizon, or in the water stages the water
// itself, its surface on the water line.
void paintSea(Image& img, int x0, bool water) {
  // Water stages start the sea at the water line; otherwise it starts at a horizon 176 px down.
  const int top = water ? kWaterY : 176;
  // Every pixel from top down is overwritten with no kClear check, so the sea must be painted
  // before any props.
  for (int y = top; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const int sx = x0 + x;
      Colour c = seaColour(y, top);
      // Ripples: short light dashes that thin out with depth.
      const int band = (y - top) / 6;
      // Ripples only on every sixth row, in 14 px dashes. The chance 0.4 - depth/600 reaches zero
      // 240 px below the top.
      if ((y - top) % 6 == 0 && stageHash(sx / 14, band, 51) < 0.4f - float(y - top) / 600.0f)
        c = mix(c, rgb(220, 244, 250), 0.5f);
      img.set(x, y, c);
    }
  if (!water) {
    // A light horizon line in the dry stages.
    for (int x = 0; x < img.w; ++x) img.set(x, top, rgb(200, 232, 244));
    // Far islands on the horizon.
    for (int x = 0; x < img.w; ++x) {
      const int sx = x0 + x;
      // Islands rise where the broad noise is at least 0.6, up to (1 - 0.6) * 90 = 36 px tall,
      // with a darker top pixel.
      const float n = valueNoise(sx, 0, 180, 52);
      if (n < 0.6f) continue;
      const int h = int((n - 0.6f) * 90.0f);
      for (int y = top - h; y < top; ++y) img.set(x, y, y == top - h ? rgb(120, 150, 160) : rgb(142, 176, 184));
    }
  }
}

void paintReeds(Image& img, int x, int baseY, int count, uint32_t seed) {
  Piece p(x - 20, baseY - 70, 40, 72);
  for (int i = 0; i < count; ++i) {
    // Stalk bases spread 10 px either side of x, 30 to 63 px tall, leaning up to 6 px.
    const float bx = float(x) - 10 + stageHash(i, 1, seed) * 20.0f;
    const float h = 30 + stageHash(i, 2, seed) * 34.0f;
    const float lean = (stageHash(i, 3, seed) - 0.5f) * 12.0f;
    p.poly({bx - 1.5f, bx + 1.5f, bx + lean + 0.5f}, {float(baseY), float(baseY), float(baseY) - h},
           i % 2 ? rgb(112, 150, 70) : rgb(150, 180, 84));
    // About half the stalks get a bulrush head near their top.
    if (stageHash(i, 4, seed) < 0.5f)
      p.oval(bx + lean * 0.8f, float(baseY) - h * 0.8f, 2.5f, 6.0f, rgb(132, 84, 52));  // a bulrush head
  }
  p.finish(img, rgb(36, 50, 30));
}

// A pier's posts under a ledge, down to the ground or the bottom of the picture.
void paintPierPosts(Image& img, const morvu::TileMap& map, int column, int row, int x0) {
  // Scans down from under the ledge to the first solid cell, or to the map's bottom if there is
  // none.
  int bottom = row + 1;
  while (bottom < kMapRows && gridCell(map, column, bottom) != CellSolid) ++bottom;
  // The post starts 4 px up into the ledge so it tucks under it.
  const int x = column * kCellSize + 12 - x0, top = (row + 1) * kCellSize - 4;
  const int end = bottom * kCellSize;
  Piece p(x - 2, top, 12, end - top + 1);
  p.box(x, top, 8, end - top, rgb(150, 104, 66));
  p.box(x + 1, top, 2, end - top, rgb(196, 146, 96));
  // Lashings every 36 px, starting 20 px below the top.
  for (int y = top + 20; y < end; y += 36) p.box(x - 1, y, 10, 3, rgb(108, 72, 52));  // lashings
  p.finish(img, rgb(52, 32, 30));
}

void paintBoat(Image& img, int x, int waterY) {
  Piece p(x - 44, waterY - 70, 88, 80);
  // The hull straddles the water line: 10 px above it and 4 px below.
  p.poly({float(x - 40), float(x + 40), float(x + 30), float(x - 30)},
         {float(waterY - 10), float(waterY - 10), float(waterY + 4), float(waterY + 4)}, rgb(150, 92, 62));
  p.box(x - 1, waterY - 66, 3, 56, rgb(110, 76, 56));
  p.poly({float(x + 3), float(x + 34), float(x + 3)}, {float(waterY - 64), float(waterY - 16), float(waterY - 16)},
         rgb(240, 232, 214));
  p.finish(img, kCoastInk);
}

void paintShell(Image& img, int x, int groundY, Colour c) {
  Piece p(x - 8, groundY - 10, 16, 11);
  p.poly({float(x - 6), float(x + 6), float(x)}, {float(groundY), float(groundY), float(groundY - 8)}, c);
  // A lighter streak mixed halfway to white.
  p.box(x - 1, groundY - 6, 2, 5, mix(c, rgb(255, 255, 255), 0.5f));
  p.finish(img, kCoastInk);
}

void paintCoast(Image& img, const morvu::TileMap& map, int stageId, int x0) {
  // Water stages raise the sea to the water line and drop the boats.
  const bool water = morvu::isWaterStage(stageId);
  paintSea(img, x0, water);
  // The pier loop below includes c1 but the prop walk stops before it.
  const int c0 = std::max(0, x0 / kCellSize - 2), c1 = std::min(399, (x0 + img.w) / kCellSize + 2);
  Rng rng(uint32_t(stageId) * 7927u + 3u);
  // Piers: posts under the ledges that float over open space.
  for (int c = c0; c <= c1; ++c)
    for (int r = 1; r < kMapRows - 1; ++r)
      if (gridCell(map, c, r) == CellSolid && gridCell(map, c, r + 1) != CellSolid &&
          (c % 3 == 0 || gridCell(map, c - 1, r) != CellSolid || gridCell(map, c + 1, r) != CellSolid))
        paintPierPosts(img, map, c, r, x0);
  if (!water) {
    // Boats 700 to 1299 px apart, starting 60 to 359 px in, floating at y = 180 just under the 176
    // px horizon.
    for (int x = 60 + rng.range(0, 300); x < img.w; x += 700 + rng.range(0, 600)) paintBoat(img, x, 180);
  }
  int c = c0 + rng.range(1, 3);
  while (c < c1) {
    const int pick = rng.range(0, 99);
    const int row = stageLevelGround(map, c - 1, c + 1);
    const int x = c * kCellSize + rng.range(0, 31) - x0;
    if (row > 3) {
      const int gy = row * kCellSize;
      // In water stages, any ground below the water line gets reeds, whatever the pick.
      const bool wet = water && gy > kWaterY;
      // Odds on dry ground: 40 % reeds, 15 % shells, 20 % rocks, 10 % fences, 15 % bushes. Reeds
      // and bushes are seeded by column.
      if (wet || pick < 40) paintReeds(img, x, gy, 5 + rng.range(0, 5), uint32_t(c));
      else if (pick < 55) paintShell(img, x, gy, pick % 2 ? rgb(246, 190, 180) : rgb(240, 226, 200));
      else if (pick < 75) paintRock(img, x, gy, 18 + rng.range(0, 20), rgb(186, 180, 170), rgb(136, 130, 128), kCoastInk);
      else if (pick < 85) paintFence(img, x - 20, x + 36, gy, rgb(186, 150, 110), kCoastInk);
      else paintBush(img, x, gy, 30 + rng.range(0, 16), TreeLook{rgb(140, 110, 80), rgb(100, 80, 60),
                                                                  {rgb(176, 206, 110), rgb(120, 164, 80), rgb(70, 116, 70)},
                                                                  rgb(36, 50, 30)},
                     uint32_t(c));
    }
    c += rng.range(2, 5);
  }
}

// ---- Snow ----

const Colour kSnowInk = rgb(30, 36, 64);

void paintSnowPine(Image& img, int x, int groundY, int height) {
  // Same tier layout as paintPine, with fixed colours and a snow cap on each tier.
  const int w = height / 3 + 6;
  Piece p(x - w - 2, groundY - height - 4, w * 2 + 4, height + 6);
  p.box(x - 3, groundY - height / 4, 6, height / 4, rgb(96, 70, 62));
  for (int i = 0; i < 4; ++i) {
    const float top = float(groundY - height + i * height / 5);
    const float half = float(w) * (0.4f + 0.2f * float(i));
    const float bottom = top + float(height) * 0.38f;
    const float fx = float(x);
    p.poly({fx, fx + half, fx - half}, {top, bottom, bottom}, rgb(36, 84, 86));
    p.poly({fx, fx + half * 0.2f, fx - half * 0.9f}, {top + 2, bottom - 2, bottom - 2}, rgb(58, 112, 104));
    // Snow lying on each tier.
    p.poly({fx, fx + half * 0.7f, fx + half * 0.2f, fx - half * 0.3f, fx - half * 0.8f},
           {top, top + (bottom - top) * 0.7f, top + (bottom - top) * 0.5f, top + (bottom - top) * 0.62f,
            top + (bottom - top) * 0.78f},
           rgb(236, 244, 252));
  }
  p.finish(img, kSnowInk);
}

void paintDrift(Image& img, int x, int groundY, int width) {
  Piece p(x - width / 2 - 2, groundY - width / 3 - 2, width + 4, width / 3 + 4);
  // The piece ends 2 px below groundY, cutting both ovals into mounds.
  p.oval(float(x), float(groundY), float(width) / 2, float(width) / 3.5f, rgb(214, 226, 244));
  // A brighter crest, shifted left and up.
  p.oval(float(x - width / 8), float(groundY) - 2, float(width) / 3, float(width) / 5, rgb(246, 250, 255));
  p.finish(img, rgb(150, 166, 200));
}

void paintIceSpikes(Image& img, int x, int groundY, int size) {
  Piece p(x - size * 2, groundY - size * 3, size * 4, size * 3 + 2);
  const float s = float(size), g = float(groundY), fx = float(x);
  // Tall central spike with two shorter side spikes and a light sliver.
  p.poly({fx - s * 0.5f, fx + s * 0.5f, fx + s * 0.1f}, {g, g, g - s * 2.8f}, rgb(150, 210, 236));
  p.poly({fx - s * 1.5f, fx - s * 0.4f, fx - s * 1.2f}, {g, g, g - s * 1.6f}, rgb(120, 186, 222));
  p.poly({fx + s * 0.4f, fx + s * 1.4f, fx + s * 1.1f}, {g, g, g - s * 1.3f}, rgb(120, 186, 222));
  p.poly({fx - s * 0.2f, fx, fx + s * 0.05f}, {g - s * 0.3f, g - s * 2.5f, g - s * 0.5f}, rgb(236, 250, 255));
  p.finish(img, kSnowInk);
}

// Far snowy mountains and the snowfield reaching to them.
void paintSnowfield(Image& img, int x0) {
  for (int x = 0; x < img.w; ++x) {
    const int sx = x0 + x;
    // sx / 3 stretches the first octave three times wider, giving broad ranges with finer bumps
    // from the second.
    const float far = valueNoise(sx / 3, 0, 90, 61) * 0.7f + valueNoise(sx, 0, 70, 62) * 0.3f;
    // Peaks lie between 150 and 260 px down; rows above them are left untouched.
    const int peak = 150 + int(far * 110.0f);
    const float near = valueNoise(sx, 0, 240, 63);
    // The snowfield starts 300 to 350 px down.
    const int field = 300 + int(near * 50.0f);
    for (int y = peak; y < img.h; ++y) {
      // Only kClear pixels are filled, as with the cave wall.
      if (img.get(x, y) != kClear) continue;
      Colour c;
      if (y < field) {
        // Mountain: white above the snow line, blue rock below.
        const bool snowCap = y < peak + 36 + int(stageHash(sx / 5, 1, 64) * 10.0f);
        c = snowCap ? rgb(224, 232, 246) : rgb(150, 164, 200);
        // Alternate pixels of the crest row are brighter.
        if (((sx + y) & 1) && y == peak) c = rgb(250, 252, 255);
        // About 12 % of the rock below the snow line gets darker streaks.
        if (stageHash(sx / 4 + y / 8, 2, 65) < 0.12f && !snowCap) c = rgb(126, 140, 184);
      } else {
        // The field darkens over 160 px below its edge, with a line on its first row.
        c = mix(rgb(232, 240, 252), rgb(198, 214, 238), std::clamp(float(y - field) / 160.0f, 0.0f, 1.0f));
        if (y == field) c = rgb(176, 194, 226);
      }
      img.set(x, y, c);
    }
  }
}

void paintSnow(Image& img, const morvu::TileMap& map, int stageId, int x0) {
  paintSnowfield(img, x0);
  // The column window is eight cells wider than the picture on each side.
  const int c0 = std::max(0, x0 / kCellSize - 8), c1 = std::min(399, (x0 + img.w) / kCellSize + 8);
  Rng rng(uint32_t(stageId) * 6271u + 11u);
  int c = c0 + rng.range(1, 3);
  while (c < c1) {
    const int pick = rng.range(0, 99);
    const int row = stageLevelGround(map, c - 1, c + 1);
    const int x = c * kCellSize + rng.range(0, 31) - x0;
    if (row > 3) {
      const int gy = row * kCellSize;
      // Pine heights run from 110 to 199 px, capped at gy - 30 so the top stays 30 px below the
      // picture's top. Odds: 42 % pines, 20 % drifts, 16 % ice, 22 % rocks.
      if (pick < 42) paintSnowPine(img, x, gy, std::min(gy - 30, 110 + rng.range(0, 90)));
      else if (pick < 62) paintDrift(img, x, gy + 4, 40 + rng.range(0, 40));
      else if (pick < 78) paintIceSpikes(img, x, gy, 6 + rng.range(0, 6));
      else paintRock(img, x, gy, 22 + rng.range(0, 20), rgb(236, 242, 252), rgb(140, 150, 184), kSnowInk);
    }
    c += rng.range(2, 5);
  }
}

// Pits read as chasms: the backdrop darkens downwards in every column with
// no ground, from the height of the ground beside it.
void darkenChasms(Image& img, const morvu::TileMap& map, int x0, Colour deep) {
  for (int x = 0; x < img.w; ++x) {
    const int column = (x0 + x) / kCellSize;
    // Columns whose ground reaches the bottom are left alone.
    if (stageGroundRow(map, column) >= 0) continue;
    // From the lower of the two rims, so the dark stays inside the pit.
    int left = -1, right = -1;
    // Searches up to 12 columns each way for the nearest ground on that side.
    for (int c = column - 1; c >= column - 12 && left < 0; --c) left = stageGroundRow(map, c);
    for (int c = column + 1; c <= column + 12 && right < 0; ++c) right = stageGroundRow(map, c);
    // The larger row is the lower rim. With no ground found within reach, row 11 is used.
    const int rim = std::max(left, right) < 0 ? 11 : std::max(left, right);
    // Darkening starts 8 px below the rim, and never lower than 400.
    const int y0 = std::min(rim * kCellSize + 8, 400);
    for (int y = y0; y < img.h; ++y) {
      // The mix ramps from 35 % at y0 to 95 % at 70 px below it.
      const float t = std::min(1.0f, float(y - y0) / 70.0f);
      img.set(x, y, mix(img.get(x, y), deep, 0.35f + 0.6f * t));
    }
  }
}

}  // namespace

void paintRegionScenery(Image& img, const morvu::TileMap& map, int stageId, StageTheme theme, int x0) {
  switch (theme) {
    case StageTheme::Underground:
      paintUnderground(img, map, stageId, x0);
      // Chasms are darkened after the props, so props inside pits darken too. Coast stages get no
      // chasm pass.
      darkenChasms(img, map, x0, rgb(12, 8, 16));
      break;
    case StageTheme::Coast: paintCoast(img, map, stageId, x0); break;
    case StageTheme::Snow:
      paintSnow(img, map, stageId, x0);
      darkenChasms(img, map, x0, rgb(36, 46, 90));
      break;
    default: break;
  }
}

void paintWaterLine(Image& img, const morvu::TileMap& map, int stageId, int x0) {
  // Only the coast's water stages get the line.
  if (stageTheme(stageId) != StageTheme::Coast || !morvu::isWaterStage(stageId)) return;
  // Ground under the water is cooler and darker, so the line reads across walls too.
  for (int y = kWaterY + 3; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      // Only pixels in solid cells from 3 px below the line are tinted, 35 % toward blue; clear
      // pixels stay clear.
      const int sx = x0 + x;
      if (gridCell(map, sx / kCellSize, y / kCellSize) != CellSolid) continue;
      const Colour c = img.get(x, y);
      if (c != kClear) img.set(x, y, mix(c, rgb(40, 96, 150), 0.35f));
    }
  // The surface: a light foam line with a darker edge below, over everything
  // but the ladders.
  for (int x = 0; x < img.w; ++x) {
    const int sx = x0 + x;
    // The cell at the water line's row decides; ladder columns keep no foam.
    const int8_t cell = gridCell(map, sx / kCellSize, kWaterY / kCellSize);
    if (cell == morvu::CellLadder || cell == morvu::CellLadderTop) continue;
    // Uses stage x so the wave joins across strips; the rounded sine shifts the line by -1, 0 or
    // +1 px.
    const int wave = int(std::lround(std::sin(float(sx) / 9.0f) * 1.2f));
    // Foam row, then a pale row, then a dark edge below.
    img.set(x, kWaterY - 1 + wave, rgb(236, 250, 255));
    img.set(x, kWaterY + wave, rgb(188, 230, 244));
    img.set(x, kWaterY + 1 + wave, rgb(60, 130, 180));
  }
}

}  // namespace gen
