// Stage backdrops: four skies and an underground vault that each join with
// themselves side by side, the empty strip, and the water and snow overlays.
#include <algorithm>
#include <cmath>

#include "interface_art.h"
#include "interface_scenery.h"

namespace gen {
namespace {

constexpr int W = 640, H = 480;

struct SkyLook {
  const char* file;
  std::vector<Colour> gradient;  // top to bottom
  float horizon;                 // y where the gradient ends
  CloudLook clouds;
  float cloudCover;              // 0 none .. 1 overcast
  Colour hills[3];               // distant hills: shadow, body, lit
  uint32_t seed;
};

Image sky(const SkyLook& look) {
  Image img(W, H);
  paintGradient(img, look.gradient, 0, look.horizon);
  if (look.file == std::string("bmp\\soraorange.bmp")) paintSun(img, 430, 360, 46, rgb(255, 250, 200), rgb(255, 215, 120));
  if (look.cloudCover > 0) paintClouds(img, look.clouds, look.cloudCover, 40, 330, look.seed);
  // Two ranges: the far one paler, fading into the haze of the horizon.
  Colour far[3];
  for (int i = 0; i < 3; ++i) far[i] = mix(look.hills[i], look.gradient.back(), 0.45f);
  paintRidge(img, far, 370, 80, look.seed + 1, W);
  paintRidge(img, look.hills, 425, 50, look.seed + 2, W);
  return img;
}

// A vault of dark stone: rows of blocks, a pillared arcade every 160 pixels with
// deep recesses, and a lamp on every pillar.
Image vault() {
  Image img(W, H);
  const Colour stone[4] = {rgb(24, 24, 40), rgb(34, 34, 54), rgb(46, 46, 70), rgb(60, 58, 86)};
  const Colour mortar = rgb(18, 16, 30), recess[3] = {rgb(12, 12, 24), rgb(18, 18, 34), rgb(24, 22, 42)};
  Rng rng(77);
  std::vector<int> shadeOf(40 * 21);
  for (int& s : shadeOf) s = rng.range(0, 2);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int row = y / 24, offset = (row % 2) * 16;
      int bx = ((x + offset) % W) / 32;
      int inX = (x + offset) % 32, inY = y % 24;
      Colour c;
      if (inX == 0 || inY == 0) c = mortar;
      else {
        int s = shadeOf[size_t(row % 21) * 40 + size_t(bx % 40)];
        if (inY == 1 || inX == 1) s += 1;          // lit top and left edges
        if (inY == 23 || inX == 31) s -= 1;        // shaded bottom and right edges
        c = stone[std::clamp(s, 0, 3)];
      }
      img.set(x, y, c);
    }
  // The arcade: round-topped recesses between pillars.
  for (int a = 0; a < 4; ++a) {
    float cx = 80 + 160 * float(a);
    for (int y = 90; y < H; ++y)
      for (int x = int(cx) - 60; x <= int(cx) + 60; ++x) {
        float dx = std::fabs(x + 0.5f - cx);
        bool inside = y >= 150 ? dx < 52 : std::hypot(dx, y + 0.5f - 150) < 52;
        bool rim = y >= 150 ? dx < 58 : std::hypot(dx, y + 0.5f - 150) < 58;
        if (inside) {
          // Darker towards the middle of the recess; the far wall's courses show faintly.
          float depth = std::min(1.0f, (52 - dx) / 30 + float(y - 90) / 900);
          int level = 2 - std::clamp(int(depth * 2.99f - bayer(x, y) * 0.6f), 0, 2);
          bool course = y % 20 == 0 || (x + (y / 20) * 13) % 28 == 0;
          img.set(x, y, course && level > 0 ? recess[level - 1] : recess[level]);
        } else if (rim) {
          img.set(x, y, y < 150 && (x + 0.5f < cx) ? stone[3] : stone[1]);
        }
      }
  }
  // Lamps on the pillars between the arches, with their warm light on the stone.
  for (int p = 0; p < 4; ++p) {
    int lx = 160 * p, ly = 200;
    for (int y = ly - 90; y < ly + 90; ++y)
      for (int x = lx - 90; x < lx + 90; ++x) {
        float d = std::hypot(float(x - lx), float(y - ly)) / 90;
        if (d >= 1) continue;
        float k = std::floor((1 - d) * (1 - d) * 4 + bayer(x, y)) / 4;
        int wx = (x + W) % W;
        if (k > 0) img.set(wx, y, add(img.get(wx, y), scale(rgb(80, 44, 14), k)));
      }
    for (int y = ly - 3; y < ly + 12; ++y)
      for (int x = lx - 4; x <= lx + 4; ++x) {
        int wx = (x + W) % W;
        bool body = y >= ly + 2 && std::abs(x - lx) <= 3;
        bool flame = y < ly + 2 && std::abs(x - lx) <= (y - ly + 4) / 2;
        if (body) img.set(wx, y, std::abs(x - lx) == 3 || y == ly + 11 ? mortar : rgb(110, 80, 60));
        else if (flame) img.set(wx, y, y < ly ? rgb(255, 240, 170) : rgb(255, 170, 60));
      }
  }
  return img;
}

// Water overlay: nothing above the surface at y 288, a blue-green body with
// light ripples below it (the game draws it half transparent).
Image waterOverlay() {
  Image img(W, H);
  TileNoise noise(16, 12, 801);
  // Deeper water darkens in dithered steps; the caustics are one lighter tone of each.
  const Colour body[5] = {rgb(40, 130, 160), rgb(32, 110, 148), rgb(26, 90, 136), rgb(20, 70, 122), rgb(14, 50, 110)};
  for (int y = 288; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      float depth = float(y - 288) / float(H - 288);
      int level = std::clamp(int(depth * 4.0f + bayer(x, y)), 0, 4);
      Colour c = body[level];
      // Caustics: bright threads where the noise crosses its middle.
      float n = noise.fractal(float(x) / 40, float(y) / 30, 3);
      float thread = 1 - std::fabs(n - 0.5f) * 14;
      if (thread > bayer(x, y) * 1.2f && level < 4) c = mix(c, rgb(150, 225, 235), 0.45f);
      if (y < 291) c = y == 288 ? rgb(210, 245, 250) : rgb(120, 200, 220);
      img.set(x, y, c);
    }
  return img;
}

// Snow on black, wrapping both ways: small dim flakes, brighter ones and a few crystals.
Image snow() {
  Image img(W, H);
  Rng rng(901);
  auto put = [&](int x, int y, Colour c) { img.set(((x % W) + W) % W, ((y % H) + H) % H, c); };
  const Colour faint[3] = {rgb(150, 160, 190), rgb(200, 208, 228), rgb(255, 255, 255)};
  for (int i = 0; i < 520; ++i) put(rng.range(0, W - 1), rng.range(0, H - 1), faint[rng.range(0, 2)]);
  for (int i = 0; i < 150; ++i) {
    int x = rng.range(0, W - 1), y = rng.range(0, H - 1);
    put(x, y, rgb(255, 255, 255));
    put(x + 1, y, rgb(200, 215, 240));
    put(x, y + 1, rgb(200, 215, 240));
    put(x + 1, y + 1, rgb(150, 165, 210));
  }
  for (int i = 0; i < 24; ++i) {
    int x = rng.range(0, W - 1), y = rng.range(0, H - 1);
    for (int k = -2; k <= 2; ++k) {
      Colour c = k == 0 ? rgb(255, 255, 255) : rgb(190, 210, 245);
      put(x + k, y, c);
      put(x, y + k, c);
    }
    put(x - 1, y - 1, rgb(140, 160, 220));
    put(x + 1, y + 1, rgb(140, 160, 220));
    put(x - 1, y + 1, rgb(140, 160, 220));
    put(x + 1, y - 1, rgb(140, 160, 220));
  }
  return img;
}

}  // namespace

