/*
 * Provides drawing helpers shared by the interface generators. These cover ordered dithering,
 * dithered colour ramps, tileable value noise, sparkles, a bounded distance field, and a sheet
 * writer that checks cells against the manifest. Ramp::pick uses bayer to dither between its
 * steps. TileNoise draws all of its random lattice values in its constructor, and both of its
 * samplers then only read them.
 */
#include "interface_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "shell/manifest.h"

namespace gen {

float bayer(int x, int y) {
  static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The 4x4 ordered-dither matrix gives thresholds strictly between 0 and 1, from 1/32 to 31/32.
  return (float(kMatrix[y & 3][x & 3]) + 0.5f) / 16.0f;
}

Colour Ramp::pick(float v, int x, int y) const {
  int n = int(steps.size());
  // The faintest tenth is dropped: it would only scatter lone dim pixels.
  v = (v - 0.1f) / 0.9f;
  // !(v > 0) also sends NaN to clear.
  if (n == 0 || !(v > 0.0f)) return kClear;
  // For example, with n = 4 and v = 0.5 after remapping, floor(2 + threshold) - 1 gives level 1.
  // Since the threshold is below 1, a v of 1 lands on the last step.
  int level = int(std::floor(std::min(v, 1.0f) * float(n) + bayer(x, y))) - 1;
  if (level < 0) return kClear;
  return steps[size_t(std::min(level, n - 1))];
}

namespace {
constexpr int kOctaves = 5;
}

TileNoise::TileNoise(int cellsX, int cellsY, uint32_t seed) : cx_(cellsX), cy_(cellsY) {
  Rng rng(seed);
  for (int o = 0; o < kOctaves; ++o) {
    // Octave o stores (cellsX << o) × (cellsY << o) values, one octave after another in grid_.
    int n = (cx_ << o) * (cy_ << o);
    for (int i = 0; i < n; ++i) grid_.push_back(rng.unit());
  }
}

float TileNoise::lattice(int octave, int i, int j) const {
  int w = cx_ << octave, h = cy_ << octave;
  size_t base = 0;
  // The sizes of the lower octaves are added up to find where this octave's block starts.
  for (int o = 0; o < octave; ++o) base += size_t(cx_ << o) * size_t(cy_ << o);
  // Indices wrap both ways, even for negative values, so the noise tiles. Octave o is sampled at
  // 2^o times the coordinates on a grid 2^o times wider, so all octaves repeat every cellsX by
  // cellsY units.
  i = ((i % w) + w) % w;
  j = ((j % h) + h) % h;
  return grid_[base + size_t(j) * w + i];
}

float TileNoise::at(float u, float v) const {
  float fu = std::floor(u), fv = std::floor(v);
  int i = int(fu), j = int(fv);
  float tu = u - fu, tv = v - fv;
  // A smoothstep weight hides the lattice corners in the interpolation.
  tu = tu * tu * (3 - 2 * tu);
  tv = tv * tv * (3 - 2 * tv);
  float a = lattice(0, i, j), b = lattice(0, i + 1, j);
  float c = lattice(0, i, j + 1), d = lattice(0, i + 1, j + 1);
  return (a + (b - a) * tu) + ((c + (d - c) * tu) - (a + (b - a) * tu)) * tv;
}

float TileNoise::fractal(float u, float v, int octaves) const {
  octaves = std::clamp(octaves, 1, kOctaves);
  float sum = 0, weight = 0, amp = 1;
  for (int o = 0; o < octaves; ++o) {
    float su = u * float(1 << o), sv = v * float(1 << o);
    float fu = std::floor(su), fv = std::floor(sv);
    int i = int(fu), j = int(fv);
    float tu = su - fu, tv = sv - fv;
    tu = tu * tu * (3 - 2 * tu);
    tv = tv * tv * (3 - 2 * tv);
    float a = lattice(o, i, j), b = lattice(o, i + 1, j);
    float c = lattice(o, i, j + 1), d = lattice(o, i + 1, j + 1);
    float top = a + (b - a) * tu, bottom = c + (d - c) * tu;
    sum += amp * (top + (bottom - top) * tv);
    weight += amp;
    amp *= 0.5f;
  }
  // Dividing by the summed amplitudes keeps the result within the range of the lattice values.
  // With 3 octaves, the weight is 1.75.
  return sum / weight;
}

void sparkle(Image& img, int cx, int cy, int arm, Colour core, Colour edge) {
  img.plotAdd(cx, cy, core);
  for (int i = 1; i <= arm; ++i) {
    // The inner half of each arm uses core and the outer half uses edge. With arm 4, steps 1 and 2
    // are core and steps 3 and 4 are edge.
    Colour c = i * 2 <= arm ? core : edge;
    img.plotAdd(cx + i, cy, c);
    img.plotAdd(cx - i, cy, c);
    img.plotAdd(cx, cy + i, c);
    img.plotAdd(cx, cy - i, c);
  }
  if (arm >= 3) {
    img.plotAdd(cx + 1, cy + 1, edge);
    img.plotAdd(cx - 1, cy + 1, edge);
    img.plotAdd(cx + 1, cy - 1, edge);
    img.plotAdd(cx - 1, cy - 1, edge);
  }
}

std::vector<float> distanceToMask(const Image& mask, int maxRadius) {
  // Pixels further than maxRadius from the shape, measured along either axis, keep 1e9.
  std::vector<float> dist(mask.px.size(), 1e9f);
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x) {
      if (!mask.get(x, y)) continue;
      dist[size_t(y) * mask.w + x] = 0;
      // Only the shape's border pixels can be nearest to anything outside it.
      if (mask.get(x - 1, y) && mask.get(x + 1, y) && mask.get(x, y - 1) && mask.get(x, y + 1)) continue;
      // Each border pixel stamps its Euclidean distance over a square of side 2 × maxRadius + 1,
      // keeping the smallest value per slot. The cost grows with border length × radius².
      for (int dy = -maxRadius; dy <= maxRadius; ++dy)
        for (int dx = -maxRadius; dx <= maxRadius; ++dx) {
          int qx = x + dx, qy = y + dy;
          if (!mask.inside(qx, qy)) continue;
          float d = std::sqrt(float(dx * dx + dy * dy));
          float& slot = dist[size_t(qy) * mask.w + qx];
          if (d < slot) slot = d;
        }
    }
  return dist;
}

bool writeManifestSheet(Context& ctx, const char* gamePath, const std::vector<Image>& cells) {
  // Only the first manifest entry with a matching path is used. Both the cell count and every
  // cell's size must match that entry.
  for (const morvu::ImageFile& f : morvu::kImageFiles) {
    if (std::strcmp(f.path, gamePath) != 0) continue;
    bool fits = int(cells.size()) == f.cells;
    for (const Image& c : cells) fits = fits && c.w == f.cellWidth && c.h == f.cellHeight;
    if (!fits) {
      std::fprintf(stderr, "interface: %s cells disagree with the manifest\n", gamePath);
      return false;
    }
    return ctx.writeSheet(gamePath, cells, f.columns, f.rows);
  }
  std::fprintf(stderr, "interface: %s is not in the manifest\n", gamePath);
  return false;
}

}  // namespace gen
