// Scenery pieces painted behind the ground of the stages. Each stands with
// its base at (x, groundY) in picture coordinates and is outlined in a dark
// colour of its own hue.
#pragma once
#include "canvas.h"

namespace gen {

struct TreeLook {
  Colour trunk, trunkShade, leaves[3];  // leaves: lit, middle, shade
  Colour outline;
};
// A broad-leaved tree `height` pixels tall.
void paintLeafTree(Image& img, int x, int groundY, int height, const TreeLook& look, uint32_t seed);
// A conifer.
void paintPine(Image& img, int x, int groundY, int height, const TreeLook& look);
// A giant forest trunk running off the top of the picture, with roots.
void paintGiantTrunk(Image& img, int x, int groundY, int width, const TreeLook& look, uint32_t seed);
// Leaves along the top of the picture between x0 and x1, with hanging vines.
void paintCanopy(Image& img, int x0, int x1, int depth, const TreeLook& look, uint32_t seed);
// A wooden sign pointing along the way to the next stage.
void paintSignpost(Image& img, int x, int groundY, bool pointsLeft, Colour wood, Colour outline);
// Crypt dressing: a chain from the ceiling, a cobweb in a corner, a wall torch.
void paintChain(Image& img, int x, int topY, int length, Colour metal, Colour outline);
void paintCobweb(Image& img, int x, int y, int size, bool right, Colour silk);
void paintSconce(Image& img, int x, int y, Colour metal, Colour outline);
void paintBush(Image& img, int x, int groundY, int width, const TreeLook& look, uint32_t seed);
void paintRock(Image& img, int x, int groundY, int width, Colour lit, Colour mid, Colour outline);
void paintFence(Image& img, int x0, int x1, int groundY, Colour wood, Colour outline);
void paintMushroom(Image& img, int x, int groundY, int size, Colour cap, Colour outline);

struct HouseLook {
  Colour wall, wallShade, roof, roofShade, timber, window, outline;
  bool timbered;
  int sign;  // 0 none, 1 sword, 2 shield, 3 potion, 4 ring: what the shop sells
  Colour awning;
};
void paintHouse(Image& img, int x0, int x1, int groundY, int wallHeight, const HouseLook& look, uint32_t seed);
// A stone archway around a door of the town.
void paintArchway(Image& img, int x, int groundY, Colour stone, Colour shade, Colour outline);
void paintLamp(Image& img, int x, int groundY, Colour metal, Colour light, Colour outline);

// A stone pillar with a burning torch, for arenas and the crypt.
void paintPillar(Image& img, int x, int groundY, int height, Colour stone, Colour shade, Colour outline);
// A low stone railing that rings an arena.
void paintBalustrade(Image& img, int x0, int x1, int groundY, Colour stone, Colour shade, Colour outline);
// A hanging banner.
void paintBanner(Image& img, int x, int topY, int length, Colour cloth, Colour trim, Colour outline);
// A pointed arch of the crypt's back wall between x0 and x1.
void paintCryptArch(Image& img, int x0, int x1, int groundY, int height, Colour stone, Colour dark, Colour outline);
void paintTombstone(Image& img, int x, int groundY, Colour stone, Colour outline);

}  // namespace gen
