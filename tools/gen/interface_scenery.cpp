/*
 * Paints the scenery layers straight into an image, each call overwriting what lies beneath.
 * Clouds are first stamped into a wrapping mask of puffs, then shaded by testing neighbours offset
 * toward and away from the upper-left light. The ridge samples a TileNoise row whose cells span
 * exactly one period, so pictures with consecutive x0 continue one seamless range. The sun's halo
 * blends with pixels already painted.
 */
#include "interface_scenery.h"

#include <algorithm>
#include <cmath>

#include "interface_art.h"

namespace gen {

void paintGradient(Image& img, const std::vector<Colour>& colours, float y0, float y1) {
  int n = int(colours.size());
  for (int y = 0; y < img.h; ++y) {
    // p runs 0..n-1 across y0..y1; with three colours, the midway row gives p = 1, solid
    // colours[1], and rows from y1 down give i = 2, the last colour.
    float p = std::clamp((float(y) - y0) / (y1 - y0), 0.0f, 1.0f) * float(n - 1);
    int i = std::min(int(p), n - 1);
    float frac = p - float(i);
    // Mostly solid bands; only a strip at each seam is dithered.
    float seam = std::clamp((frac - 0.65f) * 3.0f, 0.0f, 1.0f);
    for (int x = 0; x < img.w; ++x)
      img.set(x, y, (i + 1 < n && seam > bayer(x, y)) ? colours[size_t(i + 1)] : colours[size_t(i)]);
  }
}

void paintClouds(Image& img, const CloudLook& look, float cover, int top, int bottom, uint32_t seed) {
  Rng rng(seed);
  Image mask(img.w, img.h);
  std::vector<int> bases;
  // A cover of 0 gives 4 clouds and a cover of 1 gives 18.
  int count = int(4 + cover * 14);
  for (int c = 0; c < count; ++c) {
    float cx = rng.between(0, float(img.w)), base = rng.between(float(top + 30), float(bottom));
    float width = rng.between(50, 150) * (0.6f + cover * 0.6f);
    int puffs = std::max(2, int(width / 16));
    for (int p = 0; p < puffs; ++p) {
      float t = (float(p) + 0.5f) / float(puffs);
      // Puffs are largest mid-cloud through the sine term and grow toward the bottom row.
      float r = (8 + 14 * std::sin(t * kPi)) * rng.between(0.8f, 1.2f) * (0.7f + base / float(bottom) * 0.5f);
      float px = cx - width / 2 + t * width, py = base - r * 0.6f;
      // Wrap each puff round the picture's width.
      for (int y = int(py - r) - 1; y <= int(py + r) + 1; ++y)
        for (int x = int(px - r) - 1; x <= int(px + r) + 1; ++x)
          if (y <= base && std::hypot(x + 0.5f - px, y + 0.5f - py) <= r)
            mask.set(((x % img.w) + img.w) % img.w, y, 1);
    }
  }
  auto in = [&](int x, int y) { return mask.get(((x % img.w) + img.w) % img.w, y) != 0; };
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (!in(x, y)) continue;
      Colour c = look.body;
      // The lit test runs first, so upper-left edges stay lit even on the underside.
      if (!in(x - 2, y - 3) || !in(x, y - 2)) c = look.lit;            // light from the upper left
      else if (!in(x, y + 2)) c = look.dark;                            // the flat underside
      else if (!in(x + 3, y + 3) || !in(x, y + 5)) c = look.shade;      // turning away from the light
      img.set(x, y, c);
    }
}

void paintRidge(Image& img, const Colour shades[3], float baseY, float amplitude, uint32_t seed, int period, int x0) {
  // A period of 640 gives 4 cells, and u spans whole cells, so the noise wraps exactly.
  int cells = std::max(2, period / 160);
  TileNoise noise(cells, 1, seed);
  auto ridge = [&](int x) {
    float u = float(x + x0) / float(period) * float(cells);
    float n = noise.fractal(u, 0.5f, 3);
    // Noise from 0.2 to 0.8 maps linearly onto the full amplitude.
    return baseY - amplitude * std::clamp((n - 0.2f) / 0.6f, 0.0f, 1.0f);
  };
  for (int x = 0; x < img.w; ++x) {
    float top = ridge(x), slope = ridge(x + 2) - ridge(x - 2);
    for (int y = std::max(0, int(top)); y < img.h; ++y) {
      float below = float(y) - top;
      int level = 1;
      // Slopes facing the light (rising to the right) catch it along the crest;
      // the others fall into shadow further down.
      float lit = std::clamp(-slope * 2.5f, 0.0f, 6.0f), shade = std::clamp(slope * 4.0f, 0.0f, 12.0f);
      if (below < lit - bayer(x, y) * 2) level = 2;
      else if (below < shade - bayer(x, y) * 3) level = 0;
      img.set(x, y, shades[level]);
    }
  }
}

void paintSun(Image& img, float cx, float cy, float radius, Colour core, Colour halo) {
  for (int y = int(cy - radius * 2.2f); y <= int(cy + radius * 2.2f); ++y)
    for (int x = int(cx - radius * 2.2f); x <= int(cx + radius * 2.2f); ++x) {
      if (!img.inside(x, y)) continue;
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
      if (d <= 1) img.set(x, y, d < 0.8f ? core : mix(core, halo, 0.5f));
      else if (d < 2.2f && (2.2f - d) / 1.2f * 0.6f > bayer(x, y)) img.set(x, y, mix(img.get(x, y), halo, 0.5f));
    }
}

}  // namespace gen
