#include "pixel_font.h"

#include <algorithm>

namespace gen {

void drawGlyph(Image& img, int x, int y, const GlyphMask& g, const GlyphStyle& s) {
  if (g.w == 0) return;
  auto ink = [&](int gx, int gy) { return g.at(gx, gy); };
  auto ring = [&](int gx, int gy) {
    return s.outline != kClear && !ink(gx, gy) &&
           (ink(gx - 1, gy) || ink(gx + 1, gy) || ink(gx, gy - 1) || ink(gx, gy + 1));
  };
  auto body = [&](int gx, int gy) { return ink(gx, gy) || ring(gx, gy); };

  // The shadow goes down first so that the outline and the ink cover it.
  if (s.shadow != kClear)
    for (int gy = 0; gy <= g.h + 1; ++gy)
      for (int gx = 0; gx <= g.w + 1; ++gx)
        if (body(gx - 1, gy - 1) && !body(gx, gy)) img.set(x + gx, y + gy, s.shadow);

  for (int gy = -1; gy <= g.h; ++gy)
    for (int gx = -1; gx <= g.w; ++gx) {
      if (ring(gx, gy)) {
        img.set(x + gx, y + gy, s.outline);
        continue;
      }
      if (!ink(gx, gy)) continue;
      // Lit from above: the ink darkens in four bands down the glyph; edges that
      // face up catch the light and edges that face down fall into shade.
      float t = g.h > 1 ? float(gy) / float(g.h - 1) : 0.0f;
      int level = 5 - std::min(3, int(t * 4.0f));
      if (!ink(gx, gy - 1)) level += 1;
      if (!ink(gx, gy + 1)) level -= 1;
      if (!ink(gx + 1, gy) && level > 1) level -= 1;
      img.set(x + gx, y + gy, s.ramp[std::clamp(level, 0, 5)]);
    }
}

int drawBigText(Image& img, int x, int y, const std::string& text, const GlyphStyle& s, int pitch) {
  for (char c : text) {
    drawGlyph(img, x, y, bigGlyph(c), s);
    x += pitch;
  }
  return x;
}

int drawSmallText(Image& img, int x, int y, const std::string& text, const GlyphStyle& s, int pitch) {
  for (char c : text) {
    if (c == ' ') {
      x += pitch / 2;
      continue;
    }
    drawGlyph(img, x, y, smallGlyph(c), s);
    x += pitch;
  }
  return x;
}

int smallTextWidth(const std::string& text, int pitch) {
  int w = 0;
  for (char c : text) w += c == ' ' ? pitch / 2 : pitch;
  // The last glyph ends at its outline (and shadow), not at the next pitch.
  return text.empty() ? 0 : w - pitch + kSmallGlyphW + 3;
}

}  // namespace gen
