// Light effects of the heroine's skills and book spells. The game adds them to
// the scene, so brightness is strength and black is nothing; every glow ends in
// clean black rather than a dark rim.
#include <algorithm>
#include <cmath>

#include "interface_art.h"

namespace gen {
namespace {

// Holy light: a cool blue-violet aura around a warm gold-white core.
const Ramp kHoly{{rgb(50, 45, 110), rgb(100, 100, 190), rgb(180, 190, 250), rgb(255, 235, 170), rgb(255, 250, 215),
                  rgb(255, 255, 255)}};
const Ramp kFire{{rgb(90, 20, 25), rgb(170, 40, 25), rgb(235, 95, 30), rgb(255, 160, 50), rgb(255, 220, 110),
                  rgb(255, 250, 210)}};
const Ramp kWater{{rgb(10, 30, 90), rgb(20, 70, 170), rgb(40, 130, 230), rgb(100, 200, 255), rgb(190, 240, 255),
                   rgb(245, 255, 255)}};
const Ramp kWind{{rgb(25, 60, 55), rgb(50, 120, 100), rgb(100, 190, 150), rgb(170, 235, 200), rgb(235, 255, 240)}};
const Ramp kBolt{{rgb(40, 25, 100), rgb(80, 60, 180), rgb(130, 120, 255), rgb(200, 200, 255), rgb(255, 255, 255)}};

float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float vx = bx - ax, vy = by - ay;
  float len2 = vx * vx + vy * vy;
  float t = len2 > 0 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
}

// 0 on the cell's border rising to 1 margin pixels in, so no glow is cut off by
// the cell's edge into a visible square.
float edgeWindow(int x, int y, int w, int h, float margin) {
  float d = float(std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y)));
  return std::clamp(d / margin, 0.0f, 1.0f);
}

// Beam profile: full inside the core, then an exponential halo.
float beam(float d, float core, float halo) { return d <= core ? 1.0f : 0.75f * std::exp(-(d - core) / halo); }

// --- holy cross: 8 frames forming, 8 shining, 8 fading ---------------------------------
Image crossFrame(int f) {
  constexpr float cx = 32, cy = 24;  // where the beams cross
  float grow = f < 8 ? float(f + 1) / 8.0f : 1.0f;
  float arms = std::clamp((grow - 0.3f) / 0.7f, 0.0f, 1.0f);
  float bright = f < 8 ? 0.45f + 0.55f * grow
               : f < 16 ? 0.9f + 0.1f * std::cos(float(f - 8) * 2 * kPi / 8)
                        : 1.0f - float(f - 15) / 9.0f;
  float width = f < 16 ? 1.0f + grow : 2.0f - float(f - 15) / 9.0f;
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float dv = segmentDistance(px, py, cx, cy - 18 * grow, cx, cy + 34 * grow);
      float dh = arms > 0 ? segmentDistance(px, py, cx - 20 * arms, cy, cx + 20 * arms, cy) : 1e9f;
      float v = beam(std::min(dv, dh), width, 3.5f);
      float r = std::hypot(px - cx, py - cy);
      v = std::max(v, 0.55f * std::exp(-r / (6 + 6 * grow)));
      // Faint rays turning slowly behind the cross while it shines.
      if (f >= 6) {
        float a = std::atan2(py - cy, px - cx) + float(f) * 0.12f;
        float ray = std::pow(std::fabs(std::cos(a * 4)), 24.0f) * std::exp(-r / 20);
        v = std::max(v, 0.5f * ray);
      }
      img.set(x, y, kHoly.pick(v * bright * edgeWindow(x, y, 64, 64, 8), x, y));
    }
  Rng rng(400 + uint32_t(f));
  for (int i = 0; i < 7; ++i) {
    // Motes gather in while it forms, circle while it shines and drift up as it fades.
    float a = float(i) * 2 * kPi / 7 + float(f) * 0.25f;
    float rad = f < 8 ? 28.0f - 20.0f * grow : f < 16 ? 12.0f + 4.0f * float(i % 3) : 14.0f + float(f - 15) * 2;
    float mx = cx + std::cos(a) * rad, my = cy + std::sin(a) * rad * 0.8f - (f >= 16 ? float(f - 15) * 2.5f : 0);
    if (f >= 16 && rng.unit() < float(f - 15) / 10.0f) continue;
    sparkle(img, int(mx), int(my), 1 + (i + f) % 2, rgb(255, 250, 220), rgb(120, 120, 200));
  }
  return img;
}

