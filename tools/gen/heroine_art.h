// Whole pictures of the heroine part: one sheet cell, a shopkeeper, the title portrait.
#pragma once
#include "canvas.h"
#include "heroine_figure.h"

namespace gen::hero {

// Cell `cell` (0..155) of the heroine's sheet for weapon w, 128 x 128, facing right.
Image renderHeroineCell(Weapon w, int cell);
// Shopkeeper of stock 0..3, 128 x 128, feet on row 124.
Image renderShopkeeper(int stock);
// The heroine standing, 123 x 313, for the title screen.
Image renderPortrait();

}  // namespace gen::hero
