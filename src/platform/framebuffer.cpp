#include "platform/framebuffer.h"

#include <algorithm>
#include <cmath>

namespace morvu {
namespace {

inline uint32_t channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

}  // namespace

void Framebuffer::setBlend(int mode, int value) {
  mode_ = (mode == kAlpha || mode == kAdd) ? mode : kNone;
  value_ = std::clamp(value, 0, 255);
}

void Framebuffer::setBright(int r, int g, int b) {
  brightR_ = std::clamp(r, 0, 255);
  brightG_ = std::clamp(g, 0, 255);
  brightB_ = std::clamp(b, 0, 255);
  bright_ = brightR_ != 255 || brightG_ != 255 || brightB_ != 255;
}

inline void Framebuffer::put(uint32_t* dst, uint32_t src) const {
  if (bright_) {
    src = (((channel(src, 16) * brightR_) / 255) << 16) | (((channel(src, 8) * brightG_) / 255) << 8) |
          ((channel(src, 0) * brightB_) / 255);
  }
  if (mode_ == kNone) {
    *dst = src;
    return;
  }
  uint32_t d = *dst;
  int a = value_;
  if (mode_ == kAlpha) {
    auto mixc = [&](int shift) {
      int dc = int(channel(d, shift)), sc = int(channel(src, shift));
      return uint32_t(dc + (sc - dc) * a / 255) << shift;
    };
    *dst = mixc(16) | mixc(8) | mixc(0);
  } else {
    auto addc = [&](int shift) {
      uint32_t v = channel(d, shift) + channel(src, shift) * uint32_t(a) / 255;
      return (v > 255 ? 255u : v) << shift;
    };
    *dst = addc(16) | addc(8) | addc(0);
  }
}

void Framebuffer::draw(int x, int y, const PictureView* pic, bool transparent, bool turn) {
  if (!pic || !pic->pixels) return;
  int x0 = std::max(0, x), x1 = std::min(kWidth, x + pic->width);
  int y0 = std::max(0, y), y1 = std::min(kHeight, y + pic->height);
  if (x0 >= x1 || y0 >= y1) return;
  bool plain = mode_ == kNone && !bright_;
  for (int py = y0; py < y1; ++py) {
    const uint32_t* srow = pic->pixels + size_t(py - y) * pic->stride;
    uint32_t* drow = pixels_.data() + size_t(py) * kWidth;
    if (!turn) {
      const uint32_t* s = srow + (x0 - x);
      if (plain && !transparent) {
        std::copy(s, s + (x1 - x0), drow + x0);
      } else if (plain) {
        for (int px = x0; px < x1; ++px, ++s)
          if (*s) drow[px] = *s;
      } else {
        for (int px = x0; px < x1; ++px, ++s)
          if (!transparent || *s) put(drow + px, *s);
      }
    } else {
      // Mirrored: screen column px shows source column (width - 1 - (px - x)).
      const uint32_t* s = srow + (pic->width - 1 - (x0 - x));
      for (int px = x0; px < x1; ++px, --s) {
        if (transparent && !*s) continue;
        if (plain) drow[px] = *s;
        else put(drow + px, *s);
      }
    }
  }
}

void Framebuffer::drawStretched(int x1, int y1, int x2, int y2, const PictureView* pic, bool transparent) {
  if (!pic || !pic->pixels || x1 == x2 || y1 == y2) return;
  bool mirrorX = x2 < x1, mirrorY = y2 < y1;
  int left = std::min(x1, x2), right = std::max(x1, x2);
  int top = std::min(y1, y2), bottom = std::max(y1, y2);
  int w = right - left, h = bottom - top;
  int cx0 = std::max(0, left), cx1 = std::min(kWidth, right);
  int cy0 = std::max(0, top), cy1 = std::min(kHeight, bottom);
  for (int py = cy0; py < cy1; ++py) {
    int v = int((int64_t(py - top) * pic->height) / h);
    if (mirrorY) v = pic->height - 1 - v;
    const uint32_t* srow = pic->pixels + size_t(v) * pic->stride;
    uint32_t* drow = pixels_.data() + size_t(py) * kWidth;
    for (int px = cx0; px < cx1; ++px) {
      int u = int((int64_t(px - left) * pic->width) / w);
      if (mirrorX) u = pic->width - 1 - u;
      uint32_t s = srow[u];
      if (transparent && !s) continue;
      put(drow + px, s);
    }
  }
}

void Framebuffer::drawRotated(int cx, int cy, double scale, double angle, const PictureView* pic, bool transparent,
                              bool turn) {
  if (!pic || !pic->pixels || scale <= 0) return;
  double c = std::cos(angle), s = std::sin(angle);
  double hw = pic->width * scale / 2.0, hh = pic->height * scale / 2.0;
  double ex = std::abs(hw * c) + std::abs(hh * s), ey = std::abs(hw * s) + std::abs(hh * c);
  int x0 = std::max(0, int(std::floor(cx - ex))), x1 = std::min(kWidth, int(std::ceil(cx + ex)) + 1);
  int y0 = std::max(0, int(std::floor(cy - ey))), y1 = std::min(kHeight, int(std::ceil(cy + ey)) + 1);
  double inv = 1.0 / scale;
  for (int py = y0; py < y1; ++py) {
    uint32_t* drow = pixels_.data() + size_t(py) * kWidth;
    for (int px = x0; px < x1; ++px) {
      // Screen offset rotated back (counter-clockwise) into picture space.
      double dx = px + 0.5 - cx, dy = py + 0.5 - cy;
      double u = (dx * c + dy * s) * inv + pic->width / 2.0;
      double v = (-dx * s + dy * c) * inv + pic->height / 2.0;
      if (u < 0 || v < 0 || u >= pic->width || v >= pic->height) continue;
      int iu = int(u), iv = int(v);
      if (turn) iu = pic->width - 1 - iu;
      uint32_t p = pic->pixels[size_t(iv) * pic->stride + iu];
      if (transparent && !p) continue;
      put(drow + px, p);
    }
  }
}

void Framebuffer::box(int x1, int y1, int x2, int y2, uint32_t colour, bool fill) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  auto span = [&](int xa, int xb, int y) {
    if (y < 0 || y >= kHeight) return;
    xa = std::max(0, xa);
    xb = std::min(kWidth, xb);
    uint32_t* row = pixels_.data() + size_t(y) * kWidth;
    for (int x = xa; x < xb; ++x) put(row + x, colour);
  };
  if (fill) {
    for (int y = std::max(0, y1); y < std::min(kHeight, y2); ++y) span(x1, x2, y);
    return;
  }
  if (x1 >= x2 || y1 >= y2) return;
  span(x1, x2, y1);
  if (y2 - 1 > y1) span(x1, x2, y2 - 1);
  for (int y = y1 + 1; y < y2 - 1; ++y) {
    span(x1, x1 + 1, y);
    if (x2 - 1 > x1) span(x2 - 1, x2, y);
  }
}

void Framebuffer::blendPixel(int x, int y, uint32_t colour, int coverage) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || coverage <= 0) return;
  uint32_t* dst = pixels_.data() + size_t(y) * kWidth + x;
  if (coverage >= 255) {
    put(dst, colour);
    return;
  }
  // Antialiased edge: first blend the glyph's coverage over what is there, then apply the mode.
  uint32_t d = *dst;
  auto mixc = [&](int shift) {
    int dc = int(channel(d, shift)), sc = int(channel(colour, shift));
    return uint32_t(dc + (sc - dc) * coverage / 255) << shift;
  };
  uint32_t covered = mixc(16) | mixc(8) | mixc(0);
  if (mode_ == kNone && !bright_) {
    *dst = covered;
  } else if (mode_ == kAdd) {
    auto scaled = [&](int shift) { return (channel(colour, shift) * uint32_t(coverage) / 255) << shift; };
    put(dst, scaled(16) | scaled(8) | scaled(0));
  } else {
    put(dst, covered);
  }
}

}  // namespace morvu