// --- orb of holy light: 32 sizes, from a spark to full --------------------------------
Image orbFrame(int k) {
  constexpr float c = 32;
  float growth = float(k) / 31.0f;
  float radius = 2.0f + 20.0f * std::pow(growth, 0.85f);
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float px = x + 0.5f - c, py = y + 0.5f - c;
      float r = std::hypot(px, py) / radius;
      float v = r < 0.45f ? 1.0f : r < 1.0f ? 1.0f - 0.55f * (r - 0.45f) / 0.55f : 0.4f * std::exp(-(r - 1) * 5);
      // A shell that reads as a sphere: a bright rim and a lit crescent at the top left.
      if (r < 1.0f) v = std::max(v, 0.8f * std::exp(-std::fabs(r - 0.92f) * 14));
      float a = std::atan2(py, px) + float(k) * 0.2f;
      float rays = std::pow(std::fabs(std::cos(a * 3)), 16.0f) * std::exp(-std::max(0.0f, r - 1) * 2.5f);
      v = std::max(v, 0.55f * rays * std::min(1.0f, growth * 3));
      img.set(x, y, kHoly.pick(v * edgeWindow(x, y, 64, 64, 6), x, y));
    }
  sparkle(img, int(c), int(c), 2 + k / 6, rgb(255, 255, 255), rgb(200, 200, 255));
  for (int i = 0; i < 4 && k > 4; ++i) {
    float a = float(i) * kPi / 2 + float(k) * 0.3f;
    float rr = radius * 1.15f + 2;
    sparkle(img, int(c + std::cos(a) * rr), int(c + std::sin(a) * rr), 1 + (k + i) % 2, rgb(255, 250, 220),
            rgb(100, 100, 190));
  }
  return img;
}

// --- fire burst: 8 looping frames of flame tongues streaming outwards ------------------
Image fireFrame(int k, const TileNoise& noise) {
  constexpr float c = 32;
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float px = x + 0.5f - c, py = y + 0.5f - c;
      float r = std::hypot(px, py);
      float u = (std::atan2(py, px) / (2 * kPi) + 0.5f) * 8;
      // Scrolling through the noise's wrapping depth makes the tongues stream out
      // and brings the loop back to its start after 8 frames.
      float reach = 13 + 17 * noise.fractal(u, r * 0.07f - float(k) * 0.5f, 2);
      if (r >= reach) continue;
      float heat = noise.fractal(u * 2, r * 0.12f - float(k) * 0.5f, 3);
      float v = std::pow(1 - r / reach, 0.6f) * (0.75f + 0.5f * heat);
      img.set(x, y, kFire.pick(std::min(v, 1.0f), x, y));
    }
  return img;
}

