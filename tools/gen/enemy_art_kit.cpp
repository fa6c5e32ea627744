/*
 * Converts colours through HSV to build hue-shifted shading ramps and outline tones, and
 * implements the Painter. The painter works on a region cropped around the creature's feet. Shapes
 * go into cur_ while touch() grows a dirty rectangle. layer() clears the ground row and everything
 * below it, optionally rings the layer with outline pixels, merges it into acc_ and empties cur_.
 * finish() ends the last layer itself and copies acc_'s painted pixels onto the target, so shapes
 * only reach the target through layer() and finish().
 */
#include "enemy_art_kit.h"

#include <algorithm>
#include <cmath>

namespace gen::art {
namespace {

struct Hsv {
  float h, s, v;  // degrees, 0..1, 0..1
};

// Hue comes out in degrees within [0, 360). Greys (max equals min) get hue 0 and saturation 0, and
// black gets saturation 0.
Hsv toHsv(Colour c) {
  float r = red(c) / 255.0f, g = green(c) / 255.0f, b = blue(c) / 255.0f;
  float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  float h = 0;
  if (d > 0) {
    // Adding 6 before fmod keeps red-dominant hues non-negative when blue exceeds green.
    if (mx == r) h = 60.0f * std::fmod((g - b) / d + 6.0f, 6.0f);
    else if (mx == g) h = 60.0f * ((b - r) / d + 2.0f);
    else h = 60.0f * ((r - g) / d + 4.0f);
  }
  return {h, mx > 0 ? d / mx : 0.0f, mx};
}

Colour fromHsv(Hsv x) {
  // Adding 360 wraps hues pushed below zero by shiftHue back into range before splitting into six
  // sectors.
  float h = std::fmod(x.h + 360.0f, 360.0f) / 60.0f;
  float s = std::clamp(x.s, 0.0f, 1.0f), v = std::clamp(x.v, 0.0f, 1.0f);
  int i = int(h) % 6;
  float f = h - std::floor(h);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  float r, g, b;
  switch (i) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
  }
  Colour c = rgb(int(std::lround(r * 255)), int(std::lround(g * 255)), int(std::lround(b * 255)));
  // A tone that lands exactly on kClear is swapped for kInk, so a computed colour is never
  // mistaken for empty space.
  return c == kClear ? kInk : c;
}

}  // namespace

Colour shiftHue(Colour c, float targetDeg, float stepDeg, float satMul, float valMul) {
  Hsv x = toHsv(c);
  // diff is the signed shortest turn towards the target. Example: hue 20, target 250 gives (230 +
  // 540) mod 360 - 180 = -130, a turn down through 0; the step then clamps it.
  float diff = std::fmod(targetDeg - x.h + 540.0f, 360.0f) - 180.0f;
  // Greys have no hue to turn; they only take a hint of the target's tint.
  if (x.s < 0.05f) {
    x.h = targetDeg;
    // Saturation is set before satMul applies, so a grey ends with 0.06 * satMul.
    x.s = 0.06f;
  } else {
    x.h += std::clamp(diff, -stepDeg, stepDeg);
  }
  x.s *= satMul;
  x.v *= valMul;
  // Very light tones cannot grow brighter; let them whiten instead.
  if (valMul > 1.0f && x.v > 1.0f) x.s *= 1.0f / x.v;
  return fromHsv(x);
}

// Deep and shade turn towards blue-violet, darken and gain saturation. Light and shine turn
// towards yellow, brighten and lose saturation.
Ramp ramp(Colour base) {
  return {shiftHue(base, 250, 28, 1.10f, 0.46f), shiftHue(base, 245, 14, 1.06f, 0.70f), base,
          shiftHue(base, 55, 12, 0.86f, 1.20f), shiftHue(base, 55, 22, 0.45f, 1.45f)};
}

Colour outlineOf(Colour c) {
  Hsv x = toHsv(shiftHue(c, 255, 30, 1.15f, 1.0f));
  // Value is cut to 30% and capped at 0.22: v 1.0 gives 0.22, v 0.5 gives 0.15.
  x.v = std::min(x.v * 0.30f, 0.22f);
  return fromHsv(x);
}

