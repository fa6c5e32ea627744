// The enemies' flame breath and gas cloud (added to the scene, so black is
// nothing), and the door of light (drawn opaque with black as see-through).
#include <algorithm>
#include <cmath>

#include "interface_art.h"

namespace gen {
namespace {

const Ramp kFlame{{rgb(110, 25, 20), rgb(190, 50, 25), rgb(240, 110, 30), rgb(255, 180, 60), rgb(255, 235, 140),
                   rgb(255, 255, 225)}};
// Poison: a violet fringe around a sickly yellow-green heart.
const Ramp kGas{{rgb(45, 22, 65), rgb(85, 45, 115), rgb(80, 120, 90), rgb(130, 190, 80), rgb(200, 245, 130)}};

// Flame breath, 8 looping frames. The game draws it unturned when the flame flies
// left, so the hot head is on the left and the flickering tail trails right.
Image flameFrame(int k, const TileNoise& noise) {
  Image img(32, 16);
  constexpr float headX = 7, midY = 8;
  float phase = float(k) / 8.0f;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float along = std::max(0.0f, px - headX) / (31 - headX);  // 0 at the head, 1 at the tail tip
      float wave = std::sin(px * 0.45f + phase * 2 * kPi) * 2.0f * along;
      float radius = px < headX ? 6.0f * std::sqrt(std::max(0.0f, 1 - ((headX - px) / 6.5f) * ((headX - px) / 6.5f)))
                                : 6.0f * (1 - along * 0.85f);
      float d = std::fabs(py - midY - wave);
      if (d >= radius) continue;
      // The noise scrolls one whole period over the loop, so frame 8 would equal frame 0.
      float n = noise.fractal(px * 0.25f + phase * 8, py * 0.3f, 2);
      float v = (1 - d / radius) * (1.05f - along * 0.6f) * (0.7f + 0.6f * n);
      img.set(x, y, kFlame.pick(std::min(v, 1.0f), x, y));
    }
  return img;
}

// Gas cloud, 8 frames in order: a puff that swells into a wide cloud and thins out.
Image gasFrame(int k, const TileNoise& noise) {
  Image img(32, 32);
  float t = float(k) / 7.0f;
  float radius = 4 + 7.5f * std::sqrt(t);
  float density = k < 5 ? 1.0f : 1.0f - float(k - 4) * 0.22f;
  // Lobes give the cloud a billowing outline instead of a disc.
  const float lobes[5][3] = {{0, 0, 1}, {-0.5f, -0.3f, 0.7f}, {0.55f, -0.25f, 0.65f}, {-0.35f, 0.4f, 0.6f},
                             {0.4f, 0.45f, 0.6f}};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      float v = 0;
      for (const auto& l : lobes) {
        float lx = 16 + l[0] * radius * t, ly = 16 + l[1] * radius * t, lr = radius * l[2];
        float d = std::hypot(x + 0.5f - lx, y + 0.5f - ly) / lr;
        v = std::max(v, 1 - d);
      }
      if (v <= 0) continue;
      float n = noise.fractal(float(x) * 0.12f + t * 2, float(y) * 0.12f - t, 3);
      v = std::pow(v, 0.7f) * (0.55f + 0.8f * n) * density;
      img.set(x, y, kGas.pick(std::clamp(v, 0.0f, 1.0f), x, y));
    }
  return img;
}

// The door of light, 6 looping frames: an arch whose frame shimmers, light rising
// through it and sparkles circling it. The threshold is row kSill.
constexpr int kSill = 68;
constexpr float kArchX = 64, kArchHalf = 25, kSpring = 32;  // sides rise to kSpring, then a round top

// Distance from the arch's outline (negative inside).
float archDistance(float px, float py) {
  if (py >= kSpring) {
    float side = std::fabs(px - kArchX) - kArchHalf;
    return py > kSill ? std::max(side, py - kSill) : side;
  }
  return std::hypot(px - kArchX, py - kSpring) - kArchHalf;
}

