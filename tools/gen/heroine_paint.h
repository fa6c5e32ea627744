// Layered figure painter for the heroine and the shopkeepers: shapes are laid
// down back to front as "parts" carrying a material and a light value; the
// resolve step turns light into a few hand-picked tones per material and draws
// dark coloured outlines around the figure and along the edges where a part in
// front overlaps one behind. That keeps every cell in the same palette and the
// same line style, however the limbs are posed.
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace gen::hero {

struct Vec {
  float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }
inline Vec lerp(Vec a, Vec b, float t) { return a + (b - a) * t; }
inline float length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
// Unit vector of a limb angle in degrees: 0 points straight down, +90 forward (+x), 180 up.
inline Vec dirDeg(float deg) {
  float r = deg * 3.14159265f / 180.0f;
  return {std::sin(r), std::cos(r)};
}
inline Vec perp(Vec a) { return {-a.y, a.x}; }

enum Material : uint8_t {
  kNone = 0,
  kSkin, kHair, kHabit, kWhite, kGold, kBoot, kTights, kSteel, kWood, kCover, kPage, kLeather,
  kEye, kGlow, kTrail,
  // shopkeepers
  kGreen, kApron, kStraw, kRedCloth, kBeard, kPurple, kGem, kGrey, kTan,
  kMaterialCount
};

// Tones of one material: 0 outline, 1 deep shadow, 2 shadow, 3 base, 4 light, 5 highlight.
using Ramp = std::array<Colour, 6>;
const Ramp& ramp(Material m);

class Paint {
 public:
  Paint(int width, int height);

  int width() const { return w_; }
  int height() const { return h_; }

  // Starts a new part in front of everything drawn so far. Parts with `lined` get an
  // outline where a later part overlaps them; `bias` darkens (negative) or lightens it.
  void beginPart(float bias = 0, bool lined = true);
  // Parts drawn after this call sit behind the light from the other side: used for far limbs.
  float bias() const { return bias_; }
  // While >= 0, every shape is painted in this one tone (flat swooshes); -1 restores lighting.
  void setTone(int tone) { forcedTone_ = int8_t(tone); }

  // Round-ended tapered stroke from a (radius ra) to b (radius rb), lit as a cylinder.
  void capsule(Vec a, Vec b, float ra, float rb, Material m);
  // Ellipse lit as a sphere, rotated by angleDeg.
  void ellipse(Vec c, float rx, float ry, Material m, float angleDeg = 0);
  // Polygon lit as a cylinder across each row.
  void polygon(const std::vector<Vec>& pts, Material m);
  // Polygon lit flat with a fixed light value (-1..1).
  void flatPolygon(const std::vector<Vec>& pts, Material m, float light);
  // One pixel of a fixed tone, kept in the current part (no line around it).
  void dot(int x, int y, Material m, int tone);
  void dot(Vec p, Material m, int tone) { dot(int(std::floor(p.x)), int(std::floor(p.y)), m, tone); }
  // A one-pixel line of fixed tone; with onlyOnPart it paints over the current part only.
  void line(Vec a, Vec b, Material m, int tone, bool onlyOnPart = false);
  // Recolours the lowest `thickness` pixels of every column of the current part (hems, cuffs).
  void hem(int thickness, Material m);
  // Recolours the current part's pixels within `thickness` of the segment a-b (bands, belts).
  void band(Vec a, Vec b, float thickness, Material m);

  // Moves everything painted so far down by dy rows (up when negative).
  void shiftY(int dy);
  // Lowest row holding material m (any material for kNone), or -1.
  int lowestRow(Material m) const;
  // Erases everything below `row`.
  void clipBelow(int row);

  bool filled(int x, int y) const { return inside(x, y) && px_[idx(x, y)].mat != kNone; }
  Material materialAt(int x, int y) const { return inside(x, y) ? Material(px_[idx(x, y)].mat) : kNone; }

  // Large pictures blend neighbouring tones with an ordered dither of this strength (0 none).
  void setDither(float amount) { dither_ = amount; }

  Image resolve() const;

 private:
  struct Px {
    uint8_t mat = kNone;
    int8_t tone = -1;     // fixed tone, or -1 to derive it from light
    int16_t light = 0;    // -1000..1000
    uint16_t part = 0;
  };
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  size_t idx(int x, int y) const { return size_t(y) * w_ + x; }
  void put(int x, int y, Material m, float light);

  int w_, h_;
  std::vector<Px> px_;
  std::vector<uint8_t> partLined_{0};
  uint16_t part_ = 0;
  float bias_ = 0;
  int8_t forcedTone_ = -1;
  float dither_ = 0;
};

}  // namespace gen::hero
