// The animated menu pointers: a gold dart that leans forward and back and
// catches a glint once a cycle, in a big and a small size.
#include <cmath>

#include "interface_art.h"

namespace gen {
namespace {

constexpr int kFrames = 30;

// Gold, darkest to lightest; shadows lean to red-brown, lights to cream.
const Colour kGold[6] = {rgb(120, 50, 40), rgb(180, 90, 40), rgb(225, 145, 45),
                         rgb(250, 195, 70), rgb(255, 230, 140), rgb(255, 250, 220)};
constexpr Colour kGoldEdge = rgb(60, 20, 30);
constexpr Colour kGlint = rgb(255, 255, 255);

struct Poly {
  std::vector<float> xs, ys;
  void fill(Image& mask, float dx) const {
    std::vector<float> moved = xs;
    for (float& x : moved) x += dx;
    mask.fillPolygon(moved.data(), ys.data(), int(xs.size()), 1);
  }
};

// Shades the filled pixels of mask into img: lit from the upper left, a one-pixel
// dark outline around the shape, and a diagonal glint band at position glint
// (measured along x + y; negative for none).
void shade(Image& img, const Image& mask, float glint, float glintWidth) {
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x) {
      if (!mask.get(x, y)) {
        if (mask.get(x - 1, y) || mask.get(x + 1, y) || mask.get(x, y - 1) || mask.get(x, y + 1))
          img.set(x, y, kGoldEdge);
        continue;
      }
      // Top half of the dart faces the light, the bottom half turns away from it.
      float t = float(y) / float(mask.h);
      int level = t < 0.42f ? 4 : t < 0.5f ? 3 : t < 0.62f ? 2 : 1;
      if (!mask.get(x, y - 1)) level += 1;
      if (!mask.get(x, y + 1)) level -= 1;
      if (!mask.get(x - 1, y) && level < 5) level += 1;
      if (glint >= 0) {
        float d = std::fabs(float(x + y) - glint);
        if (d < glintWidth * 0.5f) level = 6;
        else if (d < glintWidth) level = 5;
      }
      img.set(x, y, level >= 6 ? kGlint : kGold[level < 0 ? 0 : level > 5 ? 5 : level]);
    }
}

Image bigPointer(int frame) {
  float phase = 2 * kPi * float(frame) / kFrames;
  // Leans forward and back by a few pixels; the rear chevron trails the dart.
  float lean = 3.0f * std::sin(phase) - 1.0f;
  float trail = 3.0f * std::sin(phase - 0.8f) - 1.0f;
  Image mask(48, 48);
  Poly dart{{45, 25, 30, 25}, {24, 7, 24, 41}};
  Poly chevron{{23, 11, 15, 11}, {24, 13, 24, 35}};
  dart.fill(mask, lean);
  chevron.fill(mask, trail);
  // The glint sweeps across in the first third of the cycle.
  float glint = frame < 10 ? float(frame) * 9.0f + 18.0f : -1.0f;
  Image img(48, 48);
  shade(img, mask, glint, 2.4f);
  // A blue gem set in the dart, with a highlight that brightens as it leans forward.
  int gx = int(std::lround(33 + lean)), gy = 24;
  const Colour gem[4] = {rgb(30, 40, 120), rgb(50, 90, 200), rgb(110, 170, 255), rgb(220, 240, 255)};
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      int d = std::abs(dx) + std::abs(dy);
      if (d > 3) continue;
      Colour c = d == 3 ? kGoldEdge : dy + dx < 0 ? gem[2] : dy + dx > 1 ? gem[0] : gem[1];
      img.set(gx + dx, gy + dy, c);
    }
  img.set(gx - 1, gy - 1, std::sin(phase) > 0.3f ? gem[3] : gem[2]);
  img.set(gx, gy - 2, gem[3]);
  return img;
}

Image smallPointer(int frame) {
  float phase = 2 * kPi * float(frame) / kFrames;
  float lean = 1.4f * std::sin(phase) - 0.5f;
  Image mask(16, 16);
  Poly dart{{14, 3, 6, 3}, {8, 1, 8, 15}};
  dart.fill(mask, lean);
  Image img(16, 16);
  shade(img, mask, frame < 10 ? float(frame) * 3.0f + 4.0f : -1.0f, 1.2f);
  return img;
}

}  // namespace

bool makeCursors(Context& ctx) {
  std::vector<Image> big, small;
  for (int f = 0; f < kFrames; ++f) {
    big.push_back(bigPointer(f));
    small.push_back(smallPointer(f));
  }
  return writeManifestSheet(ctx, "acobmp\\yajirusi.bmp", big) &&
         writeManifestSheet(ctx, "acobmp\\yajirusimini.bmp", small);
}

}  // namespace gen
