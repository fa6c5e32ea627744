#include "enemy_art.h"

#include <array>

#include "enemy_art_plans.h"
#include "shell/manifest.h"

namespace gen {
namespace {

using art::Look;
using Plan = void (*)(art::Painter&, const Look&, int);

namespace pal = art::pal;

struct Entry {
  Plan plan;
  Look look;  // main, second, accent, eye, size, grade, variant
};

// One row per kind with a sheet of its own; borrowed kinds follow their owner.
constexpr Entry kNone{nullptr, {}};
const std::array<Entry, morvu::kEnemyKinds> kKinds = {{
    /* 0 marsh giant */ {art::drawGiant, {pal::kSwamp, pal::kMud, pal::kMoss, pal::kAmber, 1.0f, 0, 0}},
    /* 1 marsh titan */ {art::drawGiant, {pal::kStone, pal::kNight, pal::kTeal, pal::kSky, 1.06f, 1, 0}},
    /* 2 slow larva */ {art::drawLarva, {pal::kGrub, pal::kAmber, pal::kRust, pal::kNight, 1.3f, 0, 0}},
    /* 3 pond frog */ {art::drawFrog, {pal::kLeaf, pal::kCream, pal::kGold, pal::kGold, 1.0f, 0, 0}},
    /* 4 roach */ {art::drawInsect, {pal::kRoach, pal::kAmber, pal::kSand, pal::kNight, 1.0f, 0, 0}},
    /* 5 giant roach */ {art::drawInsect, {pal::kWine, pal::kRust, pal::kCrimson, pal::kEmber, 1.22f, 1, 0}},
    /* 6 polyp */ {art::drawPolyp, {pal::kRose, pal::kCream, pal::kMagenta, pal::kGold, 1.15f, 0, 0}},
    /* 7 mandrake */ {art::drawMandrake, {pal::kSand, pal::kLeaf, pal::kRose, pal::kNight, 1.0f, 0, 0}},
    /* 8 rolling shell */ {art::drawShell, {pal::kTawny, pal::kTeal, pal::kCream, pal::kGold, 1.15f, 0, 0}},
    /* 9 anemone */ {art::drawPolyp, {pal::kOrange, pal::kTeal, pal::kViolet, pal::kToxic, 1.1f, 1, 0}},
    /* 10 blob */ {art::drawBlob, {pal::kSlime, pal::kSky, pal::kIce, pal::kNight, 1.0f, 0, 0}},
    /* 11 green blob */ {art::drawBlob, {pal::kLime, pal::kMoss, pal::kToxic, pal::kCrimson, 1.05f, 1, 0}},
    /* 12 toad */ {art::drawFrog, {pal::kSwamp, pal::kSand, pal::kOrange, pal::kCrimson, 1.1f, 1, 0}},
    /* 13 mushroom */ {art::drawMushroom, {pal::kCrimson, pal::kCream, pal::kCream, pal::kNight, 1.0f, 0, 0}},
    /* 14 poison mushroom */ {art::drawMushroom, {pal::kViolet, pal::kGrub, pal::kToxic, pal::kToxic, 1.05f, 1, 0}},
    /* 15 snake */ {art::drawSnake, {pal::kLeaf, pal::kCream, pal::kGold, pal::kGold, 1.15f, 0, 0}},
    /* 16 viper */ {art::drawSnake, {pal::kViolet, pal::kRose, pal::kMagenta, pal::kToxic, 1.2f, 1, 0}},
    /* 17 serpent */ {art::drawSnake, {pal::kTeal, pal::kGold, pal::kCrimson, pal::kEmber, 1.3f, 2, 0}},
    /* 18 elder mandrake */ {art::drawMandrake, {pal::kMauve, pal::kPine, pal::kCrimson, pal::kEmber, 1.1f, 1, 0}},
    /* 19 golden beetle */ {art::drawInsect, {pal::kGold, pal::kAmber, pal::kCream, pal::kCrimson, 1.1f, 2, 0}},
    /* 20 giant blob */ kNone,
    /* 21 giant frog */ kNone,
    /* 22 mud blob */ {art::drawBlob, {pal::kMud, pal::kSand, pal::kBark, pal::kAmber, 1.0f, 0, 1}},
    /* 23 walking tree */ {art::drawTree, {pal::kBark, pal::kLeaf, pal::kMoss, pal::kGold, 1.0f, 0, 0}},
    /* 24 moon hopper */ {art::drawHopper, {pal::kPale, pal::kCream, pal::kGold, pal::kSlime, 1.0f, 0, 0}},
    /* 25 elder tree */ {art::drawTree, {pal::kMauve, pal::kOrange, pal::kMoss, pal::kEmber, 1.08f, 1, 0}},
    /* 26 dusk hopper */ {art::drawHopper, {pal::kDusk, pal::kRose, pal::kBone, pal::kEmber, 1.05f, 1, 0}},
    /* 27 giant hopper */ {art::drawHopper, {pal::kTawny, pal::kCream, pal::kBone, pal::kCrimson, 1.1f, 2, 0}},
    /* 28 buzzer */ {art::drawBuzzer, {pal::kGold, pal::kNight, pal::kIce, pal::kNight, 1.2f, 0, 0}},
    /* 29 hornet buzzer */ {art::drawBuzzer, {pal::kOrange, pal::kWine, pal::kIce, pal::kCrimson, 1.3f, 1, 0}},
    /* 30 queen buzzer */ {art::drawBuzzer, {pal::kViolet, pal::kGold, pal::kIce, pal::kEmber, 1.4f, 2, 0}},
    /* 31 bat lord */ kNone,
    /* 32 cave bat */ {art::drawBat, {pal::kDusk, pal::kMauve, pal::kBone, pal::kGold, 1.1f, 0, 0}},
    /* 33 blood bat */ {art::drawBat, {pal::kWine, pal::kPlum, pal::kBone, pal::kGold, 1.25f, 1, 0}},
    /* 34 skeleton */ {art::drawSkeleton, {pal::kBone, pal::kRust, pal::kSteel, pal::kEmber, 1.0f, 0, 0}},
    /* 35 skeleton knight */ {art::drawSkeleton, {pal::kBone, pal::kStone, pal::kViolet, pal::kMagenta, 1.04f, 1, 0}},
    /* 36 skeleton archer */ {art::drawSkeleton, {pal::kBone, pal::kBark, pal::kMoss, pal::kEmber, 1.0f, 0, 1}},
    /* 37 skeleton marksman */ {art::drawSkeleton, {pal::kBone, pal::kPlum, pal::kNight, pal::kSky, 1.04f, 1, 1}},
    /* 38 skeleton lord */ kNone,
    /* 39 grey wolf */ {art::drawWolf, {pal::kAsh, pal::kCream, pal::kRose, pal::kGold, 1.0f, 0, 0}},
    /* 40 dire wolf */ {art::drawWolf, {pal::kNight, pal::kAsh, pal::kCrimson, pal::kEmber, 1.1f, 1, 0}},
    /* 41 wolf lord */ kNone,
}};

}  // namespace

void drawEnemy(Image& img, int kind, int cell, float cx, float groundY, float scale) {
  if (kind < 0 || kind >= morvu::kEnemyKinds) return;
  const Entry& e = kKinds[size_t(morvu::kSheetOwner[size_t(kind)])];
  if (!e.plan) return;
  // The look's size grows the creature about its feet, so it keeps standing on the ground row.
  float s = scale * e.look.size;
  // Fliers grow about the height they hover at instead of about the ground.
  bool flier = e.plan == art::drawBuzzer || e.plan == art::drawBat;
  if (flier) groundY += art::kHoverHeight * (s - scale);
  art::Painter painter(img, cx, groundY, s);
  e.plan(painter, e.look, cell);
  painter.finish();
}

}  // namespace gen
