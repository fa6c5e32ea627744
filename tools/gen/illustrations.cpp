// Defeat illustrations: each kind looming over the fallen heroine in a place
// of its own, plus the gallery's thumbnails of them.
#include <algorithm>
#include <array>
#include <cmath>

#include "context.h"
#include "enemy_art.h"
#include "illustration_backdrop.h"
#include "illustration_heroine.h"
#include "illustration_paint.h"
#include "shell/manifest.h"

namespace gen {
namespace {

using ill::Setting;
using ill::Weapon;

// How one kind is shown. The creature is fitted into a box rather than drawn
// at a fixed scale, so the pictures keep their composition whatever size the
// sheet art turns out to be.
struct Shot {
  Setting setting;
  int variant;
  int cell;       // animation cell: most are caught mid-strike, rooted kinds at rest
  float height;   // target height of the creature on the picture
  float width;    // and the widest it may get
  float cx;       // centre column of the creature (before flipping)
  float bottom;   // row its lowest pixel reaches; fliers hang higher
  bool flip;      // the creature on the left, the heroine on the right
  Weapon weapon;
};

constexpr float kStd = 400, kLong = 470, kWide = 620;
constexpr Weapon M = Weapon::Mace, B = Weapon::Book, K = Weapon::Knuckles;

// Large kinds (0, 1, 19, 20, 21, 27, 31, 38, 41) overflow the frame on purpose.
constexpr std::array<Shot, morvu::kEnemyKinds> kShots = {{
    {Setting::Marsh, 0, 13, 470, kWide, 430, 478, false, M},    // 0 marsh giant
    {Setting::Marsh, 1, 14, 490, kWide, 440, 490, true, B},     // 1 marsh titan
    {Setting::Forest, 0, 13, 230, kStd, 440, 440, false, K},    // 2 slow larva
    {Setting::Marsh, 2, 13, 240, kStd, 440, 440, true, M},      // 3 pond frog
    {Setting::Cave, 0, 13, 230, kLong, 430, 445, false, B},     // 4 roach
    {Setting::Cave, 1, 14, 300, kLong, 420, 445, true, K},      // 5 giant roach
    {Setting::Grotto, 0, 0, 300, kStd, 470, 440, false, M},    // 6 polyp
    {Setting::Forest, 1, 6, 300, kStd, 470, 440, true, B},     // 7 mandrake
    {Setting::Shore, 0, 13, 240, kLong, 420, 440, false, K},    // 8 rolling shell
    {Setting::Grotto, 1, 0, 320, kStd, 470, 445, true, M},     // 9 anemone
    {Setting::Meadow, 0, 13, 220, kStd, 440, 440, false, B},    // 10 blob
    {Setting::Forest, 2, 13, 240, kStd, 440, 440, true, K},     // 11 green blob
    {Setting::Marsh, 3, 13, 260, kStd, 440, 440, false, M},     // 12 toad
    {Setting::Forest, 3, 13, 280, kStd, 440, 440, true, B},     // 13 mushroom
    {Setting::Forest, 4, 14, 300, kStd, 440, 440, false, K},    // 14 poison mushroom
    {Setting::Hills, 0, 13, 300, kLong, 420, 440, true, M},     // 15 snake
    {Setting::Hills, 1, 14, 320, kLong, 420, 440, false, B},    // 16 viper
    {Setting::Marsh, 6, 13, 340, kLong, 420, 440, true, K},     // 17 serpent
    {Setting::Forest, 5, 0, 360, kStd, 470, 440, false, M},    // 18 elder mandrake
    {Setting::Hills, 2, 13, 420, kWide, 430, 470, true, B},     // 19 golden beetle
    {Setting::Meadow, 1, 13, 480, kWide, 430, 482, false, K},   // 20 giant blob
    {Setting::Marsh, 4, 14, 470, kWide, 430, 490, true, M},     // 21 giant frog
    {Setting::Marsh, 5, 13, 250, kStd, 440, 440, false, B},     // 22 mud blob
    {Setting::Forest, 6, 13, 380, kStd, 440, 440, true, K},     // 23 walking tree
    {Setting::Moonlit, 0, 13, 280, kStd, 440, 440, false, M},   // 24 moon hopper
    {Setting::Forest, 7, 14, 420, kStd, 440, 445, true, B},     // 25 elder tree
    {Setting::Hills, 3, 13, 290, kStd, 440, 440, false, K},     // 26 dusk hopper
    {Setting::Moonlit, 2, 13, 460, kWide, 430, 480, true, M},   // 27 giant hopper
    {Setting::Meadow, 2, 13, 200, kStd, 440, 300, false, B},    // 28 buzzer
    {Setting::Forest, 8, 13, 220, kStd, 440, 300, true, K},     // 29 hornet buzzer
    {Setting::Hive, 0, 13, 280, kStd, 440, 330, false, M},      // 30 queen buzzer
    {Setting::Moonlit, 1, 13, 380, kWide, 420, 360, false, B},  // 31 bat lord
    {Setting::Cave, 2, 13, 200, kStd, 440, 300, false, K},      // 32 cave bat
    {Setting::Cave, 3, 14, 220, kStd, 440, 310, true, M},       // 33 blood bat
    {Setting::Crypt, 0, 13, 330, kStd, 440, 445, false, B},     // 34 skeleton
    {Setting::Crypt, 1, 13, 350, kStd, 440, 445, true, K},      // 35 skeleton knight
    {Setting::Ruins, 0, 13, 340, kStd, 440, 445, false, M},     // 36 skeleton archer
    {Setting::Ruins, 1, 14, 340, kStd, 440, 445, true, B},      // 37 skeleton marksman
    {Setting::Crypt, 2, 13, 490, kWide, 420, 485, false, K},    // 38 skeleton lord
    {Setting::Snow, 0, 13, 260, kLong, 420, 445, true, M},      // 39 grey wolf
    {Setting::Snow, 1, 14, 290, kLong, 420, 445, false, B},     // 40 dire wolf
    {Setting::Snow, 2, 13, 440, kWide, 420, 482, true, K},      // 41 wolf lord
}};

struct Box { int x0, y0, x1, y1; bool empty() const { return x1 < x0; } };

Box bounds(const Image& img) {
  Box b{img.w, img.h, -1, -1};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.px[size_t(y) * img.w + x] != 0) {
        b.x0 = std::min(b.x0, x); b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y); b.y1 = std::max(b.y1, y);
      }
  return b;
}

