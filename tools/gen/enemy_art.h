// Enemy bodies drawn at any size: the sheets use scale 1, the defeat
// illustrations draw the same creatures much larger.
#pragma once
#include "canvas.h"

namespace gen {

// Draws kind `kind` (0..41; kinds without a sheet of their own draw like the kind they borrow from)
// in animation cell `cell` (0-9 walk or flight loop, 10-16 strike with the blow at 13, 17 the archers'
// arrow) into img, facing left. (cx, groundY) is where the sheet cell's centre column meets the row the
// body stands on (row 88 + lift of a 128 x 128 cell at scale 1); fliers hover with their body centre
// around groundY - 24 * scale (row 52 of a sheet cell). scale 1 is the sheet size.
void drawEnemy(Image& img, int kind, int cell, float cx, float groundY, float scale);

}  // namespace gen
