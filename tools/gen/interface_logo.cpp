// The title logo (the game's name in big gold letters inside a halo) and the
// loading screen's emblem (a winged shield with the holy cross).
#include <algorithm>
#include <cmath>

#include "interface_art.h"

namespace gen {
namespace {

const Colour kGold[6] = {rgb(150, 65, 40), rgb(205, 110, 40), rgb(240, 165, 50),
                         rgb(255, 210, 90), rgb(255, 238, 160), rgb(255, 252, 225)};
constexpr Colour kInkLine = rgb(40, 18, 40);
constexpr Colour kCream = rgb(255, 250, 235);
constexpr Colour kNavy = rgb(22, 26, 78);

// Primitives that paint 1 into a mask.
void stroke(Image& m, float x0, float y0, float x1, float y1, float r) {
  m.thickLine(int(x0), int(y0), int(x1), int(y1), r, 1);
}
// The part of an elliptical ring (outer radii rx, ry, width w) that keep() accepts.
template <class Keep>
void ring(Image& m, float cx, float cy, float rx, float ry, float w, Keep keep) {
  for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
    for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
      float px = x + 0.5f - cx, py = y + 0.5f - cy;
      float outer = (px * px) / (rx * rx) + (py * py) / (ry * ry);
      float inner = (px * px) / ((rx - w) * (rx - w)) + (py * py) / ((ry - w) * (ry - w));
      if (outer <= 1 && inner >= 1 && keep(px, py)) m.set(x, y, 1);
    }
}
void slab(Image& m, float cx, float y, float halfW, float h) { m.fillRect(int(cx - halfW), int(y), int(2 * halfW), int(h), 1); }

constexpr float kStem = 11;   // stroke radius
constexpr float kTop = 0, kBottom = 124;

// Paints one letter of the name with its box's top-left at (x, y); returns its width.
int paintLetter(Image& m, char c, float x, float y) {
  auto all = [](float, float) { return true; };
  switch (c) {
    case 'M':
      stroke(m, x + 12, y + 14, x + 12, y + 112, kStem);
      stroke(m, x + 72, y + 14, x + 72, y + 112, kStem);
      stroke(m, x + 12, y + 14, x + 42, y + 74, kStem - 1);
      stroke(m, x + 72, y + 14, x + 42, y + 74, kStem - 1);
      slab(m, x + 12, y + kTop, 14, 10);
      slab(m, x + 72, y + kTop, 14, 10);
      slab(m, x + 12, y + kBottom - 10, 16, 10);
      slab(m, x + 72, y + kBottom - 10, 16, 10);
      return 84;
    case 'O':
      ring(m, x + 40, y + 62, 40, 62, 21, all);
      return 80;
    case 'R':
      stroke(m, x + 12, y + 14, x + 12, y + 112, kStem);
      ring(m, x + 36, y + 38, 36, 38, 20, [](float px, float) { return px > -24; });
      m.fillRect(int(x + 1), int(y), 36, 20, 1);
      m.fillRect(int(x + 1), int(y + 56), 36, 20, 1);
      stroke(m, x + 38, y + 70, x + 68, y + 112, kStem);
      slab(m, x + 12, y + kBottom - 10, 16, 10);
      slab(m, x + 70, y + kBottom - 10, 14, 10);
      return 82;
    case 'V':
      stroke(m, x + 13, y + 14, x + 42, y + 112, kStem);
      stroke(m, x + 71, y + 14, x + 42, y + 112, kStem);
      slab(m, x + 13, y + kTop, 15, 10);
      slab(m, x + 71, y + kTop, 15, 10);
      return 84;
    case 'U':
      stroke(m, x + 12, y + 14, x + 12, y + 78, kStem);
      stroke(m, x + 68, y + 14, x + 68, y + 78, kStem);
      ring(m, x + 40, y + 78, 39, 46, 21, [](float, float py) { return py >= 0; });
      slab(m, x + 12, y + kTop, 15, 10);
      slab(m, x + 68, y + kTop, 15, 10);
      return 80;
  }
  return 0;
}

// Gold shading: bands down the letter (a dark "horizon" band gives a metal sheen)
// and a bevel lit from the upper left.
void fillGold(Image& img, const Image& mask, float top, float height) {
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x) {
      if (!mask.get(x, y)) continue;
      float t = (float(y) - top) / height;
      int level = t < 0.12f ? 5 : t < 0.42f ? 4 : t < 0.5f ? 3 : t < 0.56f ? 2 : t < 0.82f ? 3 : 2;
      if (!mask.get(x - 3, y - 3)) level += 1;
      if (!mask.get(x + 3, y + 3)) level -= 2;
      img.set(x, y, kGold[std::clamp(level, 0, 5)]);
    }
}

