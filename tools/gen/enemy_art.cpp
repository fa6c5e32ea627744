#include "enemy_art.h"

namespace gen {

void drawEnemy(Image& img, int kind, int cell, float cx, float groundY, float scale) {
  (void)cell;
  Colour body = rgb(60 + kind * 4, 140, 200 - kind * 3);
  img.fillEllipse(cx, groundY - 20 * scale, 26 * scale, 20 * scale, body);
}

}  // namespace gen
