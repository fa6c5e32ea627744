// Fliers: the buzzers and the bats. Their body hovers 24 sheet pixels above the
// ground row, where the game keeps the flier's own height; the game adds the bob
// and the swoop. Strike cells loop (the game cycles them), so their poses repeat
// smoothly over the seven cells.
#include <algorithm>
#include <cmath>

#include "enemy_art_plans.h"

namespace gen::art {
namespace {

constexpr float kHover = -24;

// Wing beat angle for a cell: flight cells beat `beats` times per loop, strike
// cells beat twice over their seven.
float beat(int cell, int beats) {
  if (cell >= 10) return std::sin(float(cell - 10) * 2 * kPi * 2 / 7);
  return std::sin(float(cell) * 2 * kPi * beats / 10);
}

}  // namespace

void drawBuzzer(Painter& p, const Look& k, int cell) {
  Ramp coat = ramp(k.main), band = ramp(k.second), wing = ramp(k.accent);
  bool striking = cell >= 10;
  int grade = k.grade;
  float w = beat(cell, 2);
  float bob = striking ? 0 : std::sin(walkPhase(cell)) * 1.5f;
  Pt thorax{-2, kHover - 2 + bob};

  // Wing pair: the far wing a little behind and darker; up and down with the beat.
  auto wingShape = [&](float dx, float angle, Colour c, Colour vein) {
    float len = 17 + grade * 2;
    float a = -kPi * 0.5f + angle;  // from straight up, leaning back
    Pt root{thorax.x + dx, thorax.y - 5};
    Pt tip{root.x + std::cos(a) * len, root.y + std::sin(a) * len};
    Pt side{root.x + std::cos(a + 0.5f) * len * 0.7f, root.y + std::sin(a + 0.5f) * len * 0.7f};
    p.poly({root, {root.x + std::cos(a - 0.35f) * len * 0.8f, root.y + std::sin(a - 0.35f) * len * 0.8f}, tip, side}, c);
    p.line(root, tip, vein);
  };
  wingShape(3, 0.55f + w * 0.65f, wing.shade, wing.deep);
  p.layer();

  // Abdomen with stripes; it curls under to aim the stinger forward in the strike.
  float curl = striking ? 0.7f + 0.3f * std::sin(float(cell - 10) * 2 * kPi / 7) : 0;
  Pt abd{thorax.x + 13 - curl * 4, thorax.y + 3 + curl * 7};
  float ar = 10 + grade * 2.5f;
  Pt sting{abd.x + ar * (1 - curl * 1.7f), abd.y + ar * 0.35f + curl * 8};
  p.poly({{abd.x + ar * 0.6f - curl * 4, abd.y - 2}, {abd.x + ar * 0.5f - curl * 6, abd.y + 4}, sting}, band.deep);
  p.shaded(abd.x, abd.y, ar, ar * 0.75f, coat);
  for (int i = 0; i < 3; ++i) {
    float x = abd.x - ar * 0.35f + i * ar * 0.42f;
    p.limb({x, abd.y - ar * 0.7f}, {x + 1 - curl * 2, abd.y + ar * 0.7f}, 1.6f, 1.6f, band.base);
  }
  // Legs dangling (tucked forward in the strike).
  for (int i = 0; i < 3; ++i) {
    Pt hip{thorax.x - 3 + i * 3, thorax.y + 5};
    float reach = striking ? -4 : 1;
    p.limb(hip, {hip.x + reach - 1, hip.y + 6}, 0.8f, 0.8f, band.deep);
    p.limb({hip.x + reach - 1, hip.y + 6}, {hip.x + reach * 2, hip.y + 9}, 0.8f, 0.6f, band.deep);
  }
  // Fuzzy thorax and the head.
  p.shaded(thorax.x, thorax.y, 7.5f, 7, coat);
  for (int i = 0; i < 5; ++i) p.dot(thorax.x - 6 + i * 3, thorax.y - 7 + (i % 2), coat.light);
  Pt head{thorax.x - 9, thorax.y - 1};
  p.shaded(head.x, head.y, 5.5f, 5, band);
  p.eye(head.x - 1.5f, head.y - 1, 2.2f, k.eye, grade > 0);
  // Mandibles, larger for the stronger kinds.
  float m = 2 + grade;
  p.limb({head.x - 4, head.y + 2}, {head.x - 4 - m, head.y + 3 + (striking ? 1 : 0)}, 1, 0.6f, band.light);
  // Antennae.
  p.line({head.x - 1, head.y - 4}, {head.x - 5, head.y - 10}, band.deep);
  p.line({head.x - 5, head.y - 10}, {head.x - 8, head.y - 11}, band.deep);
  if (grade >= 2) {
    // The queen's crown.
    p.poly({{head.x - 4, head.y - 4}, {head.x + 4, head.y - 4}, {head.x + 4, head.y - 9}, {head.x + 2, head.y - 6},
            {head.x, head.y - 10}, {head.x - 2, head.y - 6}, {head.x - 4, head.y - 9}},
           rgb(250, 206, 60));
    p.dot(head.x, head.y - 6, rgb(230, 40, 80));
  }
  p.layer();

  // Near wing over the body, pale and bright.
  wingShape(0, 0.35f + w * 0.75f, wing.base, wing.shade);
  p.layer();
}

void drawBat(Painter& p, const Look& k, int cell) {
  Ramp fur = ramp(k.main), skin = ramp(k.second), claw = ramp(k.accent);
  bool striking = cell >= 10;
  bool blood = k.grade > 0;
  float w = beat(cell, 1);
  float bob = striking ? 0 : -w * 2;
  Pt body{0, kHover + bob};

  // A membrane wing: arm to the wrist, three finger bones, scalloped edge.
  auto wingShape = [&](float dx, float lift, Colour membrane, Colour bone) {
    float sweep = striking ? 0.9f : 0.0f;  // swept back in the dive
    Pt shoulder{body.x - 1 + dx, body.y - 5};
    float a = -lift * 1.2f + sweep * 0.3f;  // 0 = straight back; negative raises it
    Pt wrist{shoulder.x + std::cos(a - 0.4f) * 12 * (1 - sweep * 0.3f), shoulder.y + std::sin(a - 0.4f) * 14};
    Pt tips[3];
    for (int i = 0; i < 3; ++i) {
      float fa = a - 0.9f + i * 0.55f + sweep * 0.5f;
      float len = (blood ? 20.0f : 17.0f) - i * 2 - sweep * 6;
      tips[i] = {wrist.x + std::cos(fa) * len, wrist.y + std::sin(fa) * len};
    }
    Pt tail{body.x + 7, body.y + 5};
    p.poly({shoulder, wrist, tips[0], {(tips[0].x + tips[1].x) * 0.5f - 1, (tips[0].y + tips[1].y) * 0.5f + 1}, tips[1],
            {(tips[1].x + tips[2].x) * 0.5f - 1, (tips[1].y + tips[2].y) * 0.5f + 2}, tips[2], tail},
           membrane);
    p.limb(shoulder, wrist, 1.4f, 1.1f, bone);
    for (const Pt& t : tips) p.line(wrist, t, bone);
    p.dot(wrist.x - 1, wrist.y - 1, claw.base);  // thumb claw
  };
  wingShape(3, w + 0.1f, skin.deep, fur.deep);
  p.layer();

  // Body, feet trailing (or reaching forward to grab in the dive).
  Pt feet = striking ? Pt{body.x - 6, body.y + 10} : Pt{body.x + 7, body.y + 9};
  p.limb({body.x + 2, body.y + 5}, feet, 1.2f, 1, fur.shade);
  p.line(feet, {feet.x - 2, feet.y + 1}, claw.base);
  p.shaded(body.x, body.y, 7, 8, fur);
  p.ellipse(body.x - 2, body.y + 2, 3.5f, 4, skin.light);
  // Head with tall ears, pointed snout, fangs.
  Pt head{body.x - 6, body.y - 6};
  p.poly({{head.x + 1, head.y - 3}, {head.x + 5, head.y - 3}, {head.x + 4, head.y - 12}}, fur.shade);
  p.poly({{head.x - 3, head.y - 3}, {head.x + 1, head.y - 3}, {head.x - 2, head.y - 12}}, fur.base);
  p.dot(head.x - 1, head.y - 7, skin.light);
  p.shaded(head.x, head.y, 5, 4.5f, fur);
  p.poly({{head.x - 3, head.y - 1}, {head.x - 8, head.y + 1}, {head.x - 3, head.y + 3}}, fur.base);
  p.eye(head.x - 2, head.y - 1, 1.6f, k.eye, true);
  float gape = striking ? 2.5f : 0;
  if (gape > 0) p.ellipse(head.x - 5, head.y + 3, 2.2f, gape * 0.7f, rgb(120, 20, 40));
  p.poly({{head.x - 6, head.y + 2}, {head.x - 5, head.y + 2}, {head.x - 5.5f, head.y + 4 + gape * 0.6f}}, claw.light);
  p.poly({{head.x - 3.5f, head.y + 2}, {head.x - 2.5f, head.y + 2}, {head.x - 3, head.y + 4 + gape * 0.6f}}, claw.light);
  if (blood) {
    // A crest of bristles down the back of the neck.
    for (int i = 0; i < 3; ++i) p.poly({{head.x + 3 + i * 2.5f, head.y - 2 + i}, {head.x + 6 + i * 2.5f, head.y + i}, {head.x + 7 + i * 3, head.y - 5 + i}}, fur.shade);
  }
  p.layer();

  wingShape(0, w, skin.base, fur.shade);
  p.layer();
}

}  // namespace gen::art
