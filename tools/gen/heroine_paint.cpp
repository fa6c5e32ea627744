/*
 * Rasterises lit shapes into a grid of Px records and turns that grid into an Image. Each shape
 * call finds the covered pixels and works out a light value from a surface normal dotted with one
 * fixed light direction. put then stores that light with the current material, part number and
 * forced tone, and later shapes simply overwrite earlier ones, so call order is depth order.
 * beginPart bumps the part counter and appends its lined flag, which keeps partLined_ indexed by
 * part number for resolve. resolve quantises light into ramp tones, with optional ordered dither,
 * and adds tone-0 outlines.
 */
#include "heroine_paint.h"

#include <algorithm>

namespace gen::hero {
namespace {

// Shadows lean towards violet, lights towards warm yellow, so a ramp never reads as
// the same colour made darker or lighter.
const std::array<Ramp, kMaterialCount> kRamps = {{
    {0, 0, 0, 0, 0, 0},  // none
    {rgb(86, 38, 44), rgb(176, 98, 104), rgb(214, 138, 126), rgb(243, 188, 158), rgb(253, 216, 186), rgb(255, 238, 214)},  // skin
    {rgb(46, 18, 20), rgb(86, 36, 34), rgb(126, 58, 38), rgb(164, 86, 46), rgb(200, 124, 64), rgb(230, 168, 98)},        // hair
    {rgb(16, 12, 44), rgb(34, 24, 84), rgb(40, 44, 128), rgb(50, 74, 176), rgb(78, 114, 214), rgb(132, 170, 236)},       // habit
    {rgb(44, 46, 86), rgb(120, 124, 176), rgb(172, 182, 218), rgb(228, 232, 242), rgb(250, 248, 238), rgb(255, 255, 250)},  // white
    {rgb(70, 34, 16), rgb(128, 70, 28), rgb(184, 118, 34), rgb(226, 172, 52), rgb(248, 216, 104), rgb(255, 248, 196)},   // gold
    {rgb(38, 20, 22), rgb(70, 38, 38), rgb(104, 60, 44), rgb(140, 88, 54), rgb(176, 120, 72), rgb(208, 158, 104)},       // boot
    {rgb(14, 12, 32), rgb(28, 26, 56), rgb(40, 40, 78), rgb(56, 58, 104), rgb(80, 82, 132), rgb(110, 112, 160)},         // tights
    {rgb(28, 30, 48), rgb(66, 70, 104), rgb(108, 116, 146), rgb(160, 168, 190), rgb(208, 214, 226), rgb(250, 252, 255)},  // steel
    {rgb(44, 24, 20), rgb(82, 44, 32), rgb(116, 68, 40), rgb(154, 98, 56), rgb(190, 134, 80), rgb(218, 172, 112)},       // wood
    {rgb(50, 12, 26), rgb(96, 22, 44), rgb(136, 34, 52), rgb(176, 52, 58), rgb(210, 88, 72), rgb(238, 136, 104)},        // book cover
    {rgb(92, 70, 60), rgb(170, 150, 136), rgb(214, 200, 176), rgb(244, 234, 206), rgb(254, 248, 226), rgb(255, 255, 244)},  // page
    {rgb(40, 22, 18), rgb(78, 42, 30), rgb(110, 62, 38), rgb(142, 86, 48), rgb(174, 114, 64), rgb(204, 150, 92)},        // leather
    {rgb(14, 16, 40), rgb(24, 30, 70), rgb(40, 60, 120), rgb(62, 104, 170), rgb(120, 170, 220), rgb(255, 255, 255)},     // eye
    {rgb(255, 236, 150), rgb(255, 214, 110), rgb(255, 232, 150), rgb(255, 244, 190), rgb(255, 252, 226), rgb(255, 255, 255)},  // glow
    {rgb(150, 190, 240), rgb(120, 160, 230), rgb(170, 206, 246), rgb(214, 234, 255), rgb(236, 246, 255), rgb(255, 255, 255)},  // trail
    {rgb(20, 38, 22), rgb(36, 70, 40), rgb(52, 100, 48), rgb(78, 134, 56), rgb(118, 168, 72), rgb(170, 204, 110)},       // green
    {rgb(52, 36, 28), rgb(110, 88, 70), rgb(150, 126, 98), rgb(190, 166, 128), rgb(218, 198, 156), rgb(240, 228, 192)},  // apron
    {rgb(74, 50, 18), rgb(150, 104, 40), rgb(196, 150, 62), rgb(228, 194, 98), rgb(246, 224, 144), rgb(255, 246, 200)},  // straw
    {rgb(52, 12, 18), rgb(100, 24, 36), rgb(140, 36, 42), rgb(178, 56, 48), rgb(212, 96, 66), rgb(240, 146, 100)},       // red cloth
    {rgb(56, 16, 12), rgb(112, 36, 20), rgb(160, 60, 26), rgb(204, 92, 36), rgb(232, 132, 56), rgb(250, 180, 96)},       // beard
    {rgb(30, 12, 46), rgb(60, 24, 88), rgb(88, 38, 124), rgb(120, 56, 160), rgb(158, 90, 192), rgb(204, 146, 222)},      // purple
    {rgb(10, 40, 46), rgb(16, 90, 92), rgb(24, 140, 130), rgb(48, 196, 170), rgb(130, 236, 210), rgb(240, 255, 250)},    // gem
    {rgb(30, 32, 40), rgb(64, 66, 80), rgb(96, 98, 112), rgb(132, 132, 142), rgb(170, 168, 172), rgb(210, 206, 204)},    // grey
    {rgb(60, 42, 30), rgb(120, 88, 64), rgb(160, 122, 88), rgb(196, 158, 112), rgb(222, 190, 140), rgb(244, 222, 178)},  // tan
}};

// Light comes from the front and above, so a figure facing right shows a lit face.
constexpr float kLx = 0.50f, kLy = -0.60f, kLz = 0.62f;

// Glow and trail pixels neither receive nor cause outlines: resolve skips them both as the
// outlined pixel and as the neighbour that triggers a line or fills an empty edge pixel.
bool castsLine(uint8_t m) { return m != kGlow && m != kTrail; }

// Maps light in -1..1 to ramp tones 1..5, leaving tone 0 for outlines. For example 0.5 is not
// below 0.18 but is below 0.66, so it gets tone 3, the base colour.
int toneOf(float light) {
  if (light < -0.30f) return 1;
  if (light < 0.18f) return 2;
  if (light < 0.66f) return 3;
  if (light < 0.90f) return 4;
  return 5;
}

}  // namespace

// Indexes the table directly with no range check, so m must be below kMaterialCount.
const Ramp& ramp(Material m) { return kRamps[m]; }

// Every pixel starts as a default Px: material kNone, tone -1, part 0. The size is computed in
// size_t before multiplying.
Paint::Paint(int width, int height) : w_(width), h_(height), px_(size_t(width) * height) {}

// part_ increments before the flag is pushed, and partLined_ already holds one entry for part 0,
// so partLined_[part_] is always this part's flag. The bias applies to every later put until the
// next beginPart.
void Paint::beginPart(float bias, bool lined) {
  ++part_;
  partLined_.push_back(lined ? 1 : 0);
  bias_ = bias;
}

// Each shaded write replaces material, tone, light and part outright, so the last shape wins. The
// bias is added before clamping, and light is kept in thousandths: light 0.4 with bias -0.3 stores
// 100.
void Paint::put(int x, int y, Material m, float light) {
  if (!inside(x, y)) return;
  Px& p = px_[idx(x, y)];
  p.mat = m;
  p.tone = forcedTone_;
  p.light = int16_t(std::clamp(light + bias_, -1.0f, 1.0f) * 1000);
  p.part = part_;
}

// Scans the bounding box of both end circles plus one pixel of margin. Each pixel centre is
// projected onto a-b to find the nearest point c, and the radius is tapered linearly by t. Pixels
// within that radius are kept. When a equals b, t stays 0 and the result is a disc of radius ra.
void Paint::capsule(Vec a, Vec b, float ra, float rb, Material m) {
  float r = std::max(ra, rb);
  int x0 = int(std::floor(std::min(a.x, b.x) - r)) - 1, x1 = int(std::ceil(std::max(a.x, b.x) + r)) + 1;
  int y0 = int(std::floor(std::min(a.y, b.y) - r)) - 1, y1 = int(std::ceil(std::max(a.y, b.y) + r)) + 1;
  Vec d = b - a;
  float len2 = d.x * d.x + d.y * d.y;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      Vec p{x + 0.5f, y + 0.5f};
      float t = len2 > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.0f, 1.0f) : 0.0f;
      Vec c = a + d * t;
      float rr = ra + (rb - ra) * t;
      Vec off = p - c;
      float dist = length(off);
      if (dist > rr) continue;
      // The normal is the offset over the radius, raised to the sphere height and floored at 0
      // against rounding. On the centre line it faces the viewer and gets light kLz = 0.62, which
      // is tone 3 before bias.
      float nx = off.x / rr, ny = off.y / rr, nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
      put(x, y, m, nx * kLx + ny * kLy + nz * kLz);
    }
}