Image doorFrame(int k) {
  Image img(128, 128);
  float phase = float(k) / 6.0f;
  const Colour band[5] = {rgb(110, 70, 200), rgb(120, 150, 255), rgb(150, 220, 255), rgb(220, 250, 255),
                          rgb(255, 255, 255)};
  constexpr Colour kRim = rgb(34, 18, 70);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float d = archDistance(px, py);
      if (d > -4 && d <= -1 && py <= kSill) {
        // The frame: a travelling brightness wave makes it shimmer round the arch.
        float around = std::atan2(py - kSpring, px - kArchX) + (py > kSpring ? (px < kArchX ? -py : py) * 0.05f : 0);
        float wave = 0.5f + 0.5f * std::sin(around * 3 - phase * 2 * kPi);
        int level = int(wave * 2.99f) + (d > -2.5f ? 1 : 0) + (d < -3 ? 0 : 1);
        img.set(x, y, band[std::clamp(level, 0, 4)]);
      } else if (d > -1 && d <= 0 && py <= kSill) {
        img.set(x, y, kRim);
      } else if (d <= -4 && py <= kSill) {
        // Light rising through the doorway: dithered so the scene (and the heroine
        // stepping in) shows through, brighter in bands that climb one band
        // spacing per loop, with a few solid streaks.
        float rise = std::fmod(py + phase * 16, 16.0f) / 16.0f;
        float glow = 0.15f + 0.25f * (0.5f + 0.5f * std::sin(rise * 2 * kPi)) + 0.2f * (1 + d / kArchHalf);
        uint32_t col = uint32_t(x) * 2654435761u;
        bool streak = (col >> 29) == 0 && std::fmod(py + phase * 32 + float(col >> 24), 32.0f) < 10;
        if (streak) img.set(x, y, band[3]);
        else if (bayer(x, y) < glow * 0.6f) img.set(x, y, bayer(x, y) < glow * 0.2f ? band[2] : band[1]);
      }
    }
  // The threshold: a flat ring of light on the floor.
  for (int y = kSill - 5; y <= kSill + 5; ++y)
    for (int x = 20; x < 108; ++x) {
      float e = std::hypot((x + 0.5f - kArchX) / 40, (y + 0.5f - kSill) / 5);
      if (e > 1 || e < 0.72f) continue;
      bool back = y < kSill && std::fabs(x + 0.5f - kArchX) < kArchHalf - 3;
      if (back) continue;  // hidden behind the doorway's own light
      float wave = 0.5f + 0.5f * std::sin(std::atan2(float(y - kSill) * 8, float(x) - kArchX) * 4 + phase * 2 * kPi);
      img.set(x, y, e > 0.92f ? kRim : band[1 + int(wave * 2.99f)]);
    }
  // A gem set in the crown of the arch, glinting once a loop.
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx) {
      int m = std::abs(dx) + std::abs(dy);
      if (m > 4) continue;
      Colour c = m == 4 ? kRim : dy < 0 ? rgb(255, 200, 240) : dx + dy > 1 ? rgb(150, 40, 150) : rgb(230, 100, 210);
      img.set(64 + dx, 7 + dy, c);
    }
  img.set(63, 5, k == 0 ? rgb(255, 255, 255) : rgb(255, 220, 250));
  // Sparkles circling the arch.
  for (int i = 0; i < 5; ++i) {
    float a = (float(i) / 5 + phase / 5) * 2 * kPi;
    int sx = int(kArchX + std::cos(a) * 38), sy = int(40 + std::sin(a) * 30);
    int arm = (i + k) % 3 == 0 ? 2 : 1;
    for (int j = -arm; j <= arm; ++j) {
      img.set(sx + j, sy, j == 0 ? band[4] : band[2]);
      img.set(sx, sy + j, j == 0 ? band[4] : band[2]);
    }
  }
  return img;
}

}  // namespace

bool makeSmallEffects(Context& ctx) {
  std::vector<Image> flame, gas, door;
  TileNoise flameNoise(8, 4, 601), gasNoise(4, 4, 602);
  for (int k = 0; k < 8; ++k) {
    flame.push_back(flameFrame(k, flameNoise));
    gas.push_back(gasFrame(k, gasNoise));
  }
  for (int k = 0; k < 6; ++k) door.push_back(doorFrame(k));
  return writeManifestSheet(ctx, "acobmp\\fire.bmp", flame) && writeManifestSheet(ctx, "acobmp\\gass.bmp", gas) &&
         writeManifestSheet(ctx, "acobmp\\warp.bmp", door);
}

}  // namespace gen
