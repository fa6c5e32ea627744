// Settings under a roof of leaves, rock or stone: forest, cave, sea grotto,
// crypt and hive. Each is lit by one source the figures are graded against.
#include <algorithm>
#include <cmath>

#include "illustration_backdrop.h"
#include "illustration_props.h"

namespace gen::ill {
namespace {

// Filled positionally by the tables in palette(), so this field order must match every row there:
// inserting or reordering a field shifts all the colours that follow it. lightPosX and lightPosY
// are picture pixels and feed the distance terms in falloff and rockWall and the glow centres. The
// crypt rows leave them at 0, 0, the top-left corner.
struct Pal {
  Colour light;              // the brightest thing in the room (sky through leaves, torch, crystal)
  Colour far, mid, near;     // receding layers of trunk or rock, far to near
  Colour crest, floor, front;
  Colour fog;
  // Passed to hazeRows as its last alpha argument. The forest scales it per trunk layer (0.6 and
  // 1.2, or 0.6 and 0.6 for the nearest layer); the other settings pass it unscaled.
  float fogAlpha;
  Colour accent;             // glows: mushrooms, crystals, flames, honey
  float lightPosX, lightPosY;  // where the light comes from on the picture
  // paintIndoor returns this unchanged. Its lightX also decides which side of trunks, rocks,
  // stalactites and canopy scallops is drawn lit.
  Mood mood;
};

// Divides the light direction by its length so Mood always carries a unit vector: (0.4, -0.9) has
// length about 0.985 and becomes about (0.406, -0.914). Both components at zero would divide by
// zero; every row in palette() passes a nonzero ly.
Mood mk(Colour key, Colour amb, Colour sh, Colour ink, float lx, float ly) {
  float n = std::hypot(lx, ly);
  return Mood{key, amb, sh, ink, lx / n, ly / n};
}

// Looks up the palette for one roofed setting. Variants outside a table are clamped to its ends,
// so a forest variant of -2 gives row 0 and 12 gives row 8. Any setting without a case here, Hive
// included, falls to the single hive palette and ignores v.
Pal palette(Setting s, int v) {
  switch (s) {
    case Setting::Forest: {
      // A function-local static array is built once, on first use. The Pal is returned by value,
      // so callers work on their own copy and the table stays constant.
      static const Pal kForest[] = {
          // 0 mossy morning
          {rgb(214, 236, 170), rgb(110, 140, 96), rgb(54, 78, 52), rgb(30, 44, 30), rgb(150, 190, 84), rgb(70, 100, 50),
           rgb(30, 46, 26), rgb(190, 220, 170), 0.25f, rgb(255, 250, 200), 420, 0,
           mk(rgb(255, 240, 180), rgb(205, 220, 185), rgb(30, 60, 70), rgb(10, 18, 14), 0.4f, -0.9f)},
          // 1 violet dusk
          {rgb(190, 150, 210), rgb(96, 76, 120), rgb(50, 38, 70), rgb(28, 20, 40), rgb(140, 110, 150),
           rgb(60, 46, 70), rgb(26, 20, 34), rgb(170, 130, 190), 0.25f, rgb(255, 200, 255), 200, 0,
           mk(rgb(255, 190, 230), rgb(180, 160, 200), rgb(30, 20, 70), rgb(12, 8, 20), -0.4f, -0.9f)},
          // 2 bright noon
          {rgb(236, 252, 190), rgb(130, 170, 100), rgb(70, 110, 60), rgb(36, 60, 34), rgb(180, 220, 90),
           rgb(90, 140, 56), rgb(40, 70, 30), rgb(220, 240, 190), 0.22f, rgb(255, 255, 210), 330, 0,
           mk(rgb(255, 246, 190), rgb(240, 245, 220), rgb(40, 80, 90), rgb(12, 22, 14), 0.3f, -0.95f)},
          // 3 fairy ring at dusk, the mushrooms glow
          {rgb(110, 150, 190), rgb(50, 76, 110), rgb(28, 44, 70), rgb(16, 24, 40), rgb(90, 130, 130),
           rgb(34, 56, 60), rgb(14, 24, 28), rgb(90, 130, 170), 0.25f, rgb(120, 255, 230), 120, 0,
           mk(rgb(150, 255, 230), rgb(140, 160, 190), rgb(20, 20, 70), rgb(6, 10, 20), -0.5f, -0.86f)},
          // 4 poisoned wood, violet haze
          {rgb(170, 210, 110), rgb(90, 80, 110), rgb(50, 44, 70), rgb(26, 22, 38), rgb(150, 170, 80),
           rgb(64, 70, 50), rgb(28, 28, 30), rgb(160, 100, 180), 0.3f, rgb(210, 255, 120), 400, 0,
           mk(rgb(220, 255, 140), rgb(175, 175, 185), rgb(50, 20, 80), rgb(12, 8, 18), 0.4f, -0.9f)},
          // 5 deep night, shafts of moonlight
          {rgb(90, 110, 170), rgb(36, 46, 80), rgb(20, 26, 48), rgb(10, 14, 26), rgb(90, 110, 140),
           rgb(28, 36, 50), rgb(12, 16, 24), rgb(60, 80, 130), 0.2f, rgb(200, 220, 255), 250, 0,
           mk(rgb(200, 220, 255), rgb(120, 130, 170), rgb(10, 14, 60), rgb(4, 6, 16), -0.3f, -0.95f)},
          // 6 autumn
          {rgb(255, 220, 150), rgb(160, 110, 80), rgb(90, 60, 46), rgb(46, 30, 26), rgb(230, 150, 70),
           rgb(130, 76, 40), rgb(60, 34, 24), rgb(240, 200, 160), 0.22f, rgb(255, 180, 80), 450, 0,
           mk(rgb(255, 200, 120), rgb(235, 205, 180), rgb(70, 40, 90), rgb(20, 10, 10), 0.5f, -0.86f)},
          // 7 ancient wood at twilight, gold shafts
          {rgb(150, 160, 200), rgb(80, 86, 116), rgb(44, 48, 70), rgb(22, 24, 38), rgb(170, 160, 110),
           rgb(60, 64, 56), rgb(24, 26, 28), rgb(130, 140, 180), 0.25f, rgb(255, 220, 140), 300, 0,
           mk(rgb(255, 220, 150), rgb(170, 170, 195), rgb(26, 30, 80), rgb(8, 8, 18), 0.2f, -0.98f)},
          // 8 hot afternoon
          {rgb(255, 236, 160), rgb(150, 150, 90), rgb(80, 90, 50), rgb(40, 46, 28), rgb(210, 200, 90),
           rgb(110, 110, 50), rgb(50, 50, 26), rgb(250, 230, 170), 0.2f, rgb(255, 230, 120), 520, 0,
           mk(rgb(255, 220, 130), rgb(240, 230, 200), rgb(60, 60, 100), rgb(18, 16, 10), 0.7f, -0.7f)},
      };
      // Nine rows, indices 0 to 8; the clamp bound has to grow with the table.
      return kForest[std::clamp(v, 0, 8)];
    }
    case Setting::Cave: {
      static const Pal kCave[] = {
          // 0 damp grey-green tunnel, pale light from a shaft above
          {rgb(200, 230, 190), rgb(80, 96, 92), rgb(52, 64, 64), rgb(28, 36, 38), rgb(130, 150, 120),
           rgb(58, 70, 62), rgb(24, 30, 28), rgb(100, 130, 120), 0.25f, rgb(200, 255, 200), 330, 120,
           mk(rgb(220, 255, 210), rgb(185, 195, 185), rgb(20, 30, 60), rgb(6, 10, 12), 0.2f, -0.98f)},
          // 1 torchlit hollow in purple-grey stone
          {rgb(255, 170, 80), rgb(84, 70, 90), rgb(56, 46, 64), rgb(30, 24, 36), rgb(230, 150, 90),
           rgb(76, 60, 70), rgb(30, 22, 30), rgb(120, 80, 90), 0.2f, rgb(255, 160, 60), 520, 230,
           mk(rgb(255, 160, 70), rgb(190, 145, 130), rgb(40, 20, 60), rgb(12, 6, 8), 0.9f, -0.44f)},
          // 2 blue crystals
          {rgb(140, 220, 255), rgb(40, 60, 96), rgb(26, 38, 66), rgb(14, 20, 38), rgb(110, 170, 210),
           rgb(34, 48, 74), rgb(14, 18, 32), rgb(60, 100, 150), 0.25f, rgb(120, 220, 255), 140, 300,
           mk(rgb(140, 220, 255), rgb(135, 150, 190), rgb(16, 20, 70), rgb(4, 6, 16), -0.8f, -0.6f)},
          // 3 a mouth open to the moon
          {rgb(210, 225, 255), rgb(50, 54, 80), rgb(32, 34, 54), rgb(16, 16, 30), rgb(140, 150, 190),
           rgb(40, 42, 60), rgb(16, 16, 26), rgb(90, 100, 150), 0.2f, rgb(240, 240, 220), 200, 110,
           mk(rgb(210, 225, 255), rgb(135, 140, 180), rgb(14, 14, 60), rgb(4, 4, 14), -0.6f, -0.8f)},
      };
      // Four rows, indices 0 to 3.
      return kCave[std::clamp(v, 0, 3)];
    }
    case Setting::Grotto: {
      static const Pal kGrotto[] = {
          // 0 sea cave, daylight through the mouth
          {rgb(170, 255, 240), rgb(40, 100, 110), rgb(24, 66, 76), rgb(12, 36, 44), rgb(130, 210, 190),
           rgb(50, 100, 96), rgb(18, 44, 46), rgb(80, 170, 170), 0.25f, rgb(255, 150, 170), 320, 150,
           mk(rgb(190, 255, 240), rgb(160, 200, 205), rgb(10, 30, 80), rgb(4, 14, 20), 0.0f, -1.0f)},
          // 1 the deep, lit only by glowing things
          {rgb(100, 160, 255), rgb(20, 40, 90), rgb(12, 26, 62), rgb(6, 14, 34), rgb(70, 130, 210),
           rgb(20, 40, 80), rgb(8, 14, 30), rgb(30, 60, 130), 0.3f, rgb(120, 255, 220), 320, 120,
           mk(rgb(130, 255, 230), rgb(120, 140, 195), rgb(10, 10, 70), rgb(2, 6, 16), -0.5f, -0.86f)},
      };
      // Two rows, indices 0 and 1.
      return kGrotto[std::clamp(v, 0, 1)];
    }
    case Setting::Crypt: {
      static const Pal kCrypt[] = {
          // 0 green witch-fire
          {rgb(150, 255, 150), rgb(70, 80, 76), rgb(44, 52, 50), rgb(22, 28, 28), rgb(120, 150, 120),
           rgb(50, 60, 56), rgb(20, 24, 24), rgb(80, 120, 100), 0.2f, rgb(120, 255, 140), 0, 0,
           mk(rgb(150, 255, 160), rgb(150, 175, 160), rgb(10, 30, 50), rgb(4, 10, 10), -0.7f, -0.7f)},
          // 1 torches
          {rgb(255, 190, 110), rgb(90, 74, 70), rgb(58, 46, 46), rgb(30, 24, 26), rgb(190, 140, 100),
           rgb(70, 56, 50), rgb(26, 20, 20), rgb(120, 90, 80), 0.2f, rgb(255, 170, 70), 0, 0,
           mk(rgb(255, 180, 100), rgb(195, 170, 160), rgb(30, 20, 60), rgb(10, 6, 8), 0.7f, -0.7f)},
          // 2 the throne hall, violet flames
          {rgb(220, 160, 255), rgb(70, 56, 96), rgb(44, 34, 64), rgb(22, 16, 34), rgb(160, 120, 200),
           rgb(56, 42, 76), rgb(20, 14, 28), rgb(110, 80, 150), 0.2f, rgb(200, 130, 255), 0, 0,
           mk(rgb(220, 170, 255), rgb(170, 150, 195), rgb(30, 10, 60), rgb(8, 4, 14), 0.0f, -1.0f)},
      };
      // Three rows, indices 0 to 2.
      return kCrypt[std::clamp(v, 0, 2)];
    }
    default:  // hive
      return {rgb(255, 220, 120), rgb(200, 130, 40), rgb(150, 90, 30), rgb(90, 50, 20), rgb(255, 200, 90),
              rgb(170, 100, 30), rgb(80, 44, 16), rgb(255, 200, 110), 0.2f, rgb(255, 190, 60), 320, 120,
              mk(rgb(255, 210, 110), rgb(230, 190, 150), rgb(80, 30, 40), rgb(20, 8, 4), 0.0f, -1.0f)};
  }
}

// Away from the room's light everything sinks into its darkest tone.
void falloff(Image& img, const Pal& p, float most) {
  // Darkens each pixel by its distance from the palette's light. d is that distance in units of
  // 560 px, and the weight is a = clamp(1.1 d - 0.15, 0, most). A pixel 280 px away has d = 0.5
  // and gets a = 0.40. Anything within about 76 px is untouched, and with most = 0.8 the cap is
  // reached at about 484 px.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      float d = std::hypot(float(x) - p.lightPosX, float(y) - p.lightPosY) / 560.0f;
      float a = std::clamp(d * 1.1f - 0.15f, 0.0f, most);
      // Indexes px directly with stride kW, so img must be the full kW by kH picture.
      Colour& c = img.px[size_t(y) * kW + x];
      c = mix(c, p.near, a);
    }
}

// Rock face: overlapping boulders, each a faceted slab lit from the room's light,
// the dark crevices between them left in the deepest tone.
void rockWall(Image& img, uint32_t seed, const Pal& p, float lightX, float lightY) {
  // Pre-filling with the darkest tone is what leaves the crevices: wherever no boulder lands,
  // p.near shows through.
  img.fill(p.near);
  // Seeded only from seed, so the same seed always lays out the same wall. Every call below
  // advances this one sequence, so adding a draw shifts every later boulder.
  Rng rng(seed);
  for (int i = 0; i < 80; ++i) {
    // Centres may fall 40 px past either side and 30 px above the top, so boulders overlap the
    // frame edges instead of leaving gaps there.
    float cx = float(rng.range(-40, kW + 40)), cy = float(rng.range(-30, int(kFloorTop) + 20));
    float r = rng.between(36, 100);
    // Each boulder is an octagon. Vertex k sits near angle k times 0.785 rad (about 45 degrees)
    // with a random twist of up to 0.2, at 70 to 100 percent of r. Heights are squashed by 0.75,
    // so boulders come out wider than tall.
    float xs[8], ys[8];
    for (int k = 0; k < 8; ++k) {
      float a = float(k) * 0.785f + rng.between(-0.2f, 0.2f), rr = r * rng.between(0.7f, 1.0f);
      xs[k] = cx + std::cos(a) * rr;
      ys[k] = cy + std::sin(a) * rr * 0.75f;
    }
    // t is brightness from nearness to the light. A boulder 140 px away has d = 0.25 and gets t =
    // 0.5 give or take 0.15. One 504 px or more away always gets t = 0.
    float d = std::hypot(cx - p.lightPosX, cy - p.lightPosY) / 560.0f;
    float t = std::clamp(0.75f - d + rng.between(-0.15f, 0.15f), 0.0f, 1.0f);
    Colour body = mix(p.mid, p.far, t), lit = mix(body, p.crest, 0.15f + 0.25f * t);
    // Order matters here. The full octagon is filled in the rim colour first. The same shape,
    // shrunk to 80 percent about its centre, is then filled over it in body, so only an outer ring
    // keeps the rim tone.
    img.fillPolygon(xs, ys, 8, mix(body, p.near, 0.35f));  // rim in shadow
    float inset = 0.8f;
    for (int k = 0; k < 8; ++k) {
      xs[k] = cx + (xs[k] - cx) * inset;
      ys[k] = cy + (ys[k] - cy) * inset;
    }
    img.fillPolygon(xs, ys, 8, body);
    // The facet turned to the light.
    float fx[4], fy[4];
    // Picks three neighbouring vertices on the side facing the light. Screen y grows downward, so
    // vertex 6 is near the top and vertex 0 near the right. With lightX >= 0 and lightY <= 0 it
    // takes 6, 7, 0; with lightX < 0 it takes 4, 5, 6. A positive lightY starts two vertices
    // later.
    int k0 = (lightX >= 0 ? 6 : 4) + (lightY > 0 ? 2 : 0);
    for (int k = 0; k < 3; ++k) {
      fx[k] = xs[(k0 + k) % 8];
      fy[k] = ys[(k0 + k) % 8];
    }
    // The fourth corner is moved from the centre along (lightX, lightY), by 0.15 r across and 0.12
    // r down. The facet therefore runs from the chosen arc in to a point just off the centre.
    fx[3] = cx + lightX * r * 0.15f;
    fy[3] = cy + lightY * r * 0.12f;
    img.fillPolygon(fx, fy, 4, lit);
  }
  // Runs after all 80 boulders, so the distance darkening lies over the whole wall at once. It is
  // capped at 0.8 rather than 1.
  falloff(img, p, 0.8f);
}

// Fourteen triangles hang from y = -1, so their bases sit flush with the top edge. Each then gets
// a second triangle in p.mid on the side lightX points to. It runs from the outer base corner to a
// point 0.2 w past the centre and down to the same tip. For w = 30 and lightX >= 0, that lit part
// spans base x + 15 to x + 6.
void stalactites(Image& img, uint32_t seed, const Pal& p, float lightX) {
  Rng rng(seed);
  for (int i = 0; i < 14; ++i) {
    float x = float(rng.range(0, kW)), w = float(rng.range(12, 40)), h = float(rng.range(30, 130));
    float xs[] = {x - w / 2, x + w / 2, x + rng.between(-3, 3)};
    float ys[] = {-1, -1, h};
    img.fillPolygon(xs, ys, 3, p.near);
    float side = lightX >= 0 ? 1.0f : -1.0f;
    float lx[] = {x + side * w / 2, x + side * w * 0.2f, xs[2]};
    float ly[] = {-1, -1, h};
    img.fillPolygon(lx, ly, 3, p.mid);
  }
}

// The glow is drawn first so the handle and flame cover it. The handle runs 18 px down from y,
// with a 12 px crosspiece at y - 2. The flame is a four-point shape from y - 2 up to a tip at y -
// 24, with its fourth point at (x + 2, y - 12). A smaller core triangle in add(flame, grey) is
// drawn last, on top.
void torch(Image& img, float x, float y, Colour flame) {
  glow(img, x, y - 10, 150, flame, 0.5f);
  img.fillRect(int(x) - 3, int(y), 6, 18, rgb(60, 40, 30));
  img.fillRect(int(x) - 6, int(y) - 2, 12, 4, rgb(90, 70, 50));
  float xs[] = {x - 6, x, x + 6, x + 2};
  float ys[] = {y - 2, y - 24, y - 2, y - 12};
  img.fillPolygon(xs, ys, 4, flame);
  float cx[] = {x - 3, x, x + 3};
  float cy[] = {y - 2, y - 14, y - 2};
  img.fillPolygon(cx, cy, 3, add(flame, rgb(120, 120, 120)));
}

// Running-bond brickwork over rows 0 to y1 inclusive: courses are 22 px tall, bricks 48 px wide,
// and odd courses shift 24 px. For x = 30, y = 25 the course is 1 (odd) and inRow is 3. The
// shifted x is 54, so bx = 1 and inBrick = 6, an interior pixel.
void bricks(Image& img, uint32_t seed, const Pal& p, int y1) {
  for (int y = 0; y <= y1; ++y) {
    int row = y / 22, inRow = y % 22;
    for (int x = 0; x < img.w; ++x) {
      int bx = (x + (row & 1) * 24) / 48, inBrick = (x + (row & 1) * 24) % 48;
      Colour c;
      // Row 0 and column 0 of each brick are mortar, row 1 is a lit top edge, and row 21 and
      // column 47 are a shaded edge. The interior tone is hashed on brick and course, not on the
      // pixel, so a whole brick takes one of two tones.
      if (inRow == 0 || inBrick == 0) c = p.near;
      else if (inRow == 1) c = mix(p.mid, p.crest, 0.3f);  // top edges catch the light
      else if (inRow == 21 || inBrick == 47) c = scale(p.mid, 0.8f);
      else c = hash01(bx, row, seed) > 0.6f ? mix(p.mid, p.far, 0.5f) : p.mid;
      // This second hash works per pixel and on its own seed. Any pixel above 0.97 is darkened to
      // 85 percent on top of whatever tone it already has.
      if (hash01(x, y, seed + 1) > 0.97f) c = scale(c, 0.85f);  // grit
      // Writes with img.w as stride and no row check, so y1 must be below img.h.
      img.px[size_t(y) * img.w + x] = c;
    }
  }
}

// Fills every row from y0 to the bottom with floor colour shaded toward front. Seams are darkened
// to 65 percent.
void tiles(Image& img, const Pal& p, int y0) {
  // Flagstones in perspective, vanishing towards the middle of the wall.
  for (int y = y0; y < img.h; ++y) {
    float depth = float(y - y0 + 12);
    // depth starts at 12 on row y0 and grows by one per row. A row seam falls wherever 7 ln(depth)
    // crosses an integer, so seams spread apart going down. Depths 12 and 13 give 17.39 and 17.95,
    // so no seam. Depths 13 and 14 give 17.95 and 18.47, so a seam.
    bool seamRow = int(std::log(depth) * 7) != int(std::log(depth + 1) * 7);
    for (int x = 0; x < img.w; ++x) {
      float u = (float(x) - 320.0f) / depth;
      // u is the offset from x = 320 divided by depth. A column seam falls where 1.2 u crosses an
      // integer between this pixel and the next, so seams are depth / 1.2 px apart. That is 10 px
      // on the first row and 100 px at depth 120, all converging toward x = 320.
      bool seamCol = int(std::floor(u * 1.2f)) != int(std::floor((u + 1.0f / depth) * 1.2f));
      // t runs from 0 on row y0 to just under 1 on the last row.
      float t = float(y - y0) / float(img.h - y0);
      Colour c = mix(p.floor, p.front, t);
      if (seamRow || seamCol) c = scale(c, 0.65f);
      img.px[size_t(y) * img.w + x] = c;
    }
  }
  // The 2-px crest line is drawn after the tiles, so it sits over the first floor rows.
  img.fillRect(0, y0, img.w, 2, p.crest);
}

// Radiates from a corner. Five spokes run at 0.2 to 1.4 rad, mirrored by dir: 1 spreads right, -1
// spreads left. Three rings follow at r/3.5, 2r/3.5 and 3r/3.5. Each ring is four chords between
// neighbouring spoke angles, with the far end of each chord drawn at 95 percent of the ring
// radius.
void cobweb(Image& img, float x, float y, float r, int dir, Colour c) {
  for (int k = 0; k < 5; ++k) {
    float a = 0.2f + k * 0.3f;
    img.line(int(x), int(y), int(x + dir * std::cos(a) * r), int(y + std::sin(a) * r), c);
  }
  for (int ring = 1; ring <= 3; ++ring) {
    float rr = r * ring / 3.5f;
    for (int k = 0; k < 4; ++k) {
      float a0 = 0.2f + k * 0.3f, a1 = a0 + 0.3f;
      img.line(int(x + dir * std::cos(a0) * rr), int(y + std::sin(a0) * rr), int(x + dir * std::cos(a1) * rr * 0.95f),
               int(y + std::sin(a1) * rr * 0.95f), c);
    }
  }
}

}  // namespace

