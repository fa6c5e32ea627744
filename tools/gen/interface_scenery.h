// Painters shared by the skies and the title landscapes. Everything that spans
// the picture's width wraps round it, so the picture joins with itself.
#pragma once
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace gen {

// Horizontal bands of colours (top first) from y0 to y1, with dithered seams;
// the last colour continues below y1.
void paintGradient(Image& img, const std::vector<Colour>& colours, float y0, float y1);

struct CloudLook {
  Colour lit, body, shade, dark;
};
// Puffy clouds between rows top and bottom; cover 0..1 sets how many.
void paintClouds(Image& img, const CloudLook& look, float cover, int top, int bottom, uint32_t seed);

// A distant range of hills whose ridge wanders about baseY by up to amplitude,
// filled to the bottom: shades[0] shadowed slopes, [1] body, [2] lit slopes.
// period is the width over which the ridge repeats (the picture's width, or a
// multiple of it for a panorama made of several pictures), and x0 is this
// picture's place in that panorama.
void paintRidge(Image& img, const Colour shades[3], float baseY, float amplitude, uint32_t seed, int period,
                int x0 = 0);

// A low sun with a dithered halo.
void paintSun(Image& img, float cx, float cy, float radius, Colour core, Colour halo);

}  // namespace gen
