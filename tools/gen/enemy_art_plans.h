// The enemy body plans: one drawing function per family of related kinds,
// each reading the kind's colours and details from its Look.
#pragma once
#include "enemy_art_kit.h"

namespace gen::art {

// The palette every creature draws its base tones from; ramps add the shades.
namespace pal {
constexpr Colour kSwamp = rgb(104, 124, 66), kMud = rgb(132, 96, 60), kMoss = rgb(84, 150, 62);
constexpr Colour kLeaf = rgb(92, 178, 70), kLime = rgb(150, 214, 64), kBark = rgb(120, 82, 52);
constexpr Colour kStone = rgb(110, 122, 146), kNight = rgb(58, 56, 88), kBone = rgb(228, 218, 188);
constexpr Colour kSlime = rgb(70, 156, 238), kTeal = rgb(36, 150, 148), kSky = rgb(120, 190, 250);
constexpr Colour kGold = rgb(238, 186, 52), kAmber = rgb(226, 142, 40), kRust = rgb(172, 82, 40);
constexpr Colour kCrimson = rgb(196, 40, 62), kRose = rgb(232, 112, 142), kMagenta = rgb(204, 64, 176);
constexpr Colour kViolet = rgb(132, 82, 184), kPlum = rgb(92, 50, 112), kCream = rgb(242, 226, 178);
constexpr Colour kSand = rgb(212, 178, 118), kSteel = rgb(120, 132, 156), kIce = rgb(206, 232, 255);
constexpr Colour kToxic = rgb(176, 234, 60), kEmber = rgb(255, 96, 40), kOrange = rgb(242, 124, 40);
constexpr Colour kRoach = rgb(122, 68, 40), kAsh = rgb(148, 150, 162), kDusk = rgb(112, 82, 152);
constexpr Colour kPale = rgb(206, 214, 236), kGrub = rgb(206, 210, 128), kMauve = rgb(156, 104, 132);
constexpr Colour kWine = rgb(150, 32, 54), kPine = rgb(56, 112, 72), kTawny = rgb(176, 112, 60);
}  // namespace pal

// What tells related kinds apart. Colours are bases; every plan derives its own
// ramps. grade 0 is the plain kind, higher grades are the stronger cousins and get
// sharper, more threatening details; variant picks plan-specific extras.
struct Look {
  Colour main, second, accent, eye;
  float size;
  int grade;
  int variant;
};

// Fliers keep their body this many sheet pixels above the ground row: the row
// where the game holds a flier's own height.
constexpr float kHoverHeight = 24;

// Each plan draws one cell (0-9 walk or flight, 10-16 strike, 17 arrow) with the
// painter's origin on the creature's ground row.
void drawGiant(Painter& p, const Look& k, int cell);      // marsh giant, marsh titan
void drawFrog(Painter& p, const Look& k, int cell);       // pond frog, toad
void drawHopper(Painter& p, const Look& k, int cell);     // moon, dusk and giant hopper
void drawWolf(Painter& p, const Look& k, int cell);       // grey and dire wolf
void drawBlob(Painter& p, const Look& k, int cell);       // blob, green blob, mud blob
void drawLarva(Painter& p, const Look& k, int cell);      // slow larva
void drawInsect(Painter& p, const Look& k, int cell);     // roaches, golden beetle
void drawShell(Painter& p, const Look& k, int cell);      // rolling shell
void drawSnake(Painter& p, const Look& k, int cell);      // snake, viper, serpent
void drawMushroom(Painter& p, const Look& k, int cell);   // mushroom, poison mushroom
void drawTree(Painter& p, const Look& k, int cell);       // walking and elder tree
void drawMandrake(Painter& p, const Look& k, int cell);   // mandrake, elder mandrake
void drawPolyp(Painter& p, const Look& k, int cell);      // polyp, anemone
void drawBuzzer(Painter& p, const Look& k, int cell);     // the three buzzers
void drawBat(Painter& p, const Look& k, int cell);        // cave and blood bat
void drawSkeleton(Painter& p, const Look& k, int cell);   // the skeletons and the arrow

}  // namespace gen::art