// All random props here draw from one rng seeded with seed + 5, in code order. The same Backdrop
// therefore always paints the same picture, and adding or moving a call changes where every later
// prop falls.
Mood paintIndoor(Image& img, const Backdrop& b) {
  Pal p = palette(b.setting, b.variant);
  const float lx = p.mood.lightX;
  Rng rng(b.seed + 5);
  switch (b.setting) {
    case Setting::Forest: {
      // The gradient covers rows 0 to kFloorTop only; lower rows are left to groundBand and grass.
      gradientRows(img, 0, int(kFloorTop), {mix(p.light, p.far, 0.35f), p.light, mix(p.light, p.far, 0.5f)});
      // Three depths of trunks: 12, then 8, then 4. Widths are multiplied by 1.4 times (layer +
      // 1), and bases drop 6 px per layer. Haze is laid after each layer, so the farthest trunks
      // are fogged three times and the nearest once.
      for (int layer = 0; layer < 3; ++layer) {
        int count = 12 - layer * 4;
        Colour body = layer == 0 ? mix(p.far, p.light, 0.45f) : (layer == 1 ? p.far : p.mid);
        for (int i = 0; i < count; ++i) {
          float x = float(rng.range(-20, kW + 20)), w = float(rng.range(8, 16)) * float(layer + 1) * 1.4f;
          trunk(img, x, kFloorTop + float(layer * 6), w, body, mix(body, p.light, 0.3f), scale(body, 0.8f), lx);
        }
        hazeRows(img, 0, int(kFloorTop), p.fog, p.fogAlpha * 0.6f, p.fogAlpha * (layer == 2 ? 0.6f : 1.2f));
      }
      // The canopy: two ragged layers of foliage, a hazy far one and a dark near one,
      // scalloped along their lower edge and flecked with lit and shaded leaves.
      Colour leaf = b.variant == 6 ? rgb(160, 76, 40) : scale(p.mid, 0.9f);
      Colour leafLit = b.variant == 6 ? rgb(236, 146, 60) : mix(p.mid, p.light, 0.4f);
      Colour leafDark = mix(scale(leaf, 0.7f), p.mood.shadow, 0.3f);
      for (int layer = 0; layer < 2; ++layer) {
        Colour body = layer == 0 ? mix(leaf, p.light, 0.35f) : leaf;
        Colour lit = layer == 0 ? mix(leafLit, p.light, 0.35f) : leafLit;
        Colour dark = layer == 0 ? mix(leafDark, p.light, 0.3f) : leafDark;
        // Each canopy layer takes its lower edge from its own seeded Profile. The solid fill stops
        // at base + amp * edge.at(x) - amp / 2. Where edge.at gives 0.5, the near layer ends at
        // row 70 and the far one at row 120.
        Profile edge(b.seed + 20 + uint32_t(layer), 70, 3);
        float base = layer == 0 ? 120.0f : 70.0f, amp = layer == 0 ? 70.0f : 90.0f;
        for (int x = 0; x < kW; ++x) {
          int bottom = int(base + amp * edge.at(float(x)) - amp * 0.5f);
          for (int y = 0; y < bottom && y < kH; ++y) img.px[size_t(y) * kW + x] = body;
        }
        // A separate Rng for scallops and leaves. How many scallops fit does not change the main
        // rng, which the shafts and toadstools below still use.
        Rng lr(b.seed + 30 + uint32_t(layer));
        for (int x = -10; x < kW + 10; x += lr.range(7, 13)) {  // scallops
          // x starts at -10 so the first scallop overlaps the left edge, but the profile is
          // sampled at 0 for those columns.
          float bottom = base + amp * edge.at(float(std::max(0, x))) - amp * 0.5f;
          float r = lr.between(6, 13);
          img.fillCircle(float(x), bottom, r, body);
          // The highlight is a smaller disc, 0.55 r across, nudged 2 lx px sideways and 0.4 r up
          // from the scallop's centre.
          img.fillCircle(float(x) + lx * 2, bottom - r * 0.4f, r * 0.55f, lit);
        }
        // Up to 900 random attempts. A leaf lands only where the pixel still equals the layer's
        // body colour, so scallop highlights, earlier leaves and anything outside this layer are
        // skipped.
        for (int i = 0; i < 900; ++i) {  // leaves
          int x = lr.range(0, kW - 1), y = lr.range(0, int(base + amp * 0.5f));
          if (img.get(x, y) != body) continue;
          bool up = lr.range(0, 2) == 0;
          img.fillEllipse(float(x), float(y), 3.5f, 2.2f, up ? lit : dark);
        }
      }
      // Four shafts, each slanting 120 px per unit of lx between y = 40 and 40 px below kFloorTop.
      for (int i = 0; i < 4; ++i) {
        float x = float(rng.range(40, 600));
        shaft(img, x, 40, x + 120 * lx, kFloorTop + 40, 20, 90, p.light, 0.22f);
      }
      groundBand(img, b.seed + 4, kFloorTop, 14, p.crest, p.floor, p.front);
      grass(img, b.seed + 7, int(kFloorTop) - 4, kH - 1, 500, 10, scale(p.front, 0.9f), p.crest);
      // Variants 3 and 4 only. Toadstools grow toward the viewer: r = 3 + 0.06 per px below
      // kFloorTop, so one 100 px down has r = 9 and a glow radius of 45. The stem is kept at least
      // 1 px wide.
      if (b.variant == 3 || b.variant == 4)  // glowing toadstools in the grass
        for (int i = 0; i < 16; ++i) {
          float x = float(rng.range(0, kW)), y = float(rng.range(int(kFloorTop) + 6, kH - 6));
          float r = 3 + (y - kFloorTop) * 0.06f;
          glow(img, x, y - r, r * 5, p.accent, 0.35f);
          img.fillRect(int(x - r * 0.25f), int(y - r), std::max(1, int(r * 0.5f)), int(r) + 1, rgb(230, 220, 200));
          img.fillEllipse(x, y - r, r, r * 0.6f, p.accent);
        }
      // Variant 6 only: three leaf colours scattered across the ground through the flower routine.
      if (b.variant == 6) {  // fallen leaves
        const Colour fallen[] = {rgb(230, 140, 50), rgb(200, 80, 40), rgb(250, 190, 80)};
        flowers(img, b.seed + 8, int(kFloorTop), kH - 1, 400, fallen, 3);
      }
      break;
    }
    case Setting::Cave:
    case Setting::Grotto: {
      // Cave and grotto share the rock wall and every step below, except where a branch tests the
      // setting or variant.
      rockWall(img, b.seed, p, lx, p.mood.lightY);
      // Variant 3 of the cave paints a whole night sky into its own image. It then copies that sky
      // into an ellipse centred at (230, 120) with radii 190 and 150, limited to rows above 300.
      // The noise term (rim - 0.5) * 0.5 shifts the inside test per pixel, so the mouth's rim is
      // ragged.
      if (b.setting == Setting::Cave && b.variant == 3) {  // the cave mouth and the moon beyond
        Noise2 rim(b.seed + 9, 16);
        Image sky(kW, kH);
        gradientRows(sky, 0, 300, {rgb(10, 14, 40), rgb(30, 40, 90), rgb(70, 80, 130)});
        stars(sky, b.seed + 1, 120, 240, rgb(240, 240, 255));
        glow(sky, p.lightPosX, p.lightPosY, 160, p.accent, 0.4f);
        disc(sky, p.lightPosX, p.lightPosY, 40, p.accent, 1.0f);
        for (int y = 0; y < 300; ++y)
          for (int x = 0; x < kW; ++x) {
            float dx = (float(x) - 230) / 190.0f, dy = (float(y) - 120) / 150.0f;
            if (dx * dx + dy * dy + (rim.at(float(x), float(y)) - 0.5f) * 0.5f < 1)
              img.px[size_t(y) * kW + x] = sky.px[size_t(y) * kW + x];
          }
      }
      // Grotto: a glow at the light first. Then, on every third row from 20 to 329, pixels are
      // tinted where a sine warped by a second sine of y exceeds 0.93 and a hash of x / 3 passes.
      // Water then covers from row 330 down.
      if (b.setting == Setting::Grotto) {  // light rippling on the rock
        glow(img, p.lightPosX, p.lightPosY, 260, p.light, 0.35f);
        for (int y = 20; y < 330; y += 3)
          for (int x = 0; x < kW; ++x)
            if (std::sin(float(x) * 0.08f + std::sin(float(y) * 0.05f) * 3) > 0.93f && hash01(x / 3, y, 5) > 0.4f)
              img.plotMix(x, y, p.light, 0.25f);
        water(img, 330, kH - 1, p.mid, 0.45f, p.light);
      }
      // Drawn after the wall, the moon mouth and the ripples, so the stalactites hang in front of
      // all three.
      stalactites(img, b.seed + 2, p, lx);
      hazeRows(img, 200, int(kFloorTop), p.fog, 0, p.fogAlpha);
      // Variant 1 puts the torch exactly at the palette's light position, the same point the
      // falloff and boulder shading were measured from.
      if (b.setting == Setting::Cave && b.variant == 1) torch(img, p.lightPosX, p.lightPosY, p.accent);
      // Variant 2: five clusters of three prisms. The middle prism is h tall and the side ones 0.6
      // h, placed 0.25 h to either side. Each is a pentagon with a pointed top whose right half is
      // painted over in p.light. For h = 40 the prisms are 11.2 px wide and 10 px apart.
      if (b.setting == Setting::Cave && b.variant == 2)  // crystal clusters
        for (int i = 0; i < 5; ++i) {
          float x = float(rng.range(0, kW)), y = float(rng.range(330, 400)), h = float(rng.range(30, 70));
          glow(img, x, y - h / 2, h * 1.8f, p.accent, 0.3f);
          for (int k = -1; k <= 1; ++k) {
            float cx = x + k * h * 0.25f, ch = h * (k == 0 ? 1.0f : 0.6f), cw = h * 0.14f;
            float xs[] = {cx - cw, cx - cw, cx, cx + cw, cx + cw};
            float ys[] = {y, y - ch * 0.8f, y - ch, y - ch * 0.8f, y};
            img.fillPolygon(xs, ys, 5, mix(p.accent, p.far, 0.3f));
            float hx[] = {cx, cx + cw, cx + cw, cx};
            float hy[] = {y - ch, y - ch * 0.8f, y, y};
            img.fillPolygon(hx, hy, 4, p.light);
          }
        }
      groundBand(img, b.seed + 4, kFloorTop, 18, p.crest, p.floor, p.front);
      // Six rocks on the floor, placed from the shared rng and lit from lx.
      for (int i = 0; i < 6; ++i)
        rock(img, b.seed + 40 + i, float(rng.range(0, kW)), float(rng.range(int(kFloorTop) + 10, kH)),
             float(rng.range(24, 60)), float(rng.range(12, 30)), p.floor, mix(p.floor, p.crest, 0.5f),
             scale(p.floor, 0.6f), lx);
      // Each grotto tuft is seven strokes at 1.0 to 2.14 rad. Their cosine runs from about 0.54 to
      // -0.54, so they fan both ways while rising, since y is reduced by the sine. Tufts alternate
      // between the accent and a warmer mix, and in variant 1 each one also glows.
      if (b.setting == Setting::Grotto) {  // anemone-like tufts and coral on the floor
        for (int i = 0; i < 7; ++i) {
          float x = float(rng.range(0, kW)), y = float(rng.range(int(kFloorTop) + 4, kH - 4));
          Colour c = i % 2 ? p.accent : mix(p.accent, rgb(255, 200, 120), 0.5f);
          for (int k = 0; k < 7; ++k) {
            float a = 1.0f + k * 0.19f;
            img.thickLine(int(x), int(y), int(x + std::cos(a) * 22), int(y - std::sin(a) * 26), 1.5f, c);
          }
          if (b.variant == 1) glow(img, x, y - 14, 40, p.accent, 0.35f);
        }
      }
      break;
    }
    case Setting::Crypt: {
      // Bricks fill rows 0 to kFloorTop; the tiles drawn last take everything below.
      bricks(img, b.seed, p, int(kFloorTop));
      // Arched bays between pillars, dark and deep.
      for (int i = 0; i < 4; ++i) {
        float cx = 80 + i * 160.0f;
        img.fillRect(int(cx - 44), 150, 88, int(kFloorTop) - 150, p.near);
        img.fillEllipse(cx, 150, 44, 44, p.near);
        img.fillRect(int(cx - 40), 156, 80, int(kFloorTop) - 156, scale(p.near, 0.7f));
        img.fillEllipse(cx, 156, 40, 40, scale(p.near, 0.7f));
        float px = cx + 80;
        img.fillRect(int(px - 16), 60, 32, int(kFloorTop) - 60, p.far);
        img.fillRect(int(px - 16), 60, 6, int(kFloorTop) - 60, mix(p.far, p.crest, 0.3f));
        img.fillRect(int(px - 22), 60, 44, 10, mix(p.far, p.crest, 0.2f));
      }
      // Variant 2 only: two purple banners at x = 120 and 520. Each is 200 px tall with a pointed
      // tail down to y = 270, a lighter left edge and a gold ring.
      if (b.variant == 2)  // banners of the hall
        for (int i = 0; i < 2; ++i) {
          float x = i ? 520.0f : 120.0f;
          img.fillRect(int(x - 30), 40, 60, 200, rgb(90, 30, 90));
          float xs[] = {x - 30, x + 30, x};
          float ys[] = {240, 240, 270};
          img.fillPolygon(xs, ys, 3, rgb(90, 30, 90));
          img.fillRect(int(x - 30), 40, 6, 200, rgb(130, 60, 140));
          img.fillCircle(x, 120, 14, rgb(220, 180, 90));
          img.fillCircle(x, 120, 9, rgb(90, 30, 90));
        }
      // Darkness gathers under the vault.
      for (int y = 0; y < 150; ++y) {
        // The weight falls linearly from 0.85 at row 0 to 0 at row 150. It is then quantised to
        // steps of 1/6, with bayer(x, y) added before the floor, so neighbouring pixels round to
        // different steps and the fade is dithered. At row 75, a = 0.425 and a * 6 = 2.55 before
        // the dither term.
        float a = 0.85f * (1 - float(y) / 150.0f);
        for (int x = 0; x < kW; ++x) img.plotMix(x, y, p.mood.ink, std::floor(a * 6 + bayer(x, y)) / 6);
      }
      // Torches at x = 160 and 480, the same x as the first and third pillars, at y = 200.
      for (int i = 0; i < 2; ++i) torch(img, 160 + i * 320.0f, 200, p.accent);
      // Webs in both top corners. dir -1 mirrors the second one, so it spreads left from the right
      // edge.
      cobweb(img, 0, 0, 70, 1, mix(p.far, p.light, 0.3f));
      cobweb(img, float(kW - 1), 0, 60, -1, mix(p.far, p.light, 0.3f));
      // Tiles start 6 px above kFloorTop, so they cover the bottom rows of bricks, bays and
      // pillars.
      tiles(img, p, int(kFloorTop) - 6);
      break;
    }
    default: {  // hive
      img.fill(p.near);
      // Hex comb: hx = r times about 1.732 gives about 38.1 px between centres. Rows are 1.5 r =
      // 33 px apart, and odd rows shift half a cell. Rows and columns start at -1, so partial
      // cells reach into the edges.
      const float r = 22, hx = r * 1.732f;
      for (int row = -1; row < 18; ++row)
        for (int col = -1; col < 20; ++col) {
          float cx = col * hx + (row & 1) * hx / 2, cy = row * r * 1.5f;
          float xs[6], ys[6], ix[6], iy[6];
          for (int k = 0; k < 6; ++k) {
            // Corners at 30 degrees plus multiples of 60 (0.5236 and 1.0472 rad) make pointed-top
            // hexagons. The outer ring at r - 2 leaves p.near showing between cells, and the inner
            // ring at r - 6 leaves a 4-px wall in p.mid.
            float a = 0.5236f + k * 1.0472f;
            xs[k] = cx + std::cos(a) * (r - 2);
            ys[k] = cy + std::sin(a) * (r - 2);
            ix[k] = cx + std::cos(a) * (r - 6);
            iy[k] = cy + std::sin(a) * (r - 6);
          }
          // One hash per cell picks its content. Above 0.8 is honey with a glint, 0.45 to 0.8 is a
          // mid-dark cell, and anything else is the darkest tone. It is keyed on column, row and
          // seed, so the same seed gives the same comb.
          float h = hash01(col, row, b.seed);
          img.fillPolygon(xs, ys, 6, p.mid);
          Colour fill = h > 0.8f ? p.accent : (h > 0.45f ? mix(p.far, p.near, 0.3f) : scale(p.near, 0.8f));
          img.fillPolygon(ix, iy, 6, fill);
          if (h > 0.8f) img.fillEllipse(cx - 5, cy - 6, 4, 2.5f, rgb(255, 240, 180));  // a glint of honey
        }
      // Distance darkening after the comb, capped at 0.7, then a glow at the light.
      falloff(img, p, 0.7f);
      glow(img, p.lightPosX, p.lightPosY, 330, p.light, 0.3f);
      // Nine drips from the top edge, 30 to 120 px long. Each is a 3-px stroke with a drop just
      // below its end and a 1-px pale line down its left.
      for (int i = 0; i < 9; ++i) {  // honey drips from the ceiling
        float x = float(rng.range(0, kW)), len = float(rng.range(30, 120));
        img.thickLine(int(x), 0, int(x), int(len), 3, p.accent);
        img.fillEllipse(x, len + 2, 5, 6, p.accent);
        img.fillRect(int(x) - 1, 0, 1, int(len), rgb(255, 240, 170));
      }
      hazeRows(img, 150, int(kFloorTop), p.fog, 0, p.fogAlpha);
      groundBand(img, b.seed + 4, kFloorTop, 16, p.crest, p.floor, p.front);
      break;
    }
  }
  // Returns the palette's Mood untouched; its lightX has already shaded the props above.
  return p.mood;
}