Strike strikeOf(int cell) {
  static constexpr float kPull[7] = {0.35f, 0.75f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  static constexpr float kThrust[7] = {0.0f, 0.0f, 0.0f, 1.0f, 0.75f, 0.4f, 0.12f};
  // Cells outside 10..16 are inactive with zero pull and thrust. Inside, pull rises over 10-12,
  // and thrust peaks at 13 and decays to 16.
  if (cell < 10 || cell > 16) return {false, 0.0f, 0.0f};
  return {true, kPull[cell - 10], kThrust[cell - 10]};
}

// The region spans 100 local units left and right of the feet, 180 above and 80 below, clipped to
// the target and kept at least 1 x 1. cx_ and gy_ are the origin relative to the region.
Painter::Painter(Image& target, float cx, float groundY, float scale) : target_(target), s_(scale) {
  // Every plan stays within these bounds around the feet.
  int x0 = std::max(0, int(std::floor(cx - 100 * scale))), y0 = std::max(0, int(std::floor(groundY - 180 * scale)));
  int x1 = std::min(target.w, int(std::ceil(cx + 100 * scale))), y1 = std::min(target.h, int(std::ceil(groundY + 80 * scale)));
  ox_ = x0;
  oy_ = y0;
  acc_ = Image(std::max(1, x1 - x0), std::max(1, y1 - y0));
  cur_ = acc_;
  cx_ = cx - x0;
  gy_ = groundY - y0;
  // Example: scale 4 gives lround(2.2) = 2 outline pixels; any small scale still gets 1.
  rim_ = std::max(1, int(std::lround(scale * 0.55f)));
  // x0 past x1 and x1 = -1 mark an empty rectangle, which layer() and finish() test.
  dirty_[0] = done_[0] = acc_.w;
  dirty_[1] = done_[1] = acc_.h;
  dirty_[2] = done_[2] = -1;
  dirty_[3] = done_[3] = -1;
}

void Painter::touch(float x0, float y0, float x1, float y1) {
  // One pixel of padding on each side covers rounding at the shape's edges.
  dirty_[0] = std::max(0, std::min(dirty_[0], int(std::floor(x0)) - 1));
  dirty_[1] = std::max(0, std::min(dirty_[1], int(std::floor(y0)) - 1));
  dirty_[2] = std::min(cur_.w - 1, std::max(dirty_[2], int(std::ceil(x1)) + 1));
  dirty_[3] = std::min(cur_.h - 1, std::max(dirty_[3], int(std::ceil(y1)) + 1));
}

int Painter::px(float x) const { return int(std::floor(cx_ + x * s_)); }
int Painter::py(float y) const { return int(std::floor(gy_ + y * s_)); }

void Painter::ellipse(float x, float y, float rx, float ry, Colour c) {
  // The radius never drops below half a target pixel, so tiny shapes still cover a pixel.
  float minR = 0.5f / s_;
  float ex = cx_ + x * s_, ey = gy_ + y * s_, erx = std::max(rx, minR) * s_, ery = std::max(ry, minR) * s_;
  touch(ex - erx, ey - ery, ex + erx, ey + ery);
  cur_.fillEllipse(ex, ey, erx, ery, c);
}

void Painter::shaded(float x, float y, float rx, float ry, const Ramp& r, bool shine) {
  // Each later ellipse overwrites the earlier ones within the layer, leaving the shade colour only
  // as a crescent at the lower right.
  ellipse(x, y, rx, ry, r.shade);
  ellipse(x - rx * 0.10f, y - ry * 0.14f, rx * 0.86f, ry * 0.82f, r.base);
  ellipse(x - rx * 0.30f, y - ry * 0.42f, rx * 0.44f, ry * 0.32f, r.light);
  if (shine) ellipse(x - rx * 0.42f, y - ry * 0.56f, rx * 0.15f, ry * 0.12f, r.shine);
}

void Painter::poly(std::initializer_list<Pt> pts, Colour c) { poly(std::vector<Pt>(pts), c); }

void Painter::poly(const std::vector<Pt>& pts, Colour c) {
  std::vector<float> xs, ys;
  for (const Pt& p : pts) {
    xs.push_back(cx_ + p.x * s_);
    ys.push_back(gy_ + p.y * s_);
  }
  if (pts.empty()) return;
  touch(*std::min_element(xs.begin(), xs.end()), *std::min_element(ys.begin(), ys.end()),
        *std::max_element(xs.begin(), xs.end()), *std::max_element(ys.begin(), ys.end()));
  cur_.fillPolygon(xs.data(), ys.data(), int(pts.size()), c);
}

void Painter::limb(Pt a, Pt b, float ra, float rb, Colour c) {
  // Every pixel whose centre lies within the radius interpolated at its nearest
  // point of the segment; exact at any scale, unlike a chain of discs.
  float minR = 0.5f;
  // Works directly in region pixels. The box is clamped to cur_, so the raw writes below stay in
  // bounds.
  float ax = cx_ + a.x * s_, ay = gy_ + a.y * s_, bx = cx_ + b.x * s_, by = gy_ + b.y * s_;
  float r0 = std::max(minR, ra * s_), r1 = std::max(minR, rb * s_);
  float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  int x0 = int(std::floor(std::min(ax - r0, bx - r1))), x1 = int(std::ceil(std::max(ax + r0, bx + r1)));
  int y0 = int(std::floor(std::min(ay - r0, by - r1))), y1 = int(std::ceil(std::max(ay + r0, by + r1)));
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, cur_.w - 1), y1 = std::min(y1, cur_.h - 1);
  touch(float(x0), float(y0), float(x1), float(y1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float px = x + 0.5f - ax, py = y + 0.5f - ay;
      // t is the pixel's projection onto the segment. A zero-length segment makes t 0, which draws
      // a disc at a.
      float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
      float ex = px - dx * t, ey = py - dy * t, r = r0 + (r1 - r0) * t;
      if (ex * ex + ey * ey <= r * r) cur_.px[size_t(y) * cur_.w + x] = c;
    }
}

Pt Painter::bent(Pt a, Pt b, float bend, float ra, float rj, float rb, Colour c) {
  float dx = b.x - a.x, dy = b.y - a.y, len = std::max(0.001f, std::hypot(dx, dy));
  // The joint is offset from the midpoint along (-dy, dx). Example: a (0,0), b (0,10) puts j at
  // (-bend, 5).
  Pt j{(a.x + b.x) * 0.5f - dy / len * bend, (a.y + b.y) * 0.5f + dx / len * bend};
  limb(a, j, ra, rj, c);
  limb(j, b, rj, rb, c);
  return j;
}

void Painter::swoosh(Pt c, float r, float a0, float a1, float width, Colour edge, Colour core) {
  // Uses at least 8 steps, and about two per target pixel of arc length. The disc width grows
  // linearly from 0 at a0, and the second pass paints a half-width core over the edge colour.
  int steps = std::max(8, int(std::fabs(a1 - a0) * r * s_ * 2));
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i <= steps; ++i) {
      float t = float(i) / steps, a = a0 + (a1 - a0) * t;
      float w = width * t * (pass ? 0.5f : 1.0f);
      ellipse(c.x - std::cos(a) * r, c.y - std::sin(a) * r, w, w, pass ? core : edge);
    }
}