// Draws one cell of the creature so that its drawn pixels fill a box: `height`
// and `width` at most, centred on column cx, its lowest pixel on row `bottom`.
void drawFitted(Image& layer, int kind, int cell, float height, float width, float cx, float bottom) {
  constexpr float kProbeX = 192, kProbeGround = 220;
  Image probe(384, 320);
  drawEnemy(probe, kind, cell, kProbeX, kProbeGround, 1.0f);
  Box b = bounds(probe);
  float scale = 4, x = cx, ground = bottom;
  if (!b.empty()) {
    float bw = float(b.x1 - b.x0 + 1), bh = float(b.y1 - b.y0 + 1);
    scale = std::clamp(std::min(height / bh, width / bw), 2.0f, 10.0f);
    x = cx - ((float(b.x0 + b.x1 + 1) * 0.5f) - kProbeX) * scale;
    ground = bottom - (float(b.y1 + 1) - kProbeGround) * scale;
  }
  drawEnemy(layer, kind, cell, x, ground, scale);
}

// Rooted kinds strike from under the ground: the creature itself stands back
// while its roots or tentacles break the earth right before the heroine.
bool rooted(int kind) { return kind == 6 || kind == 7 || kind == 9 || kind == 18; }

Image creatureLayer(int kind, const Shot& s) {
  Image layer(ill::kW, ill::kH);
  if (rooted(kind)) drawFitted(layer, kind, 13, 190, 170, 280, 456);
  drawFitted(layer, kind, s.cell, s.height, s.width, s.cx, s.bottom);
  return s.flip ? layer.flippedH() : layer;
}

// The lower body of a creature sinks into shadow: it looms, lit from above.
void shadeBelow(Image& layer, const ill::Mood& m, float strength) {
  Box b = bounds(layer);
  if (b.empty()) return;
  float span = float(std::max(1, b.y1 - b.y0));
  for (int y = b.y0; y <= b.y1; ++y) {
    float t = strength * std::max(0.0f, (float(y - b.y0) / span) - 0.35f) / 0.65f;
    if (t <= 0) continue;
    for (int x = b.x0; x <= b.x1; ++x) {
      Colour& p = layer.px[size_t(y) * layer.w + x];
      if (p == 0) continue;
      float a = std::floor(t * 4 + ill::bayer(x, y)) / 4;
      if (a > 0) p = mix(p, mix(scale(p, 0.55f), m.shadow, 0.35f), a);
    }
  }
}

