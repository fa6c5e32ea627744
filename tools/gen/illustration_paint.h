// Painting helpers of the defeat illustrations: dithered ramps, cheap noise,
// silhouettes, and the lighting passes that tie separately drawn figures into
// one scene (grading, rim light, cast shadow, vignette).
#pragma once
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace gen::ill {

constexpr int kW = 640, kH = 480;

// The light of one scene. Figures are graded with it so that a creature drawn
// for the bright sprite sheets sits in a dark cave without looking pasted in.
struct Mood {
  Colour key;       // the main light, warm in most scenes
  Colour ambient;   // what the figures are multiplied by (scene brightness and hue)
  Colour shadow;    // cool tint that shadows lean towards
  Colour ink;       // the darkest colour of the scene, for outlines
  float lightX, lightY;  // unit vector pointing from a figure towards the key light
};

// 4 x 4 ordered-dither threshold in 0..1, for pixel-art gradients without banding.
float bayer(int x, int y);

// Colour t (0..1) of a ramp of stops, dithered between neighbouring stops so
// that only the stop colours and their even mixes appear.
Colour ramp(const std::vector<Colour>& stops, float t, int x, int y);

// Integer hash of a pixel position and a seed, 0..1; for speckle textures.
float hash01(int x, int y, uint32_t seed);

// Smooth 2D value noise, 0..1, with lattice spacing `cell` pixels.
class Noise2 {
 public:
  Noise2(uint32_t seed, int cell);
  float at(float x, float y) const;

 private:
  static constexpr int kN = 64;
  int cell_;
  float v_[kN * kN];
};

// A smooth 1D profile (for hill and rock silhouettes): y at x, in 0..1.
class Profile {
 public:
  Profile(uint32_t seed, int spacing, int octaves = 3);
  float at(float x) const;

 private:
  std::vector<float> v_;
  int spacing_, octaves_;
};

// Fills every column from y = base - amplitude * profile(x) down to the bottom
// with a colour that darkens with depth below the edge; the top rows of the
// edge take `rim` (light catching the crest).
void fillRidge(Image& img, const Profile& p, float base, float amplitude, Colour body, Colour rim, int rimRows,
               float xOffset = 0);

// Vertical gradient between the stops over rows y0..y1, dithered.
void gradientRows(Image& img, int y0, int y1, const std::vector<Colour>& stops);

// Additive round glow: strength falls off linearly to radius r.
void glow(Image& img, float cx, float cy, float r, Colour c, float strength);
// Fills a disc blended at alpha (soft-edged by dithering at the rim).
void disc(Image& img, float cx, float cy, float r, Colour c, float alpha);

// Mixes rows y0..y1 towards c, alpha rising from a0 at y0 to a1 at y1 (fog, water haze).
void hazeRows(Image& img, int y0, int y1, Colour c, float a0, float a1);

// Light shaft: a wedge from (x0, y0) widening downwards, added at the given strength.
void shaft(Image& img, float x0, float y0, float x1, float y1, float w0, float w1, Colour c, float strength);

// Figure passes (on layers where 0 is transparent).
void grade(Image& layer, const Mood& m);                       // multiply by the ambient colour
void rimLight(Image& layer, const Mood& m, int width, float strength);  // lit edges facing the key light
void inkOutline(Image& layer, Colour ink);                     // one-pixel outline around the shapes

// Projects the layer's silhouette onto the ground at groundY (long shadow away
// from the light, squashed by `squash`), darkening dst towards m.shadow.
void castShadow(Image& dst, const Image& layer, float groundY, float skew, float squash, const Mood& m,
                float strength);
// A soft contact shadow under a figure.
void contactShadow(Image& dst, float cx, float cy, float rx, float ry, const Mood& m, float strength);

// Copies a layer onto dst, skipping transparent pixels.
void composite(Image& dst, const Image& layer);

// Darkens the picture's rim towards the ink colour (how a stage light falls off).
void vignette(Image& img, Colour ink, float strength);

}  // namespace gen::ill
