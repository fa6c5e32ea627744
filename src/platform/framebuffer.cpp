/*
 * Draws into the fixed 640 x 480 screen. Each drawing call clips its rectangle to the screen and
 * then walks it row by row. When no blend and no brightness are set (the plain case), whole rows
 * go through small copy kernels or memcpy. Otherwise every pixel goes through a Pen, which scales
 * it by brightness and then mixes it by the blend mode. Blend and brightness are shared state:
 * setBlend and setBright set them, and every later call reads them. setDrawingOff turns every call
 * into nothing.
 */
#include "platform/framebuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The pixel kernels are compiled twice, for AVX2 and for the baseline, and
// picked when the program loads: a full busy frame must cost well under 1 ms.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
#define MORVU_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define MORVU_KERNEL
#endif

namespace morvu {
namespace {

// One 8-bit channel of a 0x00RRGGBB pixel: shift 16 is red, 8 is green, 0 is blue.
inline uint32_t channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

// How one source pixel lands on the screen in the current blend and brightness.
struct Pen {
  // One of Framebuffer's Blend values; apply treats any value other than kNone or kAlpha as
  // additive.
  int mode;
  uint32_t a;                  // blend value 0..255
  uint32_t br, bg, bb;         // brightness 0..255
  // False when all three brightness values are 255, so lit can skip the multiplies.
  bool bright;

