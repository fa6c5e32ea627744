// The view: which collision code the heroine moves with, and the two
// background layers and overlays drawn behind and over the scene.
#pragma once
#include <cstdint>

namespace morvu {

struct Game;

// Chooses whether the view scrolls with the heroine or rests at a stage end,
// from cameraX, her screen x and her vx; snaps her to screen x 320 when the
// view takes over again. Sets atScrollEdge and returns CodeHeroine,
// CodeHeroineLeftEnd or CodeHeroineRightEnd for her box move.
uint8_t chooseHeroineCameraCode(Game& game);

// One picture of a scrolling layer: its slot (0 to 20) and screen x.
struct LayerDraw {
  int slot;
  int x;
};
// The pictures a layer of 640-pixel slots draws at scroll value s, in order:
// two for the slot pair that spans the view, four when s is exactly a
// multiple of 640 (both neighbouring pairs qualify). Returns the count.
int layerDraws(float s, LayerDraw out[4]);

// The sky (a seventh of the view's speed) and the strips (with the view).
void drawBackgroundLayers(Game& game);

// Water and snow overlays of the stage numbers that have them.
void drawStageOverlays(Game& game);

}  // namespace morvu
