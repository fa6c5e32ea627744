// Fliers: the buzzers and the bats. Their body hovers 24 sheet pixels above the
// ground row, where the game keeps the flier's own height; the game adds the bob
// and the swoop. Strike cells loop (the game cycles them), so their poses repeat
// smoothly over the seven cells.
#include <algorithm>
#include <cmath>
#include <vector>

#include "enemy_art_plans.h"

namespace gen::art {
namespace {

constexpr float kHover = -kHoverHeight;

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
    float len = 19 + grade * 2;
    float a = -kPi * 0.5f + angle;  // from straight up, leaning back
    Pt root{thorax.x + dx, thorax.y - 5};
    auto at = [&](float da, float f) { return Pt{root.x + std::cos(a + da) * len * f, root.y + std::sin(a + da) * len * f}; };
    p.poly({root, at(-0.3f, 0.7f), at(-0.15f, 0.95f), at(0.05f, 1.0f), at(0.3f, 0.85f), at(0.55f, 0.55f)}, c);
    p.line(root, at(0, 0.9f), vein);
    p.line(at(0.1f, 0.45f), at(0.35f, 0.75f), vein);
  };
  wingShape(3, 0.55f + w * 0.65f, wing.shade, wing.deep);
  p.layer();

  // Abdomen with stripes; it curls under to aim the stinger forward in the strike.
  float curl = striking ? 0.7f + 0.3f * std::sin(float(cell - 10) * 2 * kPi / 7) : 0;
  Pt abd{thorax.x + 13 - curl * 4, thorax.y + 3 + curl * 7};
  float ar = 10 + grade * 2.5f;
  p.shaded(abd.x, abd.y, ar, ar * 0.75f, coat);
  for (int i = 0; i < 3; ++i) {
    float x = abd.x - ar * 0.35f + i * ar * 0.42f;
    p.limb({x, abd.y - ar * 0.7f}, {x + 1 - curl * 2, abd.y + ar * 0.7f}, 1.6f, 1.6f, band.base);
  }
  p.layer();
  // The stinger, out in front of everything while it stabs.
  Pt sb{abd.x + ar * (0.85f - curl * 0.9f), abd.y + ar * 0.3f + curl * ar * 0.45f};
  float sl = 5 + grade * 1.5f + curl * 2;
  Pt sdir{1 - curl * 1.6f, 0.35f + curl * 0.6f};
  float sn = std::hypot(sdir.x, sdir.y);
  Pt stip{sb.x + sdir.x / sn * sl, sb.y + sdir.y / sn * sl};
  p.poly({{sb.x - sdir.y / sn * 2, sb.y + sdir.x / sn * 2}, {sb.x + sdir.y / sn * 2, sb.y - sdir.x / sn * 2}, stip}, band.deep);
  p.line(sb, stip, k.grade > 0 ? band.light : coat.deep);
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
  Ramp face = grade >= 2 ? ramp(shiftHue(k.main, 250, 10, 1.0f, 0.6f)) : band;
  p.shaded(head.x, head.y, 5.5f, 5, face);
  p.eye(head.x - 1.5f, head.y - 1, 2.2f, k.eye, grade > 0);
  // Mandibles, larger for the stronger kinds.
  float m = 2 + grade;
  p.limb({head.x - 4, head.y + 2}, {head.x - 4 - m, head.y + 3 + (striking ? 1 : 0)}, 1, 0.6f, face.light);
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
  // Seen three-quarters on, wings spread to both sides so the silhouette reads
  // at a glance; the head turns towards the way it flies.
  float w = beat(cell, 1);  // +1 wings up, -1 down
  float bob = striking ? 0 : -w * 2;
  Pt body{2, kHover + bob};
  float span = (blood ? 30.0f : 26.0f) * (striking ? 0.8f : 1.0f);

