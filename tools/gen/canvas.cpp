/*
 * Implements the colour helpers and raster operations on Image, whose pixels sit row by row in px
 * at index y * w + x, with 0 as the empty or transparent value. Most drawing goes through set(),
 * which drops coordinates outside the image, so shapes may hang over any edge; fillRect and
 * fillPolygon clip their own ranges instead. mix and scale swap in kInk whenever a non-black input
 * would round to 0, so painted pixels never turn into holes. limitTo256Colours cuts a picture down
 * to a palette fit for 8-bit storage, and drawLabel stamps text from a small 3 x 5 glyph table.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace gen {

Colour mix(Colour a, Colour b, float t) {
  // Out-of-range t is clamped, and each channel is a rounded linear step from a to b.
  t = std::clamp(t, 0.0f, 1.0f);
  int r = int(std::lround(red(a) + (red(b) - red(a)) * t));
  int g = int(std::lround(green(a) + (green(b) - green(a)) * t));
  int bl = int(std::lround(blue(a) + (blue(b) - blue(a)) * t));
  Colour c = rgb(r, g, bl);
  // Example: a = rgb(0,0,1), b = 0, t = 0.6 gives a blue of 0.4, which rounds to 0; c would be
  // black, so kInk is returned. At t = 0 or t = 1 the inputs come back unchanged, so mixing fully
  // into black still gives black.
  if (c == 0 && (a != 0 || b != 0) && t > 0.0f && t < 1.0f) c = kInk;
  return c;
}

Colour scale(Colour c, float k) {
  // Black stays black, so transparent pixels are never tinted.
  if (c == 0) return 0;
  // Channels are truncated rather than rounded; k above 1 brightens and saturates at 255. Example:
  // rgb(1,1,1) with k = 0.5 gives 0, which becomes kInk.
  Colour s = rgb(std::clamp(int(red(c) * k), 0, 255), std::clamp(int(green(c) * k), 0, 255),
                 std::clamp(int(blue(c) * k), 0, 255));
  return s == 0 ? kInk : s;
}

Colour add(Colour a, Colour b) {
  // There is no kInk guard here because a sum can only be black when both inputs are black.
  return rgb(std::min(255, red(a) + red(b)), std::min(255, green(a) + green(b)), std::min(255, blue(a) + blue(b)));
}

void Image::fill(Colour c) { std::fill(px.begin(), px.end(), c); }

void Image::fillRect(int x, int y, int width, int height, Colour c) {
  // The rectangle is intersected with the image; a zero or negative width or height leaves x1 <=
  // x0 and draws nothing.
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(w, x + width), y1 = std::min(h, y + height);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) px[size_t(yy) * w + xx] = c;
}

// Four one-pixel strips; the corners are written twice, and a width or height of 1 collapses to a
// filled strip.
void Image::rect(int x, int y, int width, int height, Colour c) {
  fillRect(x, y, width, 1, c);
  fillRect(x, y + height - 1, width, 1, c);
  fillRect(x, y, 1, height, c);
  fillRect(x + width - 1, y, 1, height, c);
}

// Integer Bresenham line for every direction; both end points are plotted, and set() clips.
void Image::line(int x0, int y0, int x1, int y1, Colour c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // dy is kept negative so that one error term decides whether to step in x, in y, or in both.
  int err = dx + dy;
  for (;;) {
    set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Image::thickLine(int x0, int y0, int x1, int y1, float radius, Colour c) {
  float len = std::hypot(float(x1 - x0), float(y1 - y0));
  // Discs are stamped about every half pixel so neighbours overlap without gaps. Example: a length
  // of 10 gives 20 steps and 21 discs, and a zero length still stamps at the start point.
  int steps = std::max(1, int(len * 2));
  for (int i = 0; i <= steps; ++i) {
    float t = float(i) / steps;
    fillCircle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, c);
  }
}

void Image::fillCircle(float cx, float cy, float r, Colour c) { fillEllipse(cx, cy, r, r, c); }

void Image::fillEllipse(float cx, float cy, float rx, float ry, Colour c) {
  // A zero or negative radius draws nothing.
  if (rx <= 0 || ry <= 0) return;
  int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
  int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Each pixel is tested at its centre. Example: centre (4,4), radius 1 fills the 2 x 2 block
      // at x and y 3..4, because those centres sit 0.5 away on each axis.
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) set(x, y, c);
    }
}

void Image::fillPolygon(const float* xs, const float* ys, int n, Colour c) {
  if (n < 3) return;
  float minY = ys[0], maxY = ys[0];
  for (int i = 1; i < n; ++i) { minY = std::min(minY, ys[i]); maxY = std::max(maxY, ys[i]); }
  std::vector<float> cross;
  // Scanlines are clipped to rows 0..h-1; py is the row's pixel-centre height.
  for (int y = std::max(0, int(std::floor(minY))); y <= std::min(h - 1, int(std::ceil(maxY))); ++y) {
    float py = y + 0.5f;
    cross.clear();
    // j trails i around the closed polygon. The half-open test counts a vertex lying exactly on py
    // once and skips horizontal edges, so the division never sees ys[j] == ys[i].
    for (int i = 0, j = n - 1; i < n; j = i++) {
      if ((ys[i] > py) != (ys[j] > py)) cross.push_back(xs[i] + (py - ys[i]) / (ys[j] - ys[i]) * (xs[j] - xs[i]));
    }
    std::sort(cross.begin(), cross.end());
    // Sorted crossings are paired for the even-odd rule. ceil(c - 0.5) is the first pixel whose
    // centre x + 0.5 lies at or past c.
    for (size_t k = 0; k + 1 < cross.size(); k += 2)
      for (int x = int(std::ceil(cross[k] - 0.5f)); x <= int(std::floor(cross[k + 1] - 0.5f)); ++x) set(x, y, c);
  }
}

void Image::blit(const Image& src, int x, int y, bool transparent) {
  for (int sy = 0; sy < src.h; ++sy)
    for (int sx = 0; sx < src.w; ++sx) {
      Colour c = src.px[size_t(sy) * src.w + sx];
      // Without transparency, black source pixels overwrite the destination too.
      if (transparent && c == 0) continue;
      set(x + sx, y + sy, c);
    }
}

void Image::outline(Colour c) {
  // Outline pixels go into a copy so they do not count as shape for their neighbours; otherwise
  // the outline would keep spreading. get() returns 0 outside the image, so the image edge does
  // not start an outline.
  std::vector<Colour> out = px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (get(x, y) != 0) continue;
      if (get(x - 1, y) || get(x + 1, y) || get(x, y - 1) || get(x, y + 1)) out[size_t(y) * w + x] = c;
    }
  px.swap(out);
}

Image Image::flippedH() const {
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.px[size_t(y) * w + x] = px[size_t(y) * w + (w - 1 - x)];
  return out;
}

Image Image::crop(int x, int y, int width, int height) const {
  Image out(width, height);
  for (int yy = 0; yy < height; ++yy)
    for (int xx = 0; xx < width; ++xx) out.set(xx, yy, get(x + xx, y + yy));
  return out;
}

Image Image::resized(int width, int height) const {
  Image out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.px[size_t(y) * width + x] = get(x * w / width, y * h / height);
  return out;
}

Image Image::shrunk(int width, int height) const {
  Image out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Each output pixel averages the source block [sx0, sx1) x [sy0, sy1); the max keeps at
      // least one sample when enlarging. Example: 128 down to 32 makes x = 3 average columns
      // 12..15. Black counts in the average, so shape edges darken.
      int sx0 = x * w / width, sx1 = std::max(sx0 + 1, (x + 1) * w / width);
      int sy0 = y * h / height, sy1 = std::max(sy0 + 1, (y + 1) * h / height);
      long r = 0, g = 0, b = 0, n = 0;
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx) {
          Colour c = get(sx, sy);
          r += red(c); g += green(c); b += blue(c); ++n;
        }
      out.px[size_t(y) * width + x] = rgb(int(r / n), int(g / n), int(b / n));
    }
  return out;
}

int limitTo256Colours(Image& img) {
  std::vector<std::pair<Colour, long>> counts;
  {
    // Equal colours become neighbours in a sorted copy, and each run of them becomes one (colour,
    // count) entry.
    std::vector<Colour> sorted = img.px;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < sorted.size();) {
      size_t j = i;
      while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
      counts.push_back({sorted[i], long(j - i)});
      i = j;
    }
  }
  // At 256 distinct colours or fewer the image is left untouched.
  if (counts.size() <= 256) return int(counts.size());
  // Most used first; ties broken by colour value so the result never depends on order of discovery.
  std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  std::vector<Colour> palette;
  bool hasBlack = false;
  for (const auto& [c, n] : counts) hasBlack |= (c == 0);
  // Black, when present, takes the first palette slot however rare it is, so it survives; it is
  // one of the 256.
  if (hasBlack) palette.push_back(0);
  for (const auto& [c, n] : counts) {
    if (palette.size() == 256) break;
    if (c != 0) palette.push_back(c);
  }
  auto nearest = [&](Colour c) {
    long best = -1;
    // Black is skipped as a candidate, so no colour is sent to black. The weights 3, 4, 2 scale
    // red, green and blue differences, and the strict < keeps the earlier, more used entry on a
    // tie.
    Colour pick = palette.back();
    for (Colour p : palette) {
      if (p == 0) continue;
      long dr = red(p) - red(c), dg = green(p) - green(c), db = blue(p) - blue(c);
      long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (best < 0 || d < best) { best = d; pick = p; }
    }
    return pick;
  };
  // Map each distinct colour once (counts is a list of the distinct colours).
  std::vector<std::pair<Colour, Colour>> mapping;
  mapping.reserve(counts.size());
  std::vector<Colour> kept(palette.begin(), palette.end());
  // A sorted copy of the palette allows binary_search to spot colours that map to themselves.
  std::sort(kept.begin(), kept.end());
  for (const auto& [c, n] : counts)
    mapping.push_back({c, (c == 0 || std::binary_search(kept.begin(), kept.end(), c)) ? c : nearest(c)});
  // Every pixel colour has an entry, and (p, 0) sorts at or before (p, anything), so lower_bound
  // lands exactly on p's entry.
  std::sort(mapping.begin(), mapping.end());
  for (Colour& p : img.px) {
    auto it = std::lower_bound(mapping.begin(), mapping.end(), std::make_pair(p, Colour(0)));
    p = it->second;
  }
  return int(palette.size());
}

namespace {
// 3 x 5 glyphs, one row per 3 bits, top to bottom.
struct Glyph { char ch; uint16_t rows[5]; };
// Each row holds 3 bits, and the bit of value 4 is the leftmost column.
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}}, {':', {0, 2, 0, 2, 0}}, {'/', {1, 1, 2, 4, 4}},
    {'_', {0, 0, 0, 0, 7}}, {'+', {0, 2, 7, 2, 0}},
};
}  // namespace

void drawLabel(Image& img, int x, int y, const std::string& text, Colour c) {
  for (char ch : text) {
    // Lower case is folded to capitals. A character with no glyph, such as a space, draws nothing
    // but still moves the pen.
    char u = (ch >= 'a' && ch <= 'z') ? char(ch - 32) : ch;
    for (const Glyph& g : kGlyphs) {
      if (g.ch != u) continue;
      for (int r = 0; r < 5; ++r)
        for (int b = 0; b < 3; ++b)
          if (g.rows[r] & (4 >> b)) img.set(x + b, y + r, c);
    }
    // Advance by 3 glyph columns plus a 1-pixel gap.
    x += 4;
  }
}

}  // namespace gen
