// Drawing kit shared by the enemy body plans: colour ramps with hue-shifted
// shading, and a painter that works in sheet pixels around the creature's
// feet so the same code draws a 128 x 128 sheet cell or a creature filling
// half the screen.
#pragma once
#include <initializer_list>
#include <vector>

#include "canvas.h"

namespace gen::art {

constexpr float kPi = 3.14159265f;

// Five tones of one material. Shadows drift towards blue-violet and lights towards
// yellow, which keeps a small palette lively instead of muddy.
struct Ramp {
  Colour deep, shade, base, light, shine;
};
Ramp ramp(Colour base);
// Rotates a colour's hue towards target_deg by at most step_deg and scales its
// saturation and value; the building block of the ramps.
Colour shiftHue(Colour c, float targetDeg, float stepDeg, float satMul, float valMul);
// Dark, hue-keeping tone used where a shape meets empty space.
Colour outlineOf(Colour c);

struct Pt {
  float x, y;
};

// Phase of a walk or flight cell (0..9) as an angle, one loop per ten cells.
inline float walkPhase(int cell) { return float(cell % 10) * 2.0f * kPi / 10.0f; }

// How a strike cell (10..16) moves: pull winds up (1 at full wind-up), thrust
// reaches out (1 when the blow lands in cell 13).
struct Strike {
  bool active;
  float pull, thrust;
};
Strike strikeOf(int cell);

// Paints in local sheet pixels: (0, 0) is the creature's centre column on the
// row it stands on, y grows downwards, the creature faces left (-x).
// Shapes go into the current layer; layer() outlines that layer in dark tones of
// its own colours and lays it over the earlier ones, so parts drawn later stand
// out against the parts behind them. finish() puts everything on the target.
class Painter {
 public:
  Painter(Image& target, float cx, float groundY, float scale);

  float scale() const { return s_; }

  void ellipse(float x, float y, float rx, float ry, Colour c);
  void circle(float x, float y, float r, Colour c) { ellipse(x, y, r, r, c); }
  // A rounded volume lit from the upper left: shade crescent, base, light patch.
  void shaded(float x, float y, float rx, float ry, const Ramp& r, bool shine = false);
  void poly(std::initializer_list<Pt> pts, Colour c);
  void poly(const std::vector<Pt>& pts, Colour c);
  // Tapered capsule from a (radius ra) to b (radius rb).
  void limb(Pt a, Pt b, float ra, float rb, Colour c);
  // Two-segment limb whose joint sits `bend` pixels to the left of the a-to-b
  // direction (a knee pointing forward for a leg drawn hip to foot); returns the joint.
  Pt bent(Pt a, Pt b, float bend, float ra, float rj, float rb, Colour c);
  // Rectangle in local pixels, corners snapped to whole sheet pixels.
  void box(float x, float y, float w, float h, Colour c);
  // Motion trail of a swing: a crescent along the circle of radius r about c from
  // angle a0 to a1 (radians, 0 = left, growing upwards), widest at a1.
  void swoosh(Pt c, float r, float a0, float a1, float width, Colour edge, Colour core);
  // One sheet pixel (a scale x scale block).
  void dot(float x, float y, Colour c);
  // A thin line one sheet pixel wide.
  void line(Pt a, Pt b, Colour c);
  // An eye: dark rim, iris, and a one-pixel glint; glow makes the iris the light source.
  void eye(float x, float y, float r, Colour iris, bool glow = false);

  // Ends the current layer; outlined layers get a dark rim in their own tones.
  void layer(bool outlined = true);
  void finish();

 private:
  int px(float x) const;
  int py(float y) const;
  // Grows the current layer's dirty rectangle (region pixels) to cover a shape.
  void touch(float x0, float y0, float x1, float y1);
  Image& target_;
  Image acc_, cur_;
  int ox_, oy_;      // region's top-left on the target
  float cx_, gy_;    // local origin inside the region
  float s_;
  int rim_;          // outline thickness in target pixels
  // Rectangles (x0, y0, x1, y1 inclusive) holding what the current layer and all
  // finished layers painted; outlining and copying visit only these.
  int dirty_[4], done_[4];
};

}  // namespace gen::art
