// The title screen's landscape: one 1280-pixel panorama that wraps round, cut
// into "bmp\thaik1.bmp" (left half) and "bmp\thaik2.bmp" (right half), which the
// title shows in the order 1, 2, 1, 2, ...
#include <algorithm>
#include <cmath>

#include "interface_art.h"
#include "interface_scenery.h"

namespace gen {
namespace {

// Panorama size in pixels; makeTitleLands cuts it into two 640-wide halves. Trees and the
// sine-based snow line and hedges wrap modulo PW, so the right edge joins the left when the halves
// repeat.
constexpr int PW = 1280, PH = 480;

const Colour kOutline = rgb(70, 60, 100);
const Colour kStoneLit = rgb(236, 230, 240), kStone = rgb(196, 190, 214), kStoneDark = rgb(150, 144, 180);
const Colour kRoofLit = rgb(110, 150, 230), kRoof = rgb(70, 100, 200), kRoofDark = rgb(48, 66, 150);

// A box lit from the left, outlined.
void block(Image& img, int x, int y, int w, int h, Colour lit, Colour body, Colour dark) {
  // The body is filled first, then the left quarter and the right fifth are painted over it. For
  // example, w = 120 gives a 30-pixel lit band and a 24-pixel dark band from x + 96. std::max(1,
  // ...) gives even a very narrow box one column of each shade.
  img.fillRect(x, y, w, h, body);
  img.fillRect(x, y, std::max(1, w / 4), h, lit);
  img.fillRect(x + w - std::max(1, w / 5), y, std::max(1, w / 5), h, dark);
  // The outline sits one pixel outside the box, so it does not cover the shaded faces.
  img.rect(x - 1, y - 1, w + 2, h + 2, kOutline);
}

// A pointed roof over [x, x + w) whose eaves are at y.
void cone(Image& img, int x, int w, int y, int h, Colour lit, Colour body, Colour dark) {
  // The half-width grows linearly from the apex row to the eaves. With w = 56 and h = 30 it is
  // about 0.93 in the top row and 28 in the last row, which lands at y - 1, just above the eaves
  // line.
  for (int yy = 0; yy < h; ++yy) {
    float half = float(w) / 2 * float(yy + 1) / float(h);
    float cx = float(x) + float(w) / 2;
    for (int xx = int(cx - half); xx < int(std::ceil(cx + half)); ++xx) {
      // t runs from 0 at the row's left end to 1 at its right. The three bands follow the same
      // lit-from-left rule as block.
      float t = (float(xx) + 0.5f - (cx - half)) / (2 * half);
      img.set(xx, y - h + yy, t < 0.3f ? lit : t < 0.75f ? body : dark);
    }
    // One outline pixel just beyond each end of the row gives the slanted roof edges.
    img.set(int(cx - half) - 1, y - h + yy, kOutline);
    img.set(int(std::ceil(cx + half)), y - h + yy, kOutline);
  }
  // The eaves line is one row at y and overhangs the span by a pixel on each side.
  img.fillRect(x - 1, y, w + 2, 1, kOutline);
}

void battlements(Image& img, int x, int y, int w) {
  // Merlons are 2 wide, 3 tall and placed every 4 pixels. They stand entirely above y, on top of
  // the wall's outline.
  for (int i = 0; i < w; i += 4) img.fillRect(x + i, y - 3, 2, 3, kStone);
}

// A 2x4 pane, warm yellow when lit, with a two-pixel outline lintel above it.
void windowAt(Image& img, int x, int y, bool lit) {
  img.fillRect(x, y, 2, 4, lit ? rgb(255, 220, 120) : rgb(70, 64, 110));
  img.set(x, y - 1, kOutline);
  img.set(x + 1, y - 1, kOutline);
}

void flag(Image& img, int x, int y) {
  // The pole rises 12 pixels above y. The red cloth hangs from its top with a darker stripe
  // beneath.
  img.fillRect(x, y - 12, 1, 12, kOutline);
  img.fillRect(x + 1, y - 12, 6, 3, rgb(220, 50, 60));
  img.fillRect(x + 1, y - 9, 4, 1, rgb(160, 30, 50));
}

// The castle on its hill, in the right half of the panorama.
void castle(Image& img, int cx, int ground) {
  // Everything is placed relative to cx and ground. The keep's top is at ground - 96, and its
  // 30-pixel roof ends at ground - 126, which is where the flagpole starts. The 56-wide roof
  // overhangs the 48-wide keep by 4 pixels on each side.
  block(img, cx - 60, ground - 44, 120, 44, kStoneLit, kStone, kStoneDark);  // curtain wall
  battlements(img, cx - 60, ground - 44, 120);
  block(img, cx - 24, ground - 96, 48, 52, kStoneLit, kStone, kStoneDark);   // keep
  battlements(img, cx - 24, ground - 96, 48);
  cone(img, cx - 28, 56, ground - 96, 30, kRoofLit, kRoof, kRoofDark);
  flag(img, cx, ground - 126);
  for (int side = -1; side <= 1; side += 2) {
    // side = -1 gives tx = cx - 72 and side = 1 gives cx + 52. Each 20-wide tower therefore
    // straddles one end of the 120-wide curtain wall, which runs from cx - 60 to cx + 60.
    int tx = cx + side * 62 - 10;
    block(img, tx, ground - 80, 20, 80, kStoneLit, kStone, kStoneDark);
    cone(img, tx - 4, 28, ground - 80, 26, kRoofLit, kRoof, kRoofDark);
    flag(img, tx + 10, ground - 106);
    windowAt(img, tx + 9, ground - 64, false);
    windowAt(img, tx + 9, ground - 40, true);
  }
  // Three keep windows sit at cx - 14, cx - 1 and cx + 12. Only the middle one is lit.
  for (int i = 0; i < 3; ++i) windowAt(img, cx - 14 + 13 * i, ground - 80, i == 1);
  // The gate.
  img.fillRect(cx - 7, ground - 18, 14, 18, rgb(60, 50, 90));
  img.fillRect(cx - 5, ground - 20, 10, 2, rgb(60, 50, 90));
  img.rect(cx - 8, ground - 21, 16, 21, kOutline);
}

// A hamlet with a chapel, in the left half.
void hamlet(Image& img, int cx, int ground) {
  const Colour wallLit = rgb(255, 244, 220), wall = rgb(236, 214, 184), wallDark = rgb(196, 168, 150);
  const Colour roofLit = rgb(240, 120, 90), roof = rgb(210, 80, 70), roofDark = rgb(160, 56, 70);
  // Each row is {x offset from cx, width, height}. The roof is 6 wider and starts 3 to the left,
  // overhanging 3 pixels each side. The window is centred because it is 2 wide.
  const int houses[][3] = {{-70, 22, 16}, {-40, 18, 14}, {40, 24, 16}, {72, 18, 12}};
  for (const auto& h : houses) {
    block(img, cx + h[0], ground - h[2], h[1], h[2], wallLit, wall, wallDark);
    cone(img, cx + h[0] - 3, h[1] + 6, ground - h[2], 10, roofLit, roof, roofDark);
    windowAt(img, cx + h[0] + h[1] / 2 - 1, ground - h[2] + 5, true);
  }
  // The chapel: a nave and a steeple with a gold cross.
  block(img, cx - 16, ground - 26, 36, 26, wallLit, wall, wallDark);
  cone(img, cx - 19, 42, ground - 26, 12, roofLit, roof, roofDark);
  block(img, cx - 8, ground - 58, 14, 32, wallLit, wall, wallDark);
  cone(img, cx - 10, 18, ground - 58, 22, kRoofLit, kRoof, kRoofDark);
  // The steeple's cone apex is at ground - 80. The cross's upright runs from ground - 92 down to
  // that apex, and its crossbar sits at ground - 88.
  img.fillRect(cx - 2, ground - 92, 2, 12, rgb(255, 210, 80));
  img.fillRect(cx - 5, ground - 88, 8, 2, rgb(255, 210, 80));
  windowAt(img, cx - 2, ground - 48, true);
  img.fillRect(cx, ground - 12, 6, 12, rgb(110, 70, 60));
}

// A line of round trees whose feet follow the ground line groundAt(x).
template <class Ground>
void trees(Image& img, int x0, int x1, Ground groundAt, uint32_t seed, float size) {
  Rng rng(seed);
  const Colour leaf[4] = {rgb(30, 90, 70), rgb(50, 130, 80), rgb(90, 170, 80), rgb(150, 210, 100)};
  // Tree spacing and radius are drawn from the generator and scaled by size. The seed fixes the
  // row of trees for a given call.
  for (float x = float(x0); x < float(x1); x += rng.between(7, 14) * size) {
    float r = rng.between(6, 10) * size;
    float gy = groundAt(int(x));
    // The canopy centre is raised 1.1 radii above the ground line. Rows are scanned from above the
    // canopy down to the ground line.
    float cy = gy - r * 1.1f;
    for (int y = int(cy - r) - 1; y <= int(gy); ++y)
      for (int xx = int(x - r) - 1; xx <= int(x + r) + 1; ++xx) {
        // Scaling the vertical distance by 1.1 makes canopies slightly wider than tall. d between
        // 1 and 1.08 forms a thin dark rim.
        float d = std::hypot(xx + 0.5f - x, (y + 0.5f - cy) * 1.1f) / r;
        if (d > 1.08f) continue;
        // Only the x coordinate wraps, so trees crossing either end of the panorama continue on
        // the other side.
        int wx = ((xx % PW) + PW) % PW;
        if (d > 1) {
          img.set(wx, y, rgb(24, 60, 60));
          continue;
        }
        // This is a dot product with a light coming from the upper left, so the top-left of each
        // canopy gets the brightest leaf level.
        float lit = -0.7f * (xx + 0.5f - x) / r - 0.7f * (y + 0.5f - cy) / r;
        int level = lit > 0.6f ? 3 : lit > 0.0f ? 2 : lit > -0.6f ? 1 : 0;
        // Level-2 pixels whose bayer value is under 0.25 drop to level 1, which breaks up the band
        // edge.
        if (level == 2 && bayer(xx, y) < 0.25f) level = 1;
        img.set(wx, y, leaf[level]);
      }
  }
}

Image panorama() {
  Image img(PW, PH);
  paintGradient(img, {rgb(64, 112, 214), rgb(86, 140, 230), rgb(116, 170, 242), rgb(156, 204, 250), rgb(196, 228, 252),
                      rgb(230, 244, 252)},
                0, 300);
  paintClouds(img, {rgb(255, 255, 255), rgb(226, 238, 252), rgb(182, 200, 238), rgb(146, 162, 216)}, 0.45f, 20, 230,
              1201);
  // Far mountains with snowy crests.
  const Colour far[3] = {rgb(130, 140, 200), rgb(150, 164, 216), rgb(184, 196, 236)};
  paintRidge(img, far, 305, 165, 1202, PW);
  // Only pixels still holding a far-ridge colour are recoloured, so sky and clouds above the ridge
  // are untouched.
  for (int x = 0; x < PW; ++x)
    for (int y = 0; y < 250; ++y) {
      Colour c = img.get(x, y);
      // Snow above a wavering snow line, which wraps with the panorama.
      float line = 212 + 10 * std::sin(float(x) * 2 * kPi / PW * 9) + 5 * std::sin(float(x) * 2 * kPi / PW * 23);
      if ((c == far[0] || c == far[1] || c == far[2]) && float(y) < line - 2 * bayer(x, y))
        img.set(x, y, c == far[0] ? rgb(200, 210, 240) : rgb(244, 248, 255));
    }
  // Middle hills with the castle, the hamlet and woods.
  const Colour mid[3] = {rgb(60, 130, 110), rgb(84, 160, 110), rgb(130, 196, 110)};
  // The hills are drawn into their own image so that midGround can find each column's crest: the
  // first pixel that tests true when scanning down, or PH if there is none.
  Image hills(PW, PH);
  paintRidge(hills, mid, 372, 70, 1203, PW);
  auto midGround = [&](int x) {
    int wx = ((x % PW) + PW) % PW;
    for (int y = 0; y < PH; ++y)
      if (hills.get(wx, y)) return float(y);
    return float(PH);
  };
  // Fields and hedgerows down the hillside.
  std::vector<float> crest(PW);
  // The crest is cached per column, because midGround rescans the column on every call.
  for (int x = 0; x < PW; ++x) crest[size_t(x)] = midGround(x);
  // Fields start 14 pixels below the crest. Past 30 to 42 pixels, dithered by bayer, the field
  // colour takes over.
  for (int x = 0; x < PW; ++x)
    for (int y = int(crest[size_t(x)]) + 14; y < PH; ++y) {
      float below = float(y) - crest[size_t(x)];
      if (below > 30 + 6 * bayer(x, y) * 2) hills.set(x, y, rgb(70, 146, 104));
      for (int k = 0; k < 3; ++k) {
        // The three hedgerows lie near 34, 56 and 78 pixels below the crest, wobbling by ±4. Their
        // 5, 7 and 9 whole cycles keep them continuous across the wrap.
        float hedge = 34 + 22 * float(k) + 4 * std::sin(float(x) * 2 * kPi / PW * (5 + 2 * k) + float(k));
        if (std::fabs(below - hedge) < 1.5f) hills.set(x, y, rgb(44, 104, 84));
        // Lighter dashes 2 pixels above each hedge are drawn in a repeating 5-of-9 column pattern.
        if (std::fabs(below - hedge + 2) < 1 && (x * 7 + k) % 9 < 5) hills.set(x, y, rgb(56, 120, 88));
      }
    }
  // The buildings go down before the hills are blitted over them. Their ground is set 6 and 4
  // pixels below the crest, so hill pixels from the blit cover their feet.
  castle(img, 930, int(midGround(930)) + 6);
  hamlet(img, 300, int(midGround(300)) + 4);
  img.blit(hills, 0, 0, true);
  // Trees are drawn after the blit, so they sit in front of the hills, with their feet 8 pixels
  // below the crest.
  trees(img, 0, PW, [&](int x) { return midGround(x) + 8; }, 1204, 1.0f);
  // The near meadow, with flowers.
  const Colour near[3] = {rgb(70, 150, 70), rgb(100, 184, 76), rgb(150, 216, 90)};
  paintRidge(img, near, 440, 34, 1205, PW);
  Rng rng(1206);
  // Grass tufts catch the light on the meadow.
  for (int i = 0; i < 900; ++i) {
    // Tufts only land on pixels that still hold a meadow colour. The brightest shade gets an even
    // brighter two-pixel highlight, and the others get near[2], with a dark pixel beside each
    // tuft.
    int x = rng.range(0, PW - 1), y = rng.range(420, PH - 1);
    Colour below = img.get(x, y);
    if (below != near[0] && below != near[1] && below != near[2]) continue;
    img.set(x, y, below == near[2] ? rgb(190, 236, 120) : near[2]);
    img.set(x, y - 1, below == near[2] ? rgb(190, 236, 120) : near[2]);
    img.set(x + 1, y, near[0]);
  }
  const Colour petals[3] = {rgb(255, 240, 120), rgb(255, 255, 255), rgb(250, 150, 190)};
  for (int i = 0; i < 420; ++i) {
    int x = rng.range(0, PW - 1), y = rng.range(430, PH - 1);
    Colour below = img.get(x, y);
    if (below != near[0] && below != near[1] && below != near[2]) continue;
    // Petal colours cycle with i, and every fourth flower gets a stem pixel below it.
    img.set(x, y, petals[i % 3]);
    if (i % 4 == 0) img.set(x, y + 1, rgb(60, 120, 60));
  }
  return img;
}

}  // namespace

bool makeTitleLands(Context& ctx) {
  Image pano = panorama();
  // The && stops at the first failed write, so thaik2 is not written if thaik1 fails.
  return ctx.writePicture("bmp\\thaik1.bmp", pano.crop(0, 0, 640, PH)) &&
         ctx.writePicture("bmp\\thaik2.bmp", pano.crop(640, 0, 640, PH));
}

}  // namespace gen
