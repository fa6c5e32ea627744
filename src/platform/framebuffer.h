// The 640 x 480 screen the game draws into, with the kit's drawing rules:
// pure black is skipped when a picture is drawn with the transparency flag,
// boxes exclude their right and bottom edges, blending is none, alpha (value
// clamped to 0..255) or additive, and a brightness multiplies what is drawn.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace morvu {

// A rectangle of decoded pixels (0x00RRGGBB): a whole picture or one cell of a sheet.
struct PictureView {
  const uint32_t* pixels = nullptr;
  int stride = 0;  // pixels from one row to the next
  int width = 0;
  int height = 0;
};

class Framebuffer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  enum Blend { kNone = 0, kAlpha = 1, kAdd = 2 };

  static uint32_t colour(int r, int g, int b) {
    auto c = [](int v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
  }

  void clear() {
    if (!drawingOff_) pixels_.fill(0);
  }
  // Turns clearing and every drawing call into nothing, so that a benchmark
  // can time a frame's logic apart from its pixels.
  void setDrawingOff(bool off) { drawingOff_ = off; }
  bool drawingOff() const { return drawingOff_; }
  void setBlend(int mode, int value);
  void setBright(int r, int g, int b);
  int blendMode() const { return mode_; }
  int blendValue() const { return value_; }

  // Top-left at (x, y); mirrored left-right when turn is set.
  void draw(int x, int y, const PictureView* pic, bool transparent, bool turn);
  // Stretched to the rectangle; x1 > x2 mirrors, y1 > y2 flips.
  void drawStretched(int x1, int y1, int x2, int y2, const PictureView* pic, bool transparent);
  // Centred on (cx, cy), scaled, rotated clockwise by angle radians, mirrored when turn is set.
  void drawRotated(int cx, int cy, double scale, double angle, const PictureView* pic, bool transparent, bool turn);
  void box(int x1, int y1, int x2, int y2, uint32_t colour, bool fill);
  // One pixel in the current blend (used by text rendering, with a coverage 0..255).
  void blendPixel(int x, int y, uint32_t colour, int coverage);

  const uint32_t* pixels() const { return pixels_.data(); }
  uint32_t* pixels() { return pixels_.data(); }
  uint32_t at(int x, int y) const { return pixels_[size_t(y) * kWidth + x]; }

 private:
  void put(uint32_t* dst, uint32_t src) const;  // one pixel in the current blend

  std::array<uint32_t, kWidth * kHeight> pixels_{};
  int mode_ = kNone;
  int value_ = 255;
  int brightR_ = 255, brightG_ = 255, brightB_ = 255;
  bool bright_ = false;
  bool drawingOff_ = false;
};

}  // namespace morvu