// --- churning water: 4 looping frames of a surge with its spray falling back ------------
Image waterFrame(int k, const TileNoise& noise) {
  Image img(128, 128);
  constexpr float ground = 123, crown = 22;
  float phase = float(k) / 4.0f;
  auto put = [&](int x, int y, float v) {
    if (v <= 0) return;
    Colour c = kWater.pick(std::min(v, 1.0f), x, y);
    if (c != kClear && red(c) + green(c) + blue(c) > red(img.get(x, y)) + green(img.get(x, y)) + blue(img.get(x, y)))
      img.set(x, y, c);
  };
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // The surging column: wide at the foot, a crown of foam on top.
      float h = std::clamp((ground - py) / (ground - crown), 0.0f, 1.0f);
      float half = 24 - 9 * h + 3 * std::sin(py * 0.15f + phase * 2 * kPi);
      float s = std::fabs(px - 64) / half;
      float crest = crown - 8 + 14 * noise.at(px * 0.25f + phase * 8, 2.5f) + 6 * s * s;
      if (py > crest && py < ground && s < 1.15f) {
        // Flow lines race up the column; the wrap of the noise closes the loop.
        float flow = noise.fractal(px * 0.18f, py * 0.035f + phase * 4, 2);
        float v = 0.45f + 0.5f * (1 - s * s) * flow + (s > 0.8f ? 0.35f : 0.0f);
        if (py < crest + 5) v += 0.5f;
        put(x, y, v);
      }
      // The churning pool at the foot.
      float e = std::hypot((px - 64) / 60, (py - ground + 4) / 9);
      if (e < 1) put(x, y, 0.35f + 0.6f * noise.fractal(px * 0.1f + phase * 4, py * 0.2f, 2) * (1 - e) + (e > 0.85f ? 0.2f : 0));
    }
  // Arcs of water thrown off the crown on both sides, falling back to the pool.
  for (int side = -1; side <= 1; side += 2)
    for (int arc = 0; arc < 2; ++arc) {
      float reach = 26 + 18 * float(arc) + (side > 0 ? 3 : 0), lift = 12 + 8 * float(arc);
      for (float t = 0; t <= 1; t += 0.004f) {
        float ax = 64 + side * (8 + reach * t);
        float ay = crown + 4 - lift * 4 * t * (1 - t) + (ground - crown - 4) * t * t;
        // Beads of water run along the arc: brighter ones travel a quarter step a frame.
        float bead = 0.5f + 0.5f * std::sin((t * 6 - phase) * 2 * kPi);
        float body = 1 - t * 0.5f;
        for (int w = -1; w <= 1; ++w)
          put(int(ax), int(ay) + w, ((w == 0 ? 0.5f : 0.25f) + 0.5f * bead * bead) * body);
      }
    }
  Rng rng(900 + uint32_t(k));
  for (int i = 0; i < 30; ++i) {
    int sx = rng.range(30, 98), sy = rng.range(4, 40);
    if (std::fabs(float(sx) - 64) > 40 - float(sy) * 0.2f) continue;
    put(sx, sy, 1.0f);
  }
  return img;
}

// --- whirlwind: 4 looping frames of a funnel of wind streaks winding upwards ------------
Image windFrame(int k, const TileNoise& noise) {
  Image img(128, 128);
  constexpr int kBands = 6;
  for (int y = 8; y < 124; ++y) {
    float h = float(123 - y) / 115.0f;  // 0 at the foot, 1 at the top
    float half = 6 + 50 * std::pow(h, 0.85f);
    float centre = 64 + 5 * std::sin(h * 5 + float(k) * kPi / 2);
    float fade = y > 116 ? float(124 - y) / 8 : y < 14 ? float(y - 7) / 7 : 1.0f;
    // A thin veil of dust inside the funnel.
    for (int x = int(centre - half); x <= int(centre + half); ++x) {
      float s = (x + 0.5f - centre) / half;
      if (std::fabs(s) >= 1) continue;
      float n = noise.fractal(float(x) * 0.05f + float(k), float(y) * 0.06f, 2);
      img.set(x, y, kWind.pick(0.22f * n * fade * (1.2f - s * s), x, y));
    }
  }
  // Streaks wind round the funnel, the far side first so the near side covers it;
  // a quarter turn per frame brings the loop round in four frames.
  for (int pass = 0; pass < 2; ++pass)
    for (int b = 0; b < kBands; ++b) {
      int lastX = -1, lastY = -1;
      for (int y = 8; y < 124; ++y) {
        float h = float(123 - y) / 115.0f;
        float half = 6 + 50 * std::pow(h, 0.85f);
        float centre = 64 + 5 * std::sin(h * 5 + float(k) * kPi / 2);
        float fade = y > 116 ? float(124 - y) / 8 : y < 14 ? float(y - 7) / 7 : 1.0f;
        float theta = float(y) * 0.09f + float(b) * 2 * kPi / kBands + float(k) * kPi / 2;
        float front = std::cos(theta);
        int x = int(centre + half * std::sin(theta));
        bool near = front > 0;
        if (near == (pass == 1) && lastY >= 0) {
          float v = (near ? 0.6f + 0.4f * front : 0.35f + 0.1f * front) * fade;
          Colour c = kWind.steps[size_t(std::clamp(int(v * 4.99f), 0, 4))];
          img.line(lastX, lastY, x, y, c);
          if (near && front > 0.5f) img.line(lastX, lastY + 1, x, y + 1, kWind.steps[size_t(std::clamp(int(v * 4.99f) - 1, 0, 4))]);
        }
        lastX = x;
        lastY = y;
      }
    }
  // Leaves carried round the funnel.
  for (int i = 0; i < 10; ++i) {
    float h = 0.1f + 0.09f * float(i);
    float a = float(i) * 1.7f + float(k) * kPi / 2;
    int px = int(64 + std::sin(a) * (8 + 50 * h)), py = int(123 - h * 115);
    img.set(px, py, rgb(200, 255, 170));
    img.set(px + 1, py, rgb(90, 170, 80));
  }
  return img;
}

