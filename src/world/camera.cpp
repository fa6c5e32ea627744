/*
 * Picks the heroine's collision code from where the view stands against its stage ends, and draws
 * the parallax background layers and the water or snow overlays. layerDraws turns a layer's scroll
 * value into slot pictures and screen positions for drawLayer, and drawStageOverlays advances the
 * snow drift kept in WorldState on each frame it draws snow.
 */
#include "world/camera.h"

#include "platform/platform.h"
#include "shell/game.h"
#include "world/stage_rules.h"
#include "world/tile_map.h"

namespace morvu {

namespace {

constexpr float kScreenCentre = 320;
constexpr int kScreenWidth = 640, kScreenHeight = 480;
constexpr int kLayerSlots = 20;

// Snow drift per frame, in pixels.
constexpr float kSnowStepX = -0.2f, kSnowStepY = 1.1f;

// Draws one layer; `picture(j)` is the picture of slot j or -1.
template <class Picture>
void drawLayer(Game& game, float s, int transparent, Picture picture) {
  LayerDraw draws[4];
  const int n = layerDraws(s, draws);
  for (int i = 0; i < n; ++i) game.dx.DrawGraph(draws[i].x, 0, picture(draws[i].slot), transparent);
}

// fx and fy scale the drift for the second, faster snow layer; the wrapped offset is drawn along
// with copies one screen width left and one screen height up.
void drawSnowTiling(Game& game, float fx, float fy) {
  int a = int(game.world.snowOffsetX * fx - game.world.cameraX) % kScreenWidth;
  int b = int(game.world.snowOffsetY * fy) % kScreenHeight;
  int h = game.img.snow;
  game.dx.DrawGraph(a, b, h, 0);
  game.dx.DrawGraph(a - kScreenWidth, b, h, 0);
  game.dx.DrawGraph(a, b - kScreenHeight, h, 0);
  game.dx.DrawGraph(a - kScreenWidth, b - kScreenHeight, h, 0);
}

}  // namespace

int layerDraws(float s, LayerDraw out[4]) {
  int n = 0;
  for (int j = 0; j < kLayerSlots && n < 4; ++j) {
    // Slot j spans scroll values j*640 to (j+1)*640: at s = 1000, slot 1 is drawn at x -360 and
    // slot 2 at x 280.
    if (!(float(j * kScreenWidth) <= s && s <= float((j + 1) * kScreenWidth))) continue;
    out[n++] = {j, int(float(j * kScreenWidth) - s)};
    out[n++] = {j + 1, int(float((j + 1) * kScreenWidth) - s)};
  }
  return n;
}

uint8_t chooseHeroineCameraCode(Game& game) {
  const WorldState& w = game.world;
  Heroine& h = game.heroine;
  const float cam = w.cameraX;
  if (cam > float(w.cameraMinX) && cam < float(w.cameraMaxX)) {
    h.atScrollEdge = 0;
    return CodeHeroine;
  }
  const bool leftEnd = cam <= float(w.cameraMinX);
  // The view takes over again once she walks back past the centre.
  const bool backToCentre = leftEnd ? (h.x >= kScreenCentre && h.vx >= 0) : (h.x <= kScreenCentre && h.vx <= 0);
  if (backToCentre) {
    h.x = kScreenCentre;
    h.atScrollEdge = 0;
    return CodeHeroine;
  }
  h.atScrollEdge = 1;
  return leftEnd ? CodeHeroineLeftEnd : CodeHeroineRightEnd;
}

void drawBackgroundLayers(Game& game) {
  const WorldState& w = game.world;
  // A divisor of 0 or kLayerOff hides the layer and keeps the division defined; the sky alternates
  // its two pictures, and strip slots past kStripSlots draw nothing.
  if (w.skyDivisor != kLayerOff && w.skyDivisor != 0)
    drawLayer(game, w.cameraX / float(w.skyDivisor), 0, [&](int j) { return w.skyImage[size_t(j % 2)]; });
  if (w.stripDivisor != kLayerOff && w.stripDivisor != 0)
    drawLayer(game, w.cameraX / float(w.stripDivisor), 1,
              [&](int j) { return j < kStripSlots ? w.stripImage[size_t(j)] : -1; });
  game.dx.SetDrawBlendMode(0, 0);
}

void drawStageOverlays(Game& game) {
  WorldState& w = game.world;
  Overlay o = stageOverlay(w.stageId);
  if (o == Overlay::None) return;
  if (o == Overlay::Water) {
    game.dx.SetDrawBlendMode(1, 128);
    game.dx.DrawGraph(0, 0, game.img.waterOverlay, 1);
    game.dx.SetDrawBlendMode(0, 0);
    return;
  }
  w.snowOffsetX += kSnowStepX;
  w.snowOffsetY += kSnowStepY;
  // Heavy snow blends at 155, other snow at 77; every snow kind other than plain Snow adds the
  // second layer.
  game.dx.SetDrawBlendMode(2, o == Overlay::HeavySnow ? 155 : 77);
  drawSnowTiling(game, 1.0f, 1.0f);
  if (o != Overlay::Snow) drawSnowTiling(game, 1.7f, 1.3f);
  game.dx.SetDrawBlendMode(0, 0);
}

}  // namespace morvu