// Rotates each pixel offset into the ellipse's own axes and divides by the radii, so d2 <= 1 means
// inside. The normal is that scaled offset rotated back, so shading follows the rotation.
// Non-positive radii draw nothing.
void Paint::ellipse(Vec c, float rx, float ry, Material m, float angleDeg) {
  if (rx <= 0 || ry <= 0) return;
  float r = std::max(rx, ry);
  float ang = angleDeg * 3.14159265f / 180.0f, ca = std::cos(ang), sa = std::sin(ang);
  // The loop box uses the larger radius on both axes, which covers the ellipse at any angle.
  for (int y = int(std::floor(c.y - r)) - 1; y <= int(std::ceil(c.y + r)) + 1; ++y)
    for (int x = int(std::floor(c.x - r)) - 1; x <= int(std::ceil(c.x + r)) + 1; ++x) {
      float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
      float u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
      float d2 = u * u + v * v;
      if (d2 > 1.0f) continue;
      float nx = u * ca - v * sa, ny = u * sa + v * ca, nz = std::sqrt(std::max(0.0f, 1 - d2));
      put(x, y, m, nx * kLx + ny * kLy + nz * kLz);
    }
}

namespace {
// Calls fn(x, y, u) for every pixel centre inside the polygon, u = -1 .. 1 across its row span.
template <class Fn>
void scanPolygon(const std::vector<Vec>& pts, int h, Fn fn) {
  // Even-odd scanline fill: at each row centre it collects where every edge crosses, sorts the
  // crossings and fills between pairs. Rows are clipped to the height, but columns are not; put
  // and the callers' lambdas pass x through to put, which drops outside pixels.
  size_t n = pts.size();
  if (n < 3) return;
  float minY = pts[0].y, maxY = pts[0].y;
  for (const Vec& p : pts) { minY = std::min(minY, p.y); maxY = std::max(maxY, p.y); }
  std::vector<float> cross;
  for (int y = std::max(0, int(std::floor(minY))); y <= std::min(h - 1, int(std::ceil(maxY))); ++y) {
    float py = y + 0.5f;
    cross.clear();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vec &a = pts[i], &b = pts[j];
      // The strict > on both ends counts a vertex lying exactly on py only once and skips
      // horizontal edges, so the division never sees b.y == a.y.
      if ((a.y > py) != (b.y > py)) cross.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(cross.begin(), cross.end());
    for (size_t k = 0; k + 1 < cross.size(); k += 2) {
      float l = cross[k], r = cross[k + 1];
      // Fills pixel centres from l to r. For l=10.2 and r=14.8 that is x 10..14, and x=10 gets u =
      // 0.3/4.6*2-1 ≈ -0.87. Spans under half a pixel wide get u = 0 instead of dividing by a tiny
      // width.
      for (int x = int(std::ceil(l - 0.5f)); x <= int(std::floor(r - 0.5f)); ++x) {
        float u = r - l > 0.5f ? ((x + 0.5f) - l) / (r - l) * 2 - 1 : 0.0f;
        fn(x, y, std::clamp(u, -1.0f, 1.0f));
      }
    }
  }
}
}  // namespace