// --- lightning: 4 different bolts from the top of the cell to the bottom ----------------
Image boltFrame(int k) {
  Rng rng(1300 + uint32_t(k) * 7);
  std::vector<float> xs{32}, ys{0};
  while (ys.back() < 248) {
    ys.push_back(std::min(255.0f, ys.back() + rng.between(10, 22)));
    xs.push_back(std::clamp(xs.back() + rng.between(-9, 9), 12.0f, 52.0f));
  }
  xs.back() = 32;
  struct Seg { float ax, ay, bx, by, core; };
  std::vector<Seg> segs;
  for (size_t i = 1; i < xs.size(); ++i) segs.push_back({xs[i - 1], ys[i - 1], xs[i], ys[i], 1.3f});
  // Forks that split off and die out.
  for (int b = 0; b < 3; ++b) {
    size_t at = size_t(rng.range(2, int(xs.size()) - 4));
    float x = xs[at], y = ys[at], dir = rng.unit() < 0.5f ? -1.0f : 1.0f;
    for (int s = 0; s < 3; ++s) {
      float nx = std::clamp(x + dir * rng.between(4, 10), 3.0f, 61.0f), ny = y + rng.between(8, 16);
      segs.push_back({x, y, nx, ny, 0.6f});
      x = nx;
      y = ny;
    }
  }
  float power = (k % 2 == 0) ? 1.0f : 0.82f;
  Image img(64, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 64; ++x) {
      float v = 0;
      for (const Seg& s : segs)
        v = std::max(v, beam(segmentDistance(x + 0.5f, y + 0.5f, s.ax, s.ay, s.bx, s.by), s.core, 2.8f) *
                            (s.core < 1 ? 0.8f : 1.0f));
      // The strike's flash where it meets the ground.
      float flash = std::hypot((x + 0.5f - 32) / 26, (y + 0.5f - 250) / 9);
      v = std::max(v, 0.7f * std::exp(-flash * 2.2f));
      img.set(x, y, kBolt.pick(v * power, x, y));
    }
  return img;
}

}  // namespace

bool makeSpellEffects(Context& ctx) {
  std::vector<Image> cross, orb, fire, water, wind, bolt;
  for (int f = 0; f < 24; ++f) cross.push_back(crossFrame(f));
  for (int k = 0; k < 32; ++k) orb.push_back(orbFrame(k));
  TileNoise fireNoise(8, 4, 501), waterNoise(8, 4, 502), windNoise(4, 8, 503);
  for (int k = 0; k < 8; ++k) fire.push_back(fireFrame(k, fireNoise));
  for (int k = 0; k < 4; ++k) {
    water.push_back(waterFrame(k, waterNoise));
    wind.push_back(windFrame(k, windNoise));
    bolt.push_back(boltFrame(k));
  }
  return writeManifestSheet(ctx, "acobmp\\juujiall.bmp", cross) && writeManifestSheet(ctx, "acobmp\\ball.bmp", orb) &&
         writeManifestSheet(ctx, "acobmp\\blaster.bmp", fire) && writeManifestSheet(ctx, "acobmp\\water.bmp", water) &&
         writeManifestSheet(ctx, "acobmp\\torunedo.bmp", wind) && writeManifestSheet(ctx, "acobmp\\thund.bmp", bolt);
}

}  // namespace gen