// Rings of colour around a shape: inner dark line, cream band, navy edge.
void layeredOutline(Image& img, const Image& mask, float ink, float cream, float navy) {
  std::vector<float> d = distanceToMask(mask, int(navy) + 1);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      float v = d[size_t(y) * img.w + x];
      if (v <= 0) continue;
      if (v <= ink) img.set(x, y, kInkLine);
      else if (v <= cream) img.set(x, y, kCream);
      else if (v <= navy) img.set(x, y, kNavy);
    }
}

Image logo() {
  Image img(470, 320);
  // The halo behind the name.
  Image halo(470, 320);
  ring(halo, 235, 160, 222, 118, 9, [](float, float) { return true; });
  std::vector<float> hd = distanceToMask(halo, 2);
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 470; ++x) {
      float v = hd[size_t(y) * 470 + x];
      if (v > 2) continue;
      if (v > 0) {
        img.set(x, y, kNavy);
        continue;
      }
      // Lit along the top of the ring, shaded along the bottom.
      float t = float(y) / 320.0f;
      img.set(x, y, t < 0.3f ? kGold[5] : t < 0.6f ? kGold[4] : kGold[3]);
    }
  for (int i = 0; i < 24; ++i) {
    float a = float(i) * 2 * kPi / 24;
    int gx = int(235 + std::cos(a) * 217), gy = int(160 + std::sin(a) * 113);
    for (int k = -2; k <= 2; ++k) {
      img.set(gx + k, gy, kCream);
      img.set(gx, gy + k, kCream);
    }
  }
  // Jewels at the top and bottom of the halo.
  for (int gy : {42, 278}) {
    for (int dy = -7; dy <= 7; ++dy)
      for (int dx = -7; dx <= 7; ++dx) {
        int m = std::abs(dx) + std::abs(dy);
        if (m > 7) continue;
        Colour c = m >= 6 ? kNavy : dy < 0 && dx <= 0 ? rgb(150, 200, 255) : dx + dy > 2 ? rgb(40, 70, 170)
                                                                                         : rgb(80, 130, 230);
        img.set(235 + dx, gy + dy, c);
      }
    img.set(233, gy - 3, rgb(255, 255, 255));
    img.set(234, gy - 3, rgb(230, 245, 255));
  }
  // The name.
  Image mask(470, 320);
  const char* name = "MORVU";
  float x = 22, y = 84;
  for (const char* p = name; *p; ++p) x += float(paintLetter(mask, *p, x, y) + 5);
  layeredOutline(img, mask, 3, 6, 9);
  fillGold(img, mask, y, 124);
  // A small holy cross shining in the O's counter.
  float ox = 22 + 84 + 5 + 40, oy = y + 62;
  Image cross(470, 320);
  cross.fillRect(int(ox - 3), int(oy - 22), 7, 42, 1);
  cross.fillRect(int(ox - 13), int(oy - 12), 27, 7, 1);
  std::vector<float> cd = distanceToMask(cross, 2);
  for (int yy = 0; yy < 320; ++yy)
    for (int xx = 0; xx < 470; ++xx) {
      float v = cd[size_t(yy) * 470 + xx];
      if (v == 0) img.set(xx, yy, (xx < ox && yy < oy - 6) ? rgb(255, 255, 255) : rgb(200, 225, 255));
      else if (v <= 1.5f) img.set(xx, yy, kNavy);
    }
  // Sparkles catching the light.
  const int spots[][3] = {{44, 86, 6}, {200, 78, 4}, {330, 90, 7}, {440, 196, 5}, {120, 214, 4}, {268, 70, 3}};
  for (const auto& s : spots) {
    for (int k = -s[2]; k <= s[2]; ++k) {
      Colour c = std::abs(k) * 2 <= s[2] ? rgb(255, 255, 255) : rgb(255, 240, 190);
      img.set(s[0] + k, s[1], c);
      img.set(s[0], s[1] + k, c);
    }
    img.set(s[0] + 1, s[1] + 1, rgb(255, 240, 190));
    img.set(s[0] - 1, s[1] - 1, rgb(255, 240, 190));
    img.set(s[0] + 1, s[1] - 1, rgb(255, 240, 190));
    img.set(s[0] - 1, s[1] + 1, rgb(255, 240, 190));
  }
  return img;
}