// Shades each row span as a vertical cylinder with u as the sideways normal. At u=0 light is about
// 0.15+0.558-0.1 = 0.61 (tone 3), at u=1 it is about 0.73 (tone 4), and at u=-1 about -0.19 (tone
// 2).
void Paint::polygon(const std::vector<Vec>& pts, Material m) {
  scanPolygon(pts, h_, [&](int x, int y, float u) {
    float nz = std::sqrt(std::max(0.0f, 1 - u * u * 0.85f));
    put(x, y, m, u * 0.92f * kLx + 0.15f + nz * kLz * 0.9f - 0.1f);
  });
}

// Same fill as polygon, but every pixel gets the one light value plus the part bias.
void Paint::flatPolygon(const std::vector<Vec>& pts, Material m, float light) {
  scanPolygon(pts, h_, [&](int x, int y, float) { put(x, y, m, light); });
}

// Claims the pixel for the current part only when it was empty. Painted over an earlier shape, it
// keeps that shape's part and light. Its fixed tone makes resolve skip both lighting and outlining
// for it.
void Paint::dot(int x, int y, Material m, int tone) {
  if (!inside(x, y)) return;
  Px& p = px_[idx(x, y)];
  if (p.mat == kNone) p.part = part_;
  p.mat = m;
  p.tone = int8_t(tone);
}

