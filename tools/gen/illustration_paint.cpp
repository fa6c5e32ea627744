/*
 * Paints pixel-art scenes into Image buffers. Backdrop fills such as ridges, gradients, haze,
 * glows and shafts are built from a per-pixel ordered-dither threshold, lattice value noise and a
 * multi-octave 1D profile. That way smooth tones resolve into a few stop colours. The figure
 * passes treat a pixel value of 0 as transparent: they grade, rim-light and outline a layer,
 * project its silhouette as a shadow onto another image, and copy it over.
 */
#include "illustration_paint.h"

#include <algorithm>
#include <cmath>

namespace gen::ill {

float bayer(int x, int y) {
  // Thresholds repeat every 4 pixels, since x & 3 also wraps negative coordinates; the +0.5 keeps
  // every result strictly between 0 and 1 (1/32 to 31/32).
  static constexpr int kM[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kM[y & 3][x & 3] + 0.5f) / 16.0f;
}

Colour ramp(const std::vector<Colour>& stops, float t, int x, int y) {
  if (stops.size() == 1) return stops[0];
  // Example with three stops and t = 0.6: f = 1.2, i = 1, fraction 0.2, so stops[2] is drawn only
  // where the threshold is below 0.2, which is 3 of every 16 pixels.
  float f = std::clamp(t, 0.0f, 1.0f) * float(stops.size() - 1);
  // At t = 1, f equals size-1, so i is held at the last pair and a fraction of 1 always picks the
  // final stop.
  int i = std::min(int(f), int(stops.size()) - 2);
  return (f - float(i)) > bayer(x, y) ? stops[size_t(i) + 1] : stops[size_t(i)];
}

float hash01(int x, int y, uint32_t seed) {
  // Unsigned multiplies wrap modulo 2^32; only the low 16 bits are kept, so the result is a
  // multiple of 1/65536 below 1.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return float(h & 0xFFFF) / 65536.0f;
}

// A cell of at least 1 keeps the division in at() finite.
Noise2::Noise2(uint32_t seed, int cell) : cell_(std::max(1, cell)) {
  Rng rng(seed);
  for (float& v : v_) v = rng.unit();
}

float Noise2::at(float x, float y) const {
  float gx = x / float(cell_), gy = y / float(cell_);
  int ix = int(std::floor(gx)), iy = int(std::floor(gy));
  float fx = gx - float(ix), fy = gy - float(iy);
  // Smoothstep easing gives zero slope at lattice points, so cells join without creases.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  // The double modulo maps negative indices into 0..63, so the noise tiles every 64 cells in both
  // directions.
  auto v = [&](int a, int b) { return v_[size_t(((b % kN) + kN) % kN) * kN + size_t(((a % kN) + kN) % kN)]; };
  float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * fx;
  float bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * fx;
  return top + (bottom - top) * fy;
}

// Spacing is held at 2 or more; each octave gets its own 256-value row.
Profile::Profile(uint32_t seed, int spacing, int octaves) : spacing_(std::max(2, spacing)), octaves_(octaves) {
  Rng rng(seed);
  v_.resize(size_t(octaves_) * 256);
  for (float& v : v_) v = rng.unit();
}

float Profile::at(float x) const {
  float sum = 0, norm = 0, amp = 1;
  float spacing = float(spacing_);
  for (int o = 0; o < octaves_; ++o) {
    float g = x / spacing + 64.0f;  // keeps the lattice index positive for small negative x
    int i = int(std::floor(g));
    float f = g - float(i);
    f = f * f * (3 - 2 * f);
    const float* row = &v_[size_t(o) * 256];
    // Masking with 255 wraps the lattice, so each octave repeats every 256 of its own steps.
    float a = row[size_t(i) & 255], b = row[size_t(i + 1) & 255];
    sum += (a + (b - a) * f) * amp;
    norm += amp;
    // Each octave has 0.45 of the previous amplitude at half the spacing; dividing by norm keeps
    // the sum a weighted average of the row values.
    amp *= 0.45f;
    spacing *= 0.5f;
  }
  return sum / norm;
}

void fillRidge(Image& img, const Profile& p, float base, float amplitude, Colour body, Colour rim, int rimRows,
               float xOffset) {
  // Three stops from the body colour to 80% of it, with their midpoint between.
  const std::vector<Colour> depthRamp = {body, mix(body, scale(body, 0.8f), 0.5f), scale(body, 0.8f)};
  for (int x = 0; x < img.w; ++x) {
    float top = base - amplitude * p.at(float(x) + xOffset);
    // The first filled row is the one at or just below the edge, clipped to the image top.
    int y0 = std::max(0, int(std::ceil(top)));
    for (int y = y0; y < img.h; ++y) {
      float depth = float(y) - top;
      // Depth is scaled so the darkest stop is reached 160 rows below the edge; deeper rows stay
      // at it because ramp clamps t.
      Colour c = depth < float(rimRows) ? rim : ramp(depthRamp, depth / 160.0f, x, y);
      img.px[size_t(y) * img.w + x] = c;
    }
  }
}

void gradientRows(Image& img, int y0, int y1, const std::vector<Colour>& stops) {
  // Expanded to even in-between steps so the dither only ever mixes close colours.
  std::vector<Colour> fine;
  // Each pair of stops yields mixes at 0, 1/4, 1/2 and 3/4; three stops give nine colours once the
  // last is appended.
  for (size_t i = 0; i + 1 < stops.size(); ++i)
    for (int k = 0; k < 4; ++k) fine.push_back(mix(stops[i], stops[i + 1], float(k) / 4.0f));
  fine.push_back(stops.back());
  // A span of at least 1 avoids division by zero when y0 equals y1; t runs from 0 at y0 to 1 at
  // y1.
  int span = std::max(1, y1 - y0);
  for (int y = std::max(0, y0); y <= std::min(img.h - 1, y1); ++y) {
    float t = float(y - y0) / float(span);
    for (int x = 0; x < img.w; ++x) img.px[size_t(y) * img.w + x] = ramp(fine, t, x, y);
  }
}

void glow(Image& img, float cx, float cy, float r, Colour c, float strength) {
  int x0 = std::max(0, int(cx - r)), x1 = std::min(img.w - 1, int(cx + r));
  int y0 = std::max(0, int(cy - r)), y1 = std::min(img.h - 1, int(cy + r));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Distance is measured from the pixel centre and normalised by r; the added intensity is (1
      // - d)^2 times strength.
      float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / r;
      if (d >= 1) continue;
      float k = (1 - d) * (1 - d) * strength;
      img.plotAdd(x, y, rgb(int(red(c) * k), int(green(c) * k), int(blue(c) * k)));
    }
}

void disc(Image& img, float cx, float cy, float r, Colour c, float alpha) {
  int x0 = std::max(0, int(cx - r - 1)), x1 = std::min(img.w - 1, int(cx + r + 1));
  int y0 = std::max(0, int(cy - r - 1)), y1 = std::min(img.h - 1, int(cy + r + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
      // In the outermost pixel ring, coverage r - d is compared with the threshold, so the rim
      // thins out in a dither pattern.
      if (d > r || (d > r - 1 && (r - d) < bayer(x, y))) continue;
      img.plotMix(x, y, c, alpha);
    }
}

void hazeRows(Image& img, int y0, int y1, Colour c, float a0, float a1) {
  int span = std::max(1, y1 - y0);
  for (int y = std::max(0, y0); y <= std::min(img.h - 1, y1); ++y) {
    float a = a0 + (a1 - a0) * float(y - y0) / float(span);
    // Rows with negligible alpha are skipped.
    if (a <= 0.003f) continue;
    for (int x = 0; x < img.w; ++x) {
      Colour& p = img.px[size_t(y) * img.w + x];
      p = mix(p, c, a);
    }
  }
}

void shaft(Image& img, float x0, float y0, float x1, float y1, float w0, float w1, Colour c, float strength) {
  int ya = std::max(0, int(y0)), yb = std::min(img.h - 1, int(y1));
  for (int y = ya; y <= yb; ++y) {
    // The max keeps the divisor at least 1 for very short shafts.
    float t = (float(y) - y0) / std::max(1.0f, y1 - y0);
    float cx = x0 + (x1 - x0) * t, hw = (w0 + (w1 - w0) * t) * 0.5f;
    // Fade ramps up over the first sixth of the length, then falls linearly to zero at y1; at t =
    // 1/6 it is 5/6 of strength.
    float fade = strength * (1 - t) * std::min(1.0f, t * 6);
    for (int x = std::max(0, int(cx - hw)); x <= std::min(img.w - 1, int(cx + hw)); ++x) {
      // Falls off linearly from the centre line to zero at the half-width.
      float k = fade * (1 - std::abs(float(x) - cx) / hw);
      if (k <= 0) continue;
      img.plotAdd(x, y, rgb(int(red(c) * k), int(green(c) * k), int(blue(c) * k)));
    }
  }
}

void grade(Image& layer, const Mood& m) {
  int ar = red(m.ambient), ag = green(m.ambient), ab = blue(m.ambient);
  for (Colour& p : layer.px) {
    if (p == 0) continue;
    Colour c = rgb(red(p) * ar / 255, green(p) * ag / 255, blue(p) * ab / 255);
    // A pixel graded to exactly 0 would turn transparent, so it becomes kInk.
    p = c == 0 ? kInk : c;
  }
}

void rimLight(Image& layer, const Mood& m, int width, float strength) {
  // Writes go to a copy, so every test reads the ungraded-by-this-pass layer and lit pixels never
  // affect their neighbours.
  std::vector<Colour> out = layer.px;
  for (int y = 0; y < layer.h; ++y)
    for (int x = 0; x < layer.w; ++x) {
      Colour p = layer.px[size_t(y) * layer.w + x];
      if (p == 0) continue;
      for (int k = 1; k <= width; ++k) {
        // Steps k pixels towards the light; the first transparent pixel found ends the search.
        int qx = x + int(std::lround(m.lightX * float(k))), qy = y + int(std::lround(m.lightY * float(k)));
        if (layer.get(qx, qy) != 0) continue;
        // With width 3, a is strength, 2/3 and 1/3 of it for k = 1, 2, 3.
        float a = strength * (1.0f - float(k - 1) / float(width));
        out[size_t(y) * layer.w + x] = mix(p, add(p, m.key), a);
        break;
      }
    }
  layer.px.swap(out);
}

void inkOutline(Image& layer, Colour ink) { layer.outline(ink == 0 ? kInk : ink); }

void castShadow(Image& dst, const Image& layer, float groundY, float skew, float squash, const Mood& m,
                float strength) {
  std::vector<uint8_t> mask(size_t(dst.w) * dst.h, 0);
  for (int y = 0; y < layer.h; ++y)
    for (int x = 0; x < layer.w; ++x) {
      if (layer.px[size_t(y) * layer.w + x] == 0) continue;
      // Pixels below the ground line cast nothing; a pixel h rows above it lands h * skew across
      // and h * squash below the ground.
      float h = groundY - float(y);
      if (h < 0) continue;
      int sx = int(float(x) + h * skew), sy = int(groundY + h * squash);
      if (sx >= 0 && sy >= 0 && sx < dst.w && sy < dst.h) mask[size_t(sy) * dst.w + sx] = 1;
    }
  for (int y = 0; y < dst.h; ++y)
    for (int x = 0; x < dst.w; ++x) {
      if (!mask[size_t(y) * dst.w + x]) continue;
      // Edges of the shadow dither against the lit ground instead of cutting hard.
      int n = 0;
      for (int k = -2; k <= 2; k += 4)
        n += (x + k >= 0 && x + k < dst.w && mask[size_t(y) * dst.w + x + k]) +
             (y + k >= 0 && y + k < dst.h && mask[size_t(y + k) * dst.w + x]);
      // Pixels missing any of the four neighbours two steps away count as edge; about half of them
      // are skipped by threshold.
      if (n < 4 && bayer(x, y) > 0.5f) continue;
      Colour& p = dst.px[size_t(y) * dst.w + x];
      p = mix(scale(p, 1 - strength), m.shadow, strength * 0.25f);
    }
}

void contactShadow(Image& dst, float cx, float cy, float rx, float ry, const Mood& m, float strength) {
  int x0 = std::max(0, int(cx - rx)), x1 = std::min(dst.w - 1, int(cx + rx));
  int y0 = std::max(0, int(cy - ry)), y1 = std::min(dst.h - 1, int(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
      float d = dx * dx + dy * dy;
      if (d >= 1) continue;
      float a = strength * (1 - d);
      // Quantised to three steps, as a painter would lay them.
      a = std::floor(a * 3 + bayer(x, y)) / 3;
      if (a <= 0) continue;
      Colour& p = dst.px[size_t(y) * dst.w + x];
      p = mix(scale(p, 1 - a), m.shadow, a * 0.2f);
    }
}

void composite(Image& dst, const Image& layer) { dst.blit(layer, 0, 0, true); }

void vignette(Image& img, Colour ink, float strength) {
  std::vector<float> fx(size_t(img.w)), fy(size_t(img.h));
  for (int x = 0; x < img.w; ++x) {
    float d = (float(x) - img.w * 0.5f) / (img.w * 0.5f);
    // Horizontal falloff is weighted by 0.85, so the sides darken less than top and bottom.
    fx[size_t(x)] = d * d * 0.85f;
  }
  for (int y = 0; y < img.h; ++y) {
    float d = (float(y) - img.h * 0.5f) / (img.h * 0.5f);
    fy[size_t(y)] = d * d;
  }
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      float r = fx[size_t(x)] + fy[size_t(y)];
      if (r < 0.35f) continue;
      // Full darkening is reached at r = 1.65; at the middle of a side edge r = 0.85, giving a =
      // about 0.15 times strength.
      float t = std::min(1.0f, (r - 0.35f) / 1.3f);
      float a = strength * t * t;
      Colour& p = img.px[size_t(y) * img.w + x];
      p = mix(p, ink, a);
    }
}

}  // namespace gen::ill