  // One wing: arm to the wrist, three fingers, membrane scalloped between them.
  auto wingShape = [&](float side, Colour membrane, Colour bone) {
    float fold = striking ? 0.35f : 0.0f;  // half folded into a dive
    float up = w * 0.9f + fold;
    Pt shoulder{body.x + side * 3, body.y - 4};
    Pt wrist{shoulder.x + side * span * 0.42f, shoulder.y - up * span * 0.45f - 2};
    Pt tips[3];
    for (int i = 0; i < 3; ++i) {
      float spread = 0.75f - i * 0.8f;  // top finger leans up, bottom down
      float len = span * (0.62f - i * 0.05f);
      float ay = -up * 0.6f - spread;
      float n = std::hypot(1.0f, ay);
      tips[i] = {wrist.x + side * len / n, wrist.y + ay * len / n};
    }
    Pt hipSide{body.x + side * 3, body.y + 8};
    std::vector<Pt> edge{shoulder, wrist, tips[0]};
    for (int i = 0; i < 2; ++i) {
      Pt a = tips[i], b = tips[i + 1];
      edge.push_back({(a.x + b.x) * 0.5f - side * 4, (a.y + b.y) * 0.5f + 1});
      edge.push_back(b);
    }
    edge.push_back({(tips[2].x + hipSide.x) * 0.5f, (tips[2].y + hipSide.y) * 0.5f - 2});
    edge.push_back(hipSide);
    p.poly(edge, membrane);
    p.limb(shoulder, wrist, 1.6f, 1.2f, bone);
    for (const Pt& t : tips) p.line(wrist, t, bone);
    p.poly({{wrist.x, wrist.y}, {wrist.x - side * 2, wrist.y - 3}, {wrist.x + side, wrist.y - 1}}, claw.base);  // thumb claw
  };
  // The far wing (towards the back) sits a little higher and darker.
  wingShape(1, skin.shade, fur.shade);
  p.layer();

  // Feet dangle, or reach forward with claws out in the dive.
  Pt feet = striking ? Pt{body.x - 6, body.y + 12} : Pt{body.x + 1, body.y + 11};
  p.limb({body.x - 1, body.y + 6}, feet, 1.4f, 1.1f, fur.shade);
  p.limb({body.x + 3, body.y + 6}, {feet.x + 4, feet.y}, 1.4f, 1.1f, fur.shade);
  p.line(feet, {feet.x - 2, feet.y + 2}, claw.light);
  p.line({feet.x + 4, feet.y}, {feet.x + 2, feet.y + 2}, claw.light);
  p.shaded(body.x, body.y, 7, 9, fur);
  p.ellipse(body.x - 1, body.y + 2, 4, 5, skin.light);
  // Head with tall ears, snout turned forward, fangs.
  Pt head{body.x - 3, body.y - 9};
  p.poly({{head.x + 1, head.y - 3}, {head.x + 6, head.y - 2}, {head.x + 5, head.y - 13}}, fur.shade);
  p.poly({{head.x - 4, head.y - 3}, {head.x + 1, head.y - 4}, {head.x - 3, head.y - 14}}, fur.base);
  p.line({head.x - 2.5f, head.y - 5}, {head.x - 3, head.y - 10}, skin.light);
  p.shaded(head.x, head.y, 6, 5.5f, fur);
  p.poly({{head.x - 4, head.y}, {head.x - 10, head.y + 2}, {head.x - 4, head.y + 4}}, fur.base);
  p.dot(head.x - 10, head.y + 1, skin.deep);
  p.eye(head.x - 3, head.y - 1.5f, 1.7f, k.eye, true);
  p.eye(head.x + 2, head.y - 1.5f, 1.5f, k.eye, true);
  float gape = striking ? 2.5f : 0.8f;
  p.ellipse(head.x - 5, head.y + 4, 2.5f, gape * 0.7f, rgb(120, 20, 40));
  p.poly({{head.x - 7, head.y + 3}, {head.x - 6, head.y + 3}, {head.x - 6.5f, head.y + 5 + gape * 0.6f}}, claw.light);
  p.poly({{head.x - 4, head.y + 3}, {head.x - 3, head.y + 3}, {head.x - 3.5f, head.y + 5 + gape * 0.6f}}, claw.light);
  if (blood) {
    // Bristling mane on the neck.
    for (int i = 0; i < 4; ++i)
      p.poly({{head.x - 3 + i * 3.0f, head.y + 4}, {head.x + i * 3.0f, head.y + 4}, {head.x - 1 + i * 3.5f, head.y + 9}}, fur.shade);
  }
  p.layer();

  // The near wing, towards the front.
  wingShape(-1, skin.base, fur.base);
  p.layer();
}

}  // namespace gen::art