  // Scales each channel by brightness / 255 and truncates, so a red of 200 at br 128 becomes 200 *
  // 128 / 255 = 100; the top byte of the result is always 0.
  uint32_t lit(uint32_t s) const {
    if (!bright) return s;
    return (((channel(s, 16) * br) / 255) << 16) | (((channel(s, 8) * bg) / 255) << 8) | ((channel(s, 0) * bb) / 255);
  }
  // Brightness comes before the blend, so a darkened picture stays darkened when alpha-mixed or
  // added.
  uint32_t apply(uint32_t d, uint32_t s) const {
    s = lit(s);
    if (mode == Framebuffer::kNone) return s;
    // Alpha mixes each channel as d + (s - d) * a / 255 in int arithmetic: d 100, s 200 and a 128
    // give 100 + 12800 / 255 = 150.
    if (mode == Framebuffer::kAlpha) {
      auto mixc = [&](int shift) {
        int dc = int(channel(d, shift)), sc = int(channel(s, shift));
        return uint32_t(dc + (sc - dc) * int(a) / 255) << shift;
      };
      return mixc(16) | mixc(8) | mixc(0);
    }
    // Additive adds the source scaled by a / 255 and saturates each channel, so 200 + 100 at a 255
    // gives 255 rather than wrapping into the next channel.
    auto addc = [&](int shift) {
      uint32_t v = channel(d, shift) + channel(s, shift) * a / 255;
      return (v > 255 ? 255u : v) << shift;
    };
    return addc(16) | addc(8) | addc(0);
  }
};

// Copies only non-zero source pixels, so pure black keeps what is under it; __restrict lets the
// compiler vectorise on the promise that d and s do not overlap.
MORVU_KERNEL void copyKeyed(uint32_t* __restrict d, const uint32_t* __restrict s, int n) {
  for (int i = 0; i < n; ++i) {
    uint32_t v = s[i];
    d[i] = v ? v : d[i];
  }
}

// Reads the source backwards from sLast, so d[0] gets sLast[0] and d[n - 1] gets sLast[-(n - 1)].
MORVU_KERNEL void copyKeyedMirrored(uint32_t* __restrict d, const uint32_t* __restrict sLast, int n) {
  for (int i = 0; i < n; ++i) {
    uint32_t v = sLast[-i];
    d[i] = v ? v : d[i];
  }
}

// The mirrored copy without the black test, for opaque turned pictures.
MORVU_KERNEL void copyMirrored(uint32_t* __restrict d, const uint32_t* __restrict sLast, int n) {
  for (int i = 0; i < n; ++i) d[i] = sLast[-i];
}

// t / 255 rounded, for 0 <= t <= 255 * 255, without a division.
inline uint32_t div255(uint32_t t) { return (t + 128 + ((t + 128) >> 8)) >> 8; }

// Alpha blend of one colour over a span (the full-screen darkening of menus).
MORVU_KERNEL void alphaSpan(uint32_t* __restrict d, int n, uint32_t colour, uint32_t a) {
  // The source side is multiplied by a once per span, and keep = 255 - a makes the two weights sum
  // to 255. For example, black under colour 255 at a 128 gives div255(32640) = 128.
  const uint32_t sr = channel(colour, 16) * a, sg = channel(colour, 8) * a, sb = channel(colour, 0) * a;
  const uint32_t keep = 255 - a;
  for (int i = 0; i < n; ++i) {
    uint32_t p = d[i];
    uint32_t r = div255((p >> 16 & 0xFF) * keep + sr);
    uint32_t g = div255((p >> 8 & 0xFF) * keep + sg);
    uint32_t b = div255((p & 0xFF) * keep + sb);
    d[i] = r << 16 | g << 8 | b;
  }
}

// column holds one source column per screen pixel. drawStretched computes it once per call, so
// only the source row changes from row to row.
MORVU_KERNEL void stretchRow(uint32_t* __restrict d, const uint32_t* __restrict s, const int* __restrict column,
                             int n, bool transparent) {
  if (transparent) {
    for (int i = 0; i < n; ++i) {
      uint32_t v = s[column[i]];
      d[i] = v ? v : d[i];
    }
  } else {
    for (int i = 0; i < n; ++i) d[i] = s[column[i]];
  }
}

// One screen row of a rotated picture: (u, v) in 16.16 fixed point, all inside the picture.
MORVU_KERNEL void rotateRow(uint32_t* __restrict d, const uint32_t* __restrict pixels, int stride, int32_t u,
                            int32_t v, int32_t du, int32_t dv, int n, bool transparent) {
  // The integer parts of u and v pick the pixel. drawRotated has already trimmed n so that every
  // step lands inside the picture, which is why there is no bounds test here.
  for (int i = 0; i < n; ++i) {
    uint32_t p = pixels[(v >> 16) * stride + (u >> 16)];
    d[i] = (transparent && !p) ? d[i] : p;
    u += du;
    v += dv;
  }
}

}  // namespace

void Framebuffer::setBlend(int mode, int value) {
  // Any mode other than alpha or additive becomes kNone; the value is clamped, so -5 becomes 0 and
  // 300 becomes 255.
  mode_ = (mode == kAlpha || mode == kAdd) ? mode : kNone;
  value_ = std::clamp(value, 0, 255);
}

void Framebuffer::setBright(int r, int g, int b) {
  brightR_ = std::clamp(r, 0, 255);
  brightG_ = std::clamp(g, 0, 255);
  brightB_ = std::clamp(b, 0, 255);
  // Set only when some channel is below 255, so full brightness keeps the drawing calls on their
  // plain copy paths.
  bright_ = brightR_ != 255 || brightG_ != 255 || brightB_ != 255;
}

// Builds a Pen from the current state for one pixel; blendPixel draws through it.
void Framebuffer::put(uint32_t* dst, uint32_t src) const {
  Pen pen{mode_, uint32_t(value_), uint32_t(brightR_), uint32_t(brightG_), uint32_t(brightB_), bright_};
  *dst = pen.apply(*dst, src);
}

void Framebuffer::draw(int x, int y, const PictureView* pic, bool transparent, bool turn) {
  if (drawingOff_ || !pic || !pic->pixels) return;
  // Clips to the screen: x = -10 with a width of 32 gives x0 0 and x1 22, so 22 columns are drawn.
  int x0 = std::max(0, x), x1 = std::min(kWidth, x + pic->width);
  int y0 = std::max(0, y), y1 = std::min(kHeight, y + pic->height);
  if (x0 >= x1 || y0 >= y1) return;
  const int n = x1 - x0;
  // Plain means the Pen would change nothing, so rows can be copied directly.
  const bool plain = mode_ == kNone && !bright_;
  const Pen pen{mode_, uint32_t(value_), uint32_t(brightR_), uint32_t(brightG_), uint32_t(brightB_), bright_};
  for (int py = y0; py < y1; ++py) {
    // The source row is the screen row minus y, so a picture clipped at the top starts partway
    // down its rows.
    const uint32_t* srow = pic->pixels + size_t(py - y) * pic->stride;
    uint32_t* d = pixels_.data() + size_t(py) * kWidth + x0;
    // Mirrored: screen column px shows source column (width - 1 - (px - x)).
    const uint32_t* s = turn ? srow + (pic->width - 1 - (x0 - x)) : srow + (x0 - x);
    if (plain) {
      // An opaque, unmirrored row is one memcpy of n * 4 bytes.
      if (!turn && !transparent) std::memcpy(d, s, size_t(n) * 4);
      else if (!turn) copyKeyed(d, s, n);
      else if (transparent) copyKeyedMirrored(d, s, n);
      else copyMirrored(d, s, n);
      continue;
    }
    // The blended path walks the source backwards when turned, as the plain kernels do; when
    // transparent, black pixels are skipped before any blending.
    const int step = turn ? -1 : 1;
    for (int i = 0; i < n; ++i, s += step)
      if (!transparent || *s) d[i] = pen.apply(d[i], *s);
  }
}

void Framebuffer::drawStretched(int x1, int y1, int x2, int y2, const PictureView* pic, bool transparent) {
  // A zero width or height draws nothing; corners given in reverse order mirror or flip instead.
  if (drawingOff_ || !pic || !pic->pixels || x1 == x2 || y1 == y2) return;
  const bool mirrorX = x2 < x1, mirrorY = y2 < y1;
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  const int w = right - left, h = bottom - top;
  const int cx0 = std::max(0, left), cx1 = std::min(kWidth, right);
  const int cy0 = std::max(0, top), cy1 = std::min(kHeight, bottom);
  if (cx0 >= cx1 || cy0 >= cy1) return;
  // At most kWidth visible columns, so the column map fits on the stack.
  int columns[kWidth];
  for (int px = cx0; px < cx1; ++px) {
    // Nearest-neighbour sampling by truncation: offset * source width / target width. A 32-pixel
    // picture stretched to 64 columns maps screen columns 0 and 1 to source column 0. The product
    // is 64-bit so large targets cannot overflow it.
    int u = int((int64_t(px - left) * pic->width) / w);
    columns[px - cx0] = mirrorX ? pic->width - 1 - u : u;
  }
  const bool plain = mode_ == kNone && !bright_;
  const Pen pen{mode_, uint32_t(value_), uint32_t(brightR_), uint32_t(brightG_), uint32_t(brightB_), bright_};
  for (int py = cy0; py < cy1; ++py) {
    // Rows use the same mapping; flipping reads source row height - 1 - v.
    int v = int((int64_t(py - top) * pic->height) / h);
    if (mirrorY) v = pic->height - 1 - v;
    const uint32_t* srow = pic->pixels + size_t(v) * pic->stride;
    uint32_t* d = pixels_.data() + size_t(py) * kWidth + cx0;
    const int n = cx1 - cx0;
    if (plain) {
      stretchRow(d, srow, columns, n, transparent);
      continue;
    }
    // The blended path uses the same column map but sends each pixel through the Pen.
    for (int i = 0; i < n; ++i) {
      uint32_t s = srow[columns[i]];
      if (transparent && !s) continue;
      d[i] = pen.apply(d[i], s);
    }
  }
}

void Framebuffer::drawRotated(int cx, int cy, double scale, double angle, const PictureView* pic, bool transparent,
                              bool turn) {
  // A scale of zero or below draws nothing.
  if (drawingOff_ || !pic || !pic->pixels || scale <= 0) return;
  const double c = std::cos(angle), s = std::sin(angle);
  const double hw = pic->width * scale / 2.0, hh = pic->height * scale / 2.0;
  // Half-extents of the bounding box of the rotated, scaled picture. A 40 x 20 picture at scale 1
  // and 90 degrees gives ex = 0 + 10 = 10 and ey = 20 + 0 = 20.
  const double ex = std::abs(hw * c) + std::abs(hh * s), ey = std::abs(hw * s) + std::abs(hh * c);
  // The + 1 after ceil keeps the last, partly covered column.
  const int x0 = std::max(0, int(std::floor(cx - ex))), x1 = std::min(kWidth, int(std::ceil(cx + ex)) + 1);
  const int y0 = std::max(0, int(std::floor(cy - ey))), y1 = std::min(kHeight, int(std::ceil(cy + ey)) + 1);
  if (x0 >= x1 || y0 >= y1) return;
  // Picture coordinates in 16.16 fixed point, stepped along each screen row.
  const double inv = 1.0 / scale;
  // One screen pixel to the right moves the picture position by (cos, -sin) / scale, held in 16.16
  // fixed point.
  const int32_t du = int32_t(std::lround(c * inv * 65536.0)), dv = int32_t(std::lround(-s * inv * 65536.0));
  const int64_t wLimit = int64_t(pic->width) << 16, hLimit = int64_t(pic->height) << 16;
  const bool plain = mode_ == kNone && !bright_;
  const Pen pen{mode_, uint32_t(value_), uint32_t(brightR_), uint32_t(brightG_), uint32_t(brightB_), bright_};
  for (int py = y0; py < y1; ++py) {
    // The centre of the row's first pixel (offset 0.5) is rotated back into picture space about
    // the picture centre to give the starting (u0, v0).
    const double dx = x0 + 0.5 - cx, dy = py + 0.5 - cy;
    const int64_t u0 = std::llround(((dx * c + dy * s) * inv + pic->width / 2.0) * 65536.0);
    const int64_t v0 = std::llround(((-dx * s + dy * c) * inv + pic->height / 2.0) * 65536.0);
    // Whether step k of this row samples a point inside the picture, tested in 64 bits.
    auto inside = [&](int k) {
      int64_t u = u0 + int64_t(k) * du, v = v0 + int64_t(k) * dv;
      return u >= 0 && v >= 0 && u < wLimit && v < hLimit;
    };
    // The picture covers one run of each row; find it, then draw it without bounds tests.
    int first = 0, last = x1 - x0;
    // Solves 0 <= start + k * step < limit for k in floating point and widens the range by one at
    // each end to cover rounding. A zero step keeps the whole row when start is inside, and
    // otherwise empties it.
    auto narrow = [&](int64_t start, int32_t step, int64_t limit) {
      if (step == 0) {
        if (start < 0 || start >= limit) last = first;
        return;
      }
      double a = double(-start) / step, b = double(limit - start) / step;
      if (a > b) std::swap(a, b);
      first = std::max(first, int(std::floor(a)) - 1);
      last = std::min(last, int(std::ceil(b)) + 1);
    };
    // The u and v ranges are intersected; the exact inside tests that follow then trim any
    // rounding slack at both ends.
    narrow(u0, du, wLimit);
    narrow(v0, dv, hLimit);
    first = std::max(first, 0);
    last = std::min(last, x1 - x0);
    while (first < last && !inside(first)) ++first;
    while (last > first && !inside(last - 1)) --last;
    // No pixel of this row falls inside the picture.
    if (first >= last) continue;
    uint32_t* d = pixels_.data() + size_t(py) * kWidth + x0;
    // The fast kernel cannot mirror, so turned pictures use the per-pixel loop.
    if (plain && !turn) {
      rotateRow(d + first, pic->pixels, pic->stride, int32_t(u0 + int64_t(first) * du),
                int32_t(v0 + int64_t(first) * dv), du, dv, last - first, transparent);
      continue;
    }
    for (int k = first; k < last; ++k) {
      // Mirroring flips the sampled column to width - 1 - iu after the point is found.
      int iu = int((u0 + int64_t(k) * du) >> 16), iv = int((v0 + int64_t(k) * dv) >> 16);
      if (turn) iu = pic->width - 1 - iu;
      uint32_t p = pic->pixels[size_t(iv) * pic->stride + iu];
      if (transparent && !p) continue;
      d[k] = plain ? p : pen.apply(d[k], p);
    }
  }
}

void Framebuffer::box(int x1, int y1, int x2, int y2, uint32_t colour, bool fill) {
  if (drawingOff_) return;
  // Corners may come in either order.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const Pen pen{mode_, uint32_t(value_), uint32_t(brightR_), uint32_t(brightG_), uint32_t(brightB_), bright_};
  // The colour is lit once for the none and alpha spans; the additive path passes the unlit
  // colour, because apply lights it itself.
  const uint32_t lit = pen.lit(colour);
  // Draws columns [xa, xb) of row y, clipped to the screen; rows off the screen are dropped.
  auto span = [&](int xa, int xb, int y) {
    if (y < 0 || y >= kHeight) return;
    xa = std::max(0, xa);
    xb = std::min(kWidth, xb);
    if (xa >= xb) return;
    uint32_t* row = pixels_.data() + size_t(y) * kWidth;
    if (mode_ == kNone) std::fill(row + xa, row + xb, lit);
    else if (mode_ == kAlpha) alphaSpan(row + xa, xb - xa, lit, uint32_t(value_));
    else
      for (int x = xa; x < xb; ++x) row[x] = pen.apply(row[x], colour);
  };
  if (fill) {
    // Filled boxes cover rows y1 to y2 - 1 and columns x1 to x2 - 1, leaving out the right and
    // bottom edges.
    for (int y = std::max(0, y1); y < std::min(kHeight, y2); ++y) span(x1, x2, y);
    return;
  }
  // Outline: top row, then the bottom row when it differs, then the left and right columns between
  // them, so a box one pixel high is a single row.
  if (x1 >= x2 || y1 >= y2) return;
  span(x1, x2, y1);
  if (y2 - 1 > y1) span(x1, x2, y2 - 1);
  for (int y = y1 + 1; y < y2 - 1; ++y) {
    span(x1, x1 + 1, y);
    if (x2 - 1 > x1) span(x2 - 1, x2, y);
  }
}

void Framebuffer::blendPixel(int x, int y, uint32_t colour, int coverage) {
  // Pixels off the screen and zero coverage draw nothing.
  if (drawingOff_ || x < 0 || y < 0 || x >= kWidth || y >= kHeight || coverage <= 0) return;
  uint32_t* dst = pixels_.data() + size_t(y) * kWidth + x;
  // Full coverage is an ordinary pixel in the current blend.
  if (coverage >= 255) {
    put(dst, colour);
    return;
  }
  // Antialiased edge: first blend the glyph's coverage over what is there, then apply the mode.
  uint32_t d = *dst;
  // Coverage mix: white over black at coverage 64 gives 255 * 64 / 255 = 64.
  auto mixc = [&](int shift) {
    int dc = int(channel(d, shift)), sc = int(channel(colour, shift));
    return uint32_t(dc + (sc - dc) * coverage / 255) << shift;
  };
  uint32_t covered = mixc(16) | mixc(8) | mixc(0);
  // Without blend or brightness, the covered mix is the result.
  if (mode_ == kNone && !bright_) {
    *dst = covered;
  } else if (mode_ == kAdd) {
    // Additive scales the colour by coverage and does not mix it with the background, so a
    // half-covered edge adds half the light.
    auto scaled = [&](int shift) { return (channel(colour, shift) * uint32_t(coverage) / 255) << shift; };
    put(dst, scaled(16) | scaled(8) | scaled(0));
  } else {
    // Alpha, or brightness alone: the covered mix then goes through the current blend.
    put(dst, covered);
  }
}

}  // namespace morvu