bool makeSkies(Context& ctx) {
  const SkyLook looks[] = {
      {"bmp\\sora.bmp",
       {rgb(46, 96, 200), rgb(64, 124, 222), rgb(92, 156, 238), rgb(128, 188, 248), rgb(170, 214, 252),
        rgb(210, 236, 255)},
       420,
       {rgb(255, 255, 255), rgb(222, 236, 252), rgb(176, 196, 236), rgb(140, 156, 214)},
       0.35f,
       {rgb(110, 150, 210), rgb(140, 180, 228), rgb(170, 206, 240)},
       11},
      {"bmp\\sorakumo.bmp",
       {rgb(86, 110, 168), rgb(104, 128, 184), rgb(126, 150, 198), rgb(150, 172, 212), rgb(176, 194, 224),
        rgb(200, 214, 234)},
       420,
       {rgb(246, 248, 252), rgb(214, 220, 236), rgb(170, 178, 206), rgb(128, 134, 170)},
       0.8f,
       {rgb(104, 118, 160), rgb(126, 142, 180), rgb(150, 166, 200)},
       21},
      {"bmp\\soraorange.bmp",
       {rgb(58, 44, 110), rgb(104, 58, 132), rgb(168, 74, 128), rgb(222, 104, 100), rgb(250, 150, 80),
        rgb(255, 196, 110), rgb(255, 226, 160)},
       420,
       {rgb(255, 220, 160), rgb(246, 160, 120), rgb(196, 100, 130), rgb(120, 64, 120)},
       0.4f,
       {rgb(70, 40, 90), rgb(100, 52, 110), rgb(140, 70, 120)},
       31},
      {"bmp\\sorapink.bmp",
       {rgb(92, 100, 180), rgb(132, 120, 196), rgb(186, 138, 200), rgb(232, 160, 196), rgb(252, 190, 196),
        rgb(255, 218, 200), rgb(255, 238, 212)},
       420,
       {rgb(255, 246, 246), rgb(255, 214, 222), rgb(224, 170, 200), rgb(170, 130, 180)},
       0.35f,
       {rgb(140, 118, 170), rgb(170, 144, 190), rgb(200, 170, 206)},
       41},
  };
  for (const SkyLook& look : looks)
    if (!ctx.writePicture(look.file, sky(look))) return false;
  return ctx.writePicture("bmp\\haikg001a.bmp", vault()) && ctx.writePicture("bmp\\black.bmp", Image(W, H)) &&
         ctx.writePicture("bmp\\water.bmp", waterOverlay()) && ctx.writePicture("acobmp\\snow.bmp", snow());
}

}  // namespace gen