void Painter::box(float x, float y, float w, float h, Colour c) {
  int x0 = int(std::lround(cx_ + x * s_)), y0 = int(std::lround(gy_ + y * s_));
  int x1 = int(std::lround(cx_ + (x + w) * s_)), y1 = int(std::lround(gy_ + (y + h) * s_));
  // Snapped corners are forced at least one pixel apart, so a thin box never vanishes.
  touch(float(x0), float(y0), float(std::max(x0 + 1, x1)), float(std::max(y0 + 1, y1)));
  cur_.fillRect(x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0), c);
}

void Painter::dot(float x, float y, Colour c) {
  int n = std::max(1, int(std::lround(s_)));
  touch(float(px(x)), float(py(y)), float(px(x) + n), float(py(y) + n));
  cur_.fillRect(px(x), py(y), n, n, c);
}

void Painter::line(Pt a, Pt b, Colour c) {
  // Below scale 1.5 the canvas line draws one pixel; otherwise a capsule of half a local unit
  // gives a one-sheet-pixel width.
  if (s_ < 1.5f) {
    touch(float(std::min(px(a.x), px(b.x))), float(std::min(py(a.y), py(b.y))), float(std::max(px(a.x), px(b.x))),
          float(std::max(py(a.y), py(b.y))));
    cur_.line(px(a.x), py(a.y), px(b.x), py(b.y), c);
  } else {
    limb(a, b, 0.5f, 0.5f, c);
  }
}