// Bresenham between the floored endpoints, drawing both ends. With onlyOnPart it writes only where
// the current part has material, so creases stay inside the shape just drawn.
void Paint::line(Vec a, Vec b, Material m, int tone, bool onlyOnPart) {
  int x0 = int(std::floor(a.x)), y0 = int(std::floor(a.y)), x1 = int(std::floor(b.x)), y1 = int(std::floor(b.y));
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1, dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    if (!onlyOnPart || (inside(x0, y0) && px_[idx(x0, y0)].part == part_ && px_[idx(x0, y0)].mat != kNone))
      dot(x0, y0, m, tone);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

// For each column, finds the lowest pixel of the current part and recolours upward from it, up to
// thickness pixels, stopping at the first pixel of another part. Only the material changes, so the
// trim keeps the cloth's shading. Columns without the part keep bottom = -1 and are skipped.
void Paint::hem(int thickness, Material m) {
  for (int x = 0; x < w_; ++x) {
    int bottom = -1;
    for (int y = h_ - 1; y >= 0; --y)
      if (px_[idx(x, y)].part == part_ && px_[idx(x, y)].mat != kNone) { bottom = y; break; }
    for (int y = bottom; bottom >= 0 && y > bottom - thickness && y >= 0; --y) {
      Px& p = px_[idx(x, y)];
      if (p.part != part_) break;
      p.mat = m;
    }
  }
}

// Recolours only pixels already in the current part that lie within thickness of the segment,
// leaving their light and tone. len2 is floored so a zero-length segment acts as a disc around a.
void Paint::band(Vec a, Vec b, float thickness, Material m) {
  Vec d = b - a;
  float len2 = std::max(1e-6f, d.x * d.x + d.y * d.y);
  int x0 = int(std::min(a.x, b.x) - thickness) - 1, x1 = int(std::max(a.x, b.x) + thickness) + 1;
  int y0 = int(std::min(a.y, b.y) - thickness) - 1, y1 = int(std::max(a.y, b.y) + thickness) + 1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!inside(x, y)) continue;
      Px& p = px_[idx(x, y)];
      if (p.part != part_ || p.mat == kNone) continue;
      Vec q{x + 0.5f, y + 0.5f};
      float t = std::clamp(((q.x - a.x) * d.x + (q.y - a.y) * d.y) / len2, 0.0f, 1.0f);
      if (length(q - (a + d * t)) <= thickness) p.mat = m;
    }
}

