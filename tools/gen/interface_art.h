// Shared tools and entry points of the interface pictures: fonts, cursors,
// name plates, effects, screens and backdrops.
#pragma once
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "context.h"
#include "pixel_font.h"

namespace gen {

// Sub-parts of generateInterface, one per file; each returns false on a write failure.
bool makeFonts(Context& ctx);        // letters, digits, name plates
bool makeCursors(Context& ctx);      // big and small animated pointers
bool makeSpellEffects(Context& ctx); // cross, orb, fire burst, wave, whirlwind, lightning
bool makeSmallEffects(Context& ctx); // flame breath, gas cloud, door of light
bool makeScreens(Context& ctx);      // loading picture, logo, style window, speech balloons
bool makeSkies(Context& ctx);        // skies, vault, black, overlays
bool makeTitleLands(Context& ctx);   // the two title landscapes

// Whole pictures drawn by the screens' helpers.
Image drawTitleLogo();      // 470 x 320
Image drawLoadingEmblem();  // 512 x 300

constexpr float kPi = 3.14159265358979f;

// The four lettering styles of the letter sheet (gold, silver-blue, crimson, emerald).
const GlyphStyle& letterStyle(int set);

// 4 x 4 ordered-dither threshold in 0..1 (exclusive); keeps gradients as pixel-art steps.
float bayer(int x, int y);

// Colour steps for light effects, darkest first. pick() turns an intensity in 0..1
// into a step with ordered dithering between neighbours; below the first step's
// threshold it yields kClear, so a glow ends cleanly instead of as a dark smear.
struct Ramp {
  std::vector<Colour> steps;
  Colour pick(float v, int x, int y) const;
};

// Value noise on a wrapping lattice of cellsX x cellsY cells, so that a picture
// (or an animation that scrolls through it) joins without a seam.
class TileNoise {
 public:
  TileNoise(int cellsX, int cellsY, uint32_t seed);
  // Smoothly interpolated value in 0..1 at lattice coordinates (u, v); wraps.
  float at(float u, float v) const;
  // Sum of octaves (each twice as fine, half as strong), normalised to 0..1.
  float fractal(float u, float v, int octaves) const;

 private:
  int cx_, cy_;
  std::vector<float> grid_;  // several octaves' worth of lattices, finest last
  float lattice(int octave, int i, int j) const;
};

// A four-pointed sparkle of the given arm length centred on (cx, cy).
void sparkle(Image& img, int cx, int cy, int arm, Colour core, Colour edge);

// For every pixel, the distance to the nearest non-black pixel of mask (0 on the
// mask itself), or a large number beyond maxRadius; for layered outlines.
std::vector<float> distanceToMask(const Image& mask, int maxRadius);

// Writes cells with the layout the image manifest gives the file; false when the
// file is not in the manifest or the cells disagree with its count or cell size.
bool writeManifestSheet(Context& ctx, const char* gamePath, const std::vector<Image>& cells);
}  // namespace gen