// The defeat screen writes its words across the middle (letters 32 pixels high
// from row 220, columns 230 to 422); a faint shade there keeps them readable
// over a bright creature without marking the picture in the gallery.
void shadeForWords(Image& img, const ill::Mood& m) {
  constexpr float kCx = 326, kCy = 236, kRx = 190, kRy = 52;
  for (int y = int(kCy - kRy); y <= int(kCy + kRy); ++y)
    for (int x = int(kCx - kRx); x <= int(kCx + kRx); ++x) {
      float dx = (float(x) - kCx) / kRx, dy = (float(y) - kCy) / kRy;
      float d = dx * dx + dy * dy;
      if (d < 1) img.plotMix(x, y, m.ink, 0.28f * (1 - d) * (1 - d));
    }
}

Image illustration(int kind) {
  const Shot& s = kShots[size_t(kind)];
  Image img(ill::kW, ill::kH);
  ill::Backdrop bd{s.setting, s.variant, uint32_t(kind) * 7919u + 17u};
  ill::Mood mood = ill::paintBackdrop(img, bd);

  Image creature = creatureLayer(kind, s);
  // The creature is half the subject: the scene's light only partly dims it.
  ill::Mood creatureLight = mood;
  creatureLight.ambient = mix(mood.ambient, rgb(255, 255, 255), 0.3f);
  ill::grade(creature, creatureLight);
  shadeBelow(creature, mood, 0.6f);
  ill::rimLight(creature, mood, 3, 0.7f);
  ill::inkOutline(creature, mood.ink);
  bool flier = s.bottom < 400;
  float plane = flier ? ill::kFloorTop + 30 : s.bottom - 4;
  ill::castShadow(img, creature, plane, -mood.lightX * (flier ? 0.3f : 0.8f), flier ? 0.12f : 0.2f, mood, 0.45f);
  ill::composite(img, creature);

  ill::HeroinePose pose;
  pose.facingLeft = s.flip;
  pose.x = s.flip ? 530 : 110;
  pose.groundY = 452;
  pose.size = 1.22f;
  pose.weapon = s.weapon;
  pose.slumped = kind % 3 == 1;
  pose.weaponTilt = float((kind * 37) % 9 - 4) * 0.04f;
  ill::contactShadow(img, pose.x + (s.flip ? -10 : 10), pose.groundY, 90, 10, mood, 0.55f);
  Image heroine(ill::kW, ill::kH);
  ill::drawKneelingHeroine(heroine, pose, mood);
  ill::composite(img, heroine);

  ill::paintForeground(img, bd, mood);
  ill::vignette(img, mood.ink, 0.7f);
  shadeForWords(img, mood);
  return img;
}

// The gallery's stand-in for pictures not yet earned: a dark plate with a question mark.
Image lockedThumbnail() {
  Image cell(70, 53, rgb(22, 20, 34));
  for (int y = 0; y < 53; ++y)
    for (int x = 0; x < 70; ++x)
      if (ill::hash01(x, y, 42) > 0.85f) cell.set(x, y, rgb(30, 28, 44));
  cell.rect(0, 0, 70, 53, rgb(70, 62, 90));
  cell.rect(1, 1, 68, 51, rgb(12, 10, 20));
  Colour mark = rgb(120, 112, 150);
  for (int k = 0; k <= 24; ++k) {  // the hook of the question mark
    float a = 3.3f - float(k) * 0.16f;
    cell.fillCircle(35 + std::cos(a) * 9, 19 - std::sin(a) * 8, 2.2f, mark);
  }
  cell.thickLine(35, 26, 35, 32, 2.2f, mark);
  cell.fillCircle(35, 40, 2.6f, mark);
  return cell;
}

}  // namespace

bool generateIllustrations(Context& ctx) {
  std::vector<Image> thumbs;
  Image overview(7 * 160, 6 * 120);
  for (int kind = 0; kind < morvu::kEnemyKinds; ++kind) {
    Image img = illustration(kind);
    if (!ctx.writePicture(morvu::illustrationPath(kind), img)) return false;
    thumbs.push_back(img.shrunk(70, 53));
    overview.blit(img.shrunk(160, 120), (kind % 7) * 160, (kind / 7) * 120, false);
  }
  thumbs.push_back(lockedThumbnail());
  while (thumbs.size() < 45) thumbs.push_back(Image(70, 53, kInk));
  if (!ctx.writeSheet("acobmp\\acomon.bmp", thumbs, 5, 9)) return false;
  return ctx.writeReview("illustrations_overview.png", overview);
}

}  // namespace gen