void Painter::eye(float x, float y, float r, Colour iris, bool glow) {
  if (glow) {
    circle(x, y, r, outlineOf(iris));
    circle(x, y, r * 0.72f, iris);
    dot(x - r * 0.35f, y - r * 0.35f, shiftHue(iris, 55, 30, 0.3f, 1.6f));
  } else {
    circle(x, y, r, rgb(236, 232, 214));
    circle(x - r * 0.25f, y, r * 0.62f, iris);
    circle(x - r * 0.3f, y, r * 0.3f, kInk);
    dot(x - r * 0.55f, y - r * 0.5f, rgb(255, 255, 250));
  }
}

void Painter::layer(bool outlined) {
  // An untouched layer returns without clearing or growing done_.
  if (dirty_[2] < 0) return;
  // Room for the outline around what was painted.
  int x0 = std::max(0, dirty_[0] - rim_), y0 = std::max(0, dirty_[1] - rim_);
  int x1 = std::min(cur_.w - 1, dirty_[2] + rim_), y1 = std::min(cur_.h - 1, dirty_[3] + rim_);
  // Nothing reaches below the ground line; the outline then rests on it.
  for (int y = std::max(y0, int(std::floor(gy_ + 0.5f))); y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) cur_.px[size_t(y) * cur_.w + x] = kClear;
  if (outlined) {
    // First ring takes a dark tone of the colour it borders; further rings repeat it.
    std::vector<std::pair<size_t, Colour>> ring;
    // Each pass collects its ring before writing it, so every pass grows the outline by exactly
    // one 4-connected pixel. The first ring darkens the first painted neighbour found (left,
    // right, up, down); later rings copy it.
    for (int pass = 0; pass < rim_; ++pass) {
      ring.clear();
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          if (cur_.px[size_t(y) * cur_.w + x] != kClear) continue;
          static constexpr int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
          for (int k = 0; k < 4; ++k) {
            Colour n = cur_.get(x + kDx[k], y + kDy[k]);
            if (n == kClear) continue;
            ring.push_back({size_t(y) * cur_.w + x, pass == 0 ? outlineOf(n) : n});
            break;
          }
        }
      for (const auto& [at, c] : ring) cur_.px[at] = c;
    }
  }
  // Painted pixels overwrite acc_, so later layers cover earlier ones; cur_ is emptied for the
  // next layer.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      Colour& c = cur_.px[size_t(y) * cur_.w + x];
      if (c != kClear) acc_.px[size_t(y) * acc_.w + x] = c;
      c = kClear;
    }
  done_[0] = std::min(done_[0], x0), done_[1] = std::min(done_[1], y0);
  done_[2] = std::max(done_[2], x1), done_[3] = std::max(done_[3], y1);
  dirty_[0] = cur_.w, dirty_[1] = cur_.h, dirty_[2] = dirty_[3] = -1;
}

void Painter::finish() {
  layer();
  // With nothing ever painted, done_[3] is -1 and the loop copies nothing; ox_ and oy_ map region
  // pixels back onto the target.
  for (int y = std::max(0, done_[1]); y <= done_[3]; ++y)
    for (int x = std::max(0, done_[0]); x <= done_[2]; ++x) {
      Colour c = acc_.px[size_t(y) * acc_.w + x];
      if (c != kClear) target_.set(ox_ + x, oy_ + y, c);
    }
}

}  // namespace gen::art