// Fills a rotated ellipse (angle in radians) with a shade picked by shade(u, v),
// u along the long axis (-1..1) and v across it (-1..1); outlined in ink.
template <class Shade>
void feather(Image& img, float cx, float cy, float rx, float ry, float angle, Shade shade) {
  float c = std::cos(angle), s = std::sin(angle);
  int r = int(std::max(rx, ry)) + 2;
  Image mask(img.w, img.h);
  for (int y = int(cy) - r; y <= int(cy) + r; ++y)
    for (int x = int(cx) - r; x <= int(cx) + r; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float u = (dx * c + dy * s) / rx, v = (-dx * s + dy * c) / ry;
      if (u * u + v * v <= 1) mask.set(x, y, 1);
    }
  for (int y = int(cy) - r - 1; y <= int(cy) + r + 1; ++y)
    for (int x = int(cx) - r - 1; x <= int(cx) + r + 1; ++x) {
      if (!mask.inside(x, y)) continue;
      if (mask.get(x, y)) {
        float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        img.set(x, y, shade((dx * c + dy * s) / rx, (-dx * s + dy * c) / ry));
      } else if (mask.get(x - 1, y) || mask.get(x + 1, y) || mask.get(x, y - 1) || mask.get(x, y + 1)) {
        img.set(x, y, rgb(40, 40, 84));
      }
    }
}

Image emblem() {
  Image img(512, 300);
  const Colour plume[4] = {rgb(120, 130, 185), rgb(175, 190, 230), rgb(225, 232, 250), rgb(252, 252, 255)};
  // Two wings of layered feathers, long flight feathers first, coverts on top.
  for (int side = -1; side <= 1; side += 2) {
    float rootX = 256 + side * 52.0f, rootY = 118;
    for (int i = 0; i < 7; ++i) {
      float a = -0.95f + 0.2f * float(i);
      float len = 190 - 16 * float(i);
      float dirX = std::cos(a) * side, dirY = std::sin(a);
      float angle = std::atan2(dirY, dirX);
      feather(img, rootX + dirX * len * 0.5f, rootY + dirY * len * 0.5f, len * 0.5f, 12, angle,
              [&](float u, float v) {
                float lit = (v * (side > 0 ? -1.0f : 1.0f) < -0.2f ? 1 : 0) + (u > 0.6f ? -1 : 0);
                return plume[std::clamp(1 + int(lit) + (i % 2), 0, 3)];
              });
    }
    for (int i = 0; i < 4; ++i) {
      float a = -0.6f + 0.25f * float(i);
      float len = 80 - 8 * float(i);
      float dirX = std::cos(a) * side, dirY = std::sin(a);
      feather(img, rootX + dirX * len * 0.45f, rootY - 8 + dirY * len * 0.45f, len * 0.5f, 14,
              std::atan2(dirY, dirX), [&](float, float v) {
                return plume[v * (side > 0 ? -1.0f : 1.0f) < 0 ? 3 : 2];
              });
    }
  }
  // The halo above the shield.
  for (int y = 0; y < 60; ++y)
    for (int x = 170; x < 342; ++x) {
      float e = std::hypot((x + 0.5f - 256) / 74, (y + 0.5f - 30) / 18);
      if (e <= 1 && e >= 0.72f) img.set(x, y, e > 0.93f || e < 0.77f ? rgb(110, 60, 40) : y < 30 ? kGold[5] : kGold[3]);
    }
  // The shield: a gold rim around a blue field bearing the cross.
  const float sx[] = {180, 256, 332, 332, 318, 256, 194, 180};
  const float sy[] = {58, 70, 58, 170, 214, 268, 214, 170};
  Image shield(512, 300);
  shield.fillPolygon(sx, sy, 8, 1);
  std::vector<float> d = distanceToMask(shield, 3);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 512; ++x) {
      float v = d[size_t(y) * 512 + x];
      if (v > 0 && v <= 3) {
        img.set(x, y, rgb(40, 20, 40));
        continue;
      }
      if (v != 0) continue;
      // Depth inside the shield, by how far in from the edge (cheap: test a few offsets).
      int in = 0;
      while (in < 12 && shield.get(x - in, y) && shield.get(x + in, y) && shield.get(x, y - in) && shield.get(x, y + in)) ++in;
      Colour c;
      if (in <= 3) c = x < 256 ? kGold[4] : kGold[2];
      else if (in <= 9) c = y < 120 ? kGold[3] : kGold[2];
      else if (in <= 10) c = rgb(60, 30, 40);
      else c = (x + y / 2) < 330 ? rgb(70, 120, 215) : rgb(45, 80, 175);
      img.set(x, y, c);
    }
  // The cross on the field.
  Image cross(512, 300);
  cross.fillRect(246, 92, 21, 140, 1);
  cross.fillRect(212, 122, 89, 21, 1);
  std::vector<float> cd = distanceToMask(cross, 2);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 512; ++x) {
      float v = cd[size_t(y) * 512 + x];
      if (v == 0) img.set(x, y, cross.get(x - 4, y - 4) ? (y < 132 ? rgb(255, 255, 250) : rgb(240, 236, 220)) : rgb(255, 255, 255));
      else if (v <= 2) img.set(x, y, rgb(70, 40, 40));
    }
  return img;
}

}  // namespace

Image drawTitleLogo() { return logo(); }
Image drawLoadingEmblem() { return emblem(); }

}  // namespace gen
