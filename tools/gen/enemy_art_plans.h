// The enemy body plans: one drawing function per family of related kinds,
// each reading the kind's colours and details from its Look.
#pragma once
#include "enemy_art_kit.h"

namespace gen::art {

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