// Rebuilds the palette from the Backdrop instead of receiving it, so it must get the same setting
// and variant that paintIndoor did. Motes use seed + 60, an offset paintIndoor does not use. Only
// the forest's ordinary variants read m, tinting their motes from its key colour.
void foregroundIndoor(Image& img, const Backdrop& b, const Mood& m) {
  Pal p = palette(b.setting, b.variant);
  switch (b.setting) {
    case Setting::Forest:
      if (b.variant == 4) {
        hazeRows(img, 300, kH - 1, p.fog, 0.0f, 0.25f);
        motes(img, b.seed + 60, 40, 0, 100, kW, kH, p.accent, 1.1f);
      } else {
        motes(img, b.seed + 60, 18, 0, 80, kW, kH - 40, mix(m.key, rgb(255, 255, 255), 0.4f), 0.9f);
      }
      break;
    case Setting::Cave:
    case Setting::Grotto:
      motes(img, b.seed + 60, 20, 0, 100, kW, kH, p.accent, 0.8f);
      break;
    case Setting::Crypt:
      hazeRows(img, 400, kH - 1, p.fog, 0.0f, 0.2f);
      motes(img, b.seed + 60, 16, 0, 100, kW, kH, p.accent, 0.8f);
      break;
    default:
      motes(img, b.seed + 60, 30, 0, 40, kW, kH, p.accent, 1.0f);
      break;
  }
}

// Sends the five roofed settings to paintIndoor and every other setting to paintOutdoor.
Mood paintBackdrop(Image& img, const Backdrop& b) {
  switch (b.setting) {
    case Setting::Forest:
    case Setting::Cave:
    case Setting::Grotto:
    case Setting::Crypt:
    case Setting::Hive:
      return paintIndoor(img, b);
    default:
      return paintOutdoor(img, b);
  }
}

// Keeps the same split as paintBackdrop, so a scene's foreground comes from the same file as its
// backdrop.
void paintForeground(Image& img, const Backdrop& b, const Mood& m) {
  switch (b.setting) {
    case Setting::Forest:
    case Setting::Cave:
    case Setting::Grotto:
    case Setting::Crypt:
    case Setting::Hive:
      foregroundIndoor(img, b, m);
      break;
    default:
      foregroundOutdoor(img, b, m);
      break;
  }
}

}  // namespace gen::ill
