// Drawing surface of the content generator: 0x00RRGGBB pixels, pure black
// (0) is "nothing" wherever the game draws with transparency.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gen {

using Colour = uint32_t;

constexpr Colour rgb(int r, int g, int b) {
  return (Colour(r & 0xFF) << 16) | (Colour(g & 0xFF) << 8) | Colour(b & 0xFF);
}
constexpr int red(Colour c) { return (c >> 16) & 0xFF; }
constexpr int green(Colour c) { return (c >> 8) & 0xFF; }
constexpr int blue(Colour c) { return c & 0xFF; }

constexpr Colour kClear = 0;                   // transparent where drawn with the flag
constexpr Colour kInk = rgb(10, 10, 20);       // darkest paint that is still visible

// Linear mix of two colours, t in 0..1. Never yields pure black from non-black inputs.
Colour mix(Colour a, Colour b, float t);
// Multiplies brightness (k < 1 darker); keeps the result off pure black unless c was black.
Colour scale(Colour c, float k);
// Adds two colours channel by channel, saturating (light on light).
Colour add(Colour a, Colour b);

struct Image {
  int w = 0, h = 0;
  std::vector<Colour> px;

  Image() = default;
  Image(int width, int height, Colour fill = kClear) : w(width), h(height), px(size_t(width) * height, fill) {}

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Colour get(int x, int y) const { return inside(x, y) ? px[size_t(y) * w + x] : kClear; }
  void set(int x, int y, Colour c) { if (inside(x, y)) px[size_t(y) * w + x] = c; }
  // Additive and alpha plots, for glows.
  void plotAdd(int x, int y, Colour c) { if (inside(x, y)) set(x, y, add(get(x, y), c)); }
  void plotMix(int x, int y, Colour c, float alpha) { if (inside(x, y)) set(x, y, mix(get(x, y), c, alpha)); }

  void fill(Colour c);
  void fillRect(int x, int y, int width, int height, Colour c);
  void rect(int x, int y, int width, int height, Colour c);  // outline only
  void line(int x0, int y0, int x1, int y1, Colour c);
  void thickLine(int x0, int y0, int x1, int y1, float radius, Colour c);
  void fillCircle(float cx, float cy, float r, Colour c);
  void fillEllipse(float cx, float cy, float rx, float ry, Colour c);
  // Polygon with n points (xs, ys), even-odd rule, pixel centres.
  void fillPolygon(const float* xs, const float* ys, int n, Colour c);
  // Copies src with its top-left at (x, y); with transparent set, black pixels are skipped.
  void blit(const Image& src, int x, int y, bool transparent = true);
  // Draws a one-pixel outline of colour c around every non-black shape.
  void outline(Colour c);
  Image flippedH() const;
  Image crop(int x, int y, int width, int height) const;
  // Nearest-neighbour resize (only for review sheets and thumbnails, never for game art at 1x).
  Image resized(int width, int height) const;
  // Box-filtered downscale, for thumbnails.
  Image shrunk(int width, int height) const;
};

// The generator's own random numbers (never the game's generator).
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int range(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }  // inclusive
  float unit() { return float(next() & 0xFFFFFF) / float(0x1000000); }           // 0..1
  float between(float lo, float hi) { return lo + (hi - lo) * unit(); }

 private:
  uint32_t s_;
};

// Reduces a picture to at most 256 colours (the most used ones win; the rest go to
// their nearest), so it can be stored as an 8-bit BMP. Pure black stays pure black
// and nothing else becomes pure black. Returns the number of colours kept.
int limitTo256Colours(Image& img);

// Draws a small label (digits, capitals and a few signs) in a 3 x 5 font, for review sheets.
void drawLabel(Image& img, int x, int y, const std::string& text, Colour c);

}  // namespace gen
