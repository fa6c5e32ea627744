// Scenery pieces the illustration backdrops are assembled from: clouds, stars,
// trees, reeds, rocks, ground bands, water and floating lights.
#pragma once
#include "canvas.h"
#include "illustration_paint.h"

namespace gen::ill {

// Banks of cloud between rows y0 and y1: noise above `cover` turns into cloud,
// lit on top (towards `lit`) and darker beneath.
void clouds(Image& img, uint32_t seed, int y0, int y1, Colour lit, Colour body, float cover);
void stars(Image& img, uint32_t seed, int count, int y1, Colour c);

// A leafless tree: a trunk that forks into thinner branches.
void deadTree(Image& img, uint32_t seed, float x, float baseY, float height, float thickness, Colour c);
// A fir of stacked jagged tiers; `lit` on the side facing the light (lightX sign), optional snow caps.
void conifer(Image& img, float x, float baseY, float height, float width, Colour body, Colour lit, float lightX,
             Colour snow = 0);
// A round-crowned tree: trunk and a cluster of leaf clumps lit from one side.
void broadTree(Image& img, uint32_t seed, float x, float baseY, float height, Colour trunk, Colour leaves,
               Colour lit, float lightX);
// Straight trunk from the top of the picture down to baseY (forest interiors).
void trunk(Image& img, float x, float baseY, float width, Colour body, Colour lit, Colour dark, float lightX);

void reeds(Image& img, uint32_t seed, float x, float baseY, int count, float height, Colour stem, Colour head);
void grass(Image& img, uint32_t seed, int y0, int y1, int count, float height, Colour dark, Colour light);
void flowers(Image& img, uint32_t seed, int y0, int y1, int count, const Colour* colours, int ncolours);
void rock(Image& img, uint32_t seed, float cx, float baseY, float w, float h, Colour body, Colour lit, Colour dark,
          float lightX);

// Ground from a wavy edge at about topY down to the bottom of the picture:
// a lit crest, a gradient from `near` at the edge to `front` at the bottom and
// short painted dashes for texture.
void groundBand(Image& img, uint32_t seed, float topY, float amplitude, Colour crest, Colour near, Colour front);

// Water from row y0 down to y1 mirroring what is above y0, tinted and rippled.
void water(Image& img, int y0, int y1, Colour tint, float tintAlpha, Colour sparkle);

// Glowing specks (fireflies, spores, embers, dust) in a rectangle.
void motes(Image& img, uint32_t seed, int count, int x0, int y0, int x1, int y1, Colour c, float size);
// Falling snow or rain streaks over the whole picture.
void snowfall(Image& img, uint32_t seed, int count, Colour c);
void rain(Image& img, uint32_t seed, int count, Colour c, float slant);
// A forked bolt from the clouds down to row y1, with its flash.
void lightning(Image& img, uint32_t seed, float x, float y0, float y1, Colour c);

}  // namespace gen::ill