// Copies row y-dy into row y of a fresh buffer. Rows whose source falls outside stay empty, so
// dy=3 blanks rows 0..2 and loses the bottom three rows. Part numbers move with their pixels.
void Paint::shiftY(int dy) {
  if (dy == 0) return;
  std::vector<Px> out(px_.size());
  for (int y = 0; y < h_; ++y) {
    int sy = y - dy;
    if (sy < 0 || sy >= h_) continue;
    std::copy(px_.begin() + idx(0, sy), px_.begin() + idx(0, sy) + w_, out.begin() + idx(0, y));
  }
  px_.swap(out);
}

// Scans from the bottom row up; kNone works as a wildcard for any painted pixel.
int Paint::lowestRow(Material m) const {
  for (int y = h_ - 1; y >= 0; --y)
    for (int x = 0; x < w_; ++x)
      if (m == kNone ? px_[idx(x, y)].mat != kNone : px_[idx(x, y)].mat == m) return y;
  return -1;
}

// Resets rows row+1 and below to default Px; a negative row clears the whole grid.
void Paint::clipBelow(int row) {
  for (int y = std::max(0, row + 1); y < h_; ++y)
    for (int x = 0; x < w_; ++x) px_[idx(x, y)] = Px{};
}

// A painted pixel takes its fixed tone or quantises light plus dither. If it is lit, in a lined
// part, and not glow or trail, it becomes outline tone 0 when any 4-neighbour belongs to a later
// part. An empty pixel takes tone 0 of the neighbouring material with the highest part, which
// draws the silhouette one pixel outside the figure.
Image Paint::resolve() const {
  Image img(w_, h_);
  static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      const Px& p = px_[idx(x, y)];
      if (p.mat != kNone) {
        static const float kBayer[4] = {-0.375f, 0.125f, 0.375f, -0.125f};
        // The offset comes from x and y parity. With dither_ 0.16, light 0.15 at x=0, y=1 gains
        // 0.06 and reaches tone 3 instead of 2.
        float jitter = dither_ * kBayer[(y & 1) * 2 + (x & 1)];
        int tone = p.tone >= 0 ? p.tone : toneOf(p.light / 1000.0f + jitter);
        if (p.tone < 0 && partLined_[p.part] && castsLine(p.mat)) {
          for (int k = 0; k < 4; ++k) {
            int nx = x + dx[k], ny = y + dy[k];
            if (!inside(nx, ny)) continue;
            const Px& q = px_[idx(nx, ny)];
            // Only strictly later parts count, so the line lands on the part behind and never on
            // the part in front.
            if (q.mat != kNone && q.part > p.part && castsLine(q.mat)) { tone = 0; break; }
          }
        }
        img.px[idx(x, y)] = kRamps[p.mat][tone];
        continue;
      }
      uint16_t best = 0;
      uint8_t mat = kNone;
      for (int k = 0; k < 4; ++k) {
        int nx = x + dx[k], ny = y + dy[k];
        if (!inside(nx, ny)) continue;
        const Px& q = px_[idx(nx, ny)];
        // The >= test lets part 0 win when it is the only neighbour and lets later-checked
        // neighbours win ties.
        if (q.mat != kNone && castsLine(q.mat) && q.part >= best) { best = q.part; mat = q.mat; }
      }
      if (mat != kNone) img.px[idx(x, y)] = kRamps[mat][0];
    }
  return img;
}

}  // namespace gen::hero
