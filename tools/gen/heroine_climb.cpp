// The heroine seen from behind on a ladder. The game moves her one pixel per
// frame and steps the cycle every 6 frames, so a hand that holds a rung for six
// cells must slide down by about 6 pixels a cell to stay on it.
#include <algorithm>
#include <cmath>

#include "heroine_figure.h"

namespace gen::hero {
namespace {

constexpr float kPi = 3.14159265f;

float ease(float t) { return t * t * (3 - 2 * t); }

// Height of a hand or foot over one grab: held for 60 % of the period while the body
// climbs past it, then brought up again.
float grabHeight(float phase, float high, float low) {
  phase -= std::floor(phase);
  if (phase < 0.6f) return high + (low - high) * (phase / 0.6f);
  return low + (high - low) * ease((phase - 0.6f) / 0.4f);
}

// Elbows and knees seen from behind bend out to the sides.
void reachOut(Vec root, Vec target, float l1, float l2, float side, Vec& mid, Vec& end) {
  Vec d = target - root;
  float dist = std::clamp(length(d), std::fabs(l1 - l2) + 0.01f, l1 + l2 - 0.01f);
  Vec u = d * (1.0f / std::max(1e-4f, length(d)));
  float a = std::acos(std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0f, 1.0f));
  Vec n = perp(u);
  if (n.x * side < 0) n = n * -1.0f;
  mid = root + u * (l1 * std::cos(a)) + n * (l1 * std::sin(a));
  end = root + u * dist;
}

}  // namespace

void drawClimb(Paint& pt, float phase, Weapon w, Vec pelvis, float s) {
  // Two grabs per hand and per foot in one cycle; the halves differ by the sway.
  float grab = phase * 2;
  float sway = std::sin(phase * 2 * kPi * 2);
  Vec P = pelvis + Vec{sway * 1.2f, 0} * s;
  Vec neck = P + Vec{sway * 0.4f, -30} * s;
  Vec headC = neck + Vec{0, -12} * s;
  Vec shL = neck + Vec{-7.5f, 4} * s, shR = neck + Vec{7.5f, 4} * s;
  Vec hipL = P + Vec{-4, 0} * s, hipR = P + Vec{4, 0} * s;

  float rungX = 12.5f * s;
  Vec handL{pelvis.x - rungX, shL.y + grabHeight(grab, -25, 10) * s};
  Vec handR{pelvis.x + rungX, shR.y + grabHeight(grab + 0.5f, -25, 10) * s};
  // Diagonal gait: the left foot climbs with the right hand.
  Vec footL{pelvis.x - 6.5f * s, P.y + grabHeight(grab + 0.5f, 26, 54) * s};
  Vec footR{pelvis.x + 6.5f * s, P.y + grabHeight(grab, 26, 54) * s};

  Vec elL, hL, elR, hR, knL, fL, knR, fR;
  reachOut(shL, handL, 15 * s, 13 * s, -1, elL, hL);
  reachOut(shR, handR, 15 * s, 13 * s, 1, elR, hR);
  // A raised knee points into the ladder, so from behind the leg only looks shorter.
  fL = footL, fR = footR;
  knL = lerp(hipL, footL, 0.5f) + Vec{-1.5f, 0} * s;
  knR = lerp(hipR, footR, 0.5f) + Vec{1.5f, 0} * s;

  auto arm = [&](Vec sh, Vec el, Vec hand) {
    pt.beginPart(-0.1f);
    pt.capsule(sh, el, 3.7f * s, 3.2f * s, kHabit);
    Vec fd = (hand - el) * (1.0f / std::max(1e-4f, length(hand - el)));
    if (w == Weapon::kKnuckles) {
      Vec mid = lerp(el, hand, 0.45f);
      pt.capsule(el, mid, 3.2f * s, 3.8f * s, kHabit);
      pt.beginPart(-0.1f);
      pt.capsule(mid, hand - fd * (1.0f * s), 3.0f * s, 2.8f * s, kLeather);
      pt.beginPart();
      pt.ellipse(hand + fd * (1.2f * s), 3.5f * s, 3.3f * s, kLeather);
      pt.capsule(hand + fd * (2.6f * s) - Vec{2, 0} * s, hand + fd * (2.6f * s) + Vec{2, 0} * s, 1.3f * s, 1.3f * s,
                 kSteel);
    } else {
      pt.capsule(el, hand - fd * (2.5f * s), 3.2f * s, 4.2f * s, kHabit);
      pt.beginPart(-0.1f);
      pt.capsule(hand - fd * (3.4f * s), hand - fd * (1.2f * s), 4.3f * s, 4.0f * s, kWhite);
      pt.beginPart();
      pt.ellipse(hand + fd * (0.8f * s), 2.8f * s, 2.6f * s, kSkin);
    }
  };
  auto leg = [&](Vec hip, Vec knee, Vec foot) {
    pt.beginPart(-0.1f);
    pt.capsule(hip, knee, 5.0f * s, 4.2f * s, kTights);
    pt.capsule(knee, foot, 4.0f * s, 3.2f * s, kTights);
    pt.beginPart(-0.1f);
    Vec top = lerp(foot, knee, 0.62f);
    pt.capsule(foot, top, 3.6f * s, 4.1f * s, kBoot);
    pt.ellipse(foot + Vec{0, 2.5f} * s, 3.6f * s, 2.6f * s, kBoot);
    pt.beginPart(-0.1f);
    pt.capsule(top, top + (knee - foot) * (0.06f), 4.4f * s, 4.6f * s, kLeather);
  };

  leg(hipL, knL, fL);
  leg(hipR, knR, fR);
  // Skirt over both thighs.
  pt.beginPart();
  float hemY = 27 + 0.6f * sway;
  pt.polygon({P + Vec{-6.5f, -8} * s, P + Vec{6.5f, -8} * s, P + Vec{8.5f, 2} * s, P + Vec{11.5f, hemY} * s,
              P + Vec{0, hemY + 1.5f} * s, P + Vec{-11.5f, hemY} * s, P + Vec{-8.5f, 2} * s},
             kHabit);
  pt.hem(std::max(1, int(std::lround(1.6f * s))), kGold);
  pt.line(P + Vec{0, -6} * s, P + Vec{0, hemY} * s, kHabit, 2, true);
  pt.line(P + Vec{-4, -4} * s, P + Vec{-7, hemY} * s, kHabit, 2, true);
  pt.line(P + Vec{4, -4} * s, P + Vec{7, hemY} * s, kHabit, 4, true);

  // Back of the habit, belt, capelet.
  pt.beginPart();
  pt.polygon({P + Vec{-7, -2} * s, P + Vec{-7, -10} * s, neck + Vec{-8.5f, 9} * s, neck + Vec{-6, 1} * s,
              neck + Vec{6, 1} * s, neck + Vec{8.5f, 9} * s, P + Vec{7, -10} * s, P + Vec{7, -2} * s},
             kHabit);
  pt.band(P + Vec{-8, -8} * s, P + Vec{8, -8} * s, 1.1f * s, kGold);
  pt.line(P + Vec{0, -9} * s, neck + Vec{0, 8} * s, kHabit, 2, true);

  // The arms reach up past the shoulders, in front of the ladder and behind her head.
  arm(shL, elL, hL);
  arm(shR, elR, hR);

  pt.beginPart();
  pt.polygon({neck + Vec{-9, 7.5f} * s, neck + Vec{-6, 0} * s, neck + Vec{6, 0} * s, neck + Vec{9, 7.5f} * s,
              neck + Vec{0, 9.5f} * s},
             kWhite);
  pt.hem(1, kGold);

  if (w == Weapon::kMace) {
    // Slung across the back on its strap, head down by the left hip.
    pt.beginPart();
    pt.capsule(neck + Vec{7, 4} * s, P + Vec{-7, -8} * s, 0.9f * s, 0.9f * s, kLeather);
    Vec a = neck + Vec{9, 2} * s, b = P + Vec{-8, 4} * s;
    Vec d = (b - a) * (1.0f / length(b - a));
    pt.beginPart();
    pt.capsule(a, b, 1.3f * s, 1.4f * s, kWood);
    pt.beginPart();
    pt.ellipse(a - d * (1.5f * s), 1.9f * s, 1.9f * s, kGold);
    Vec head = b + d * (4.5f * s);
    pt.beginPart();
    pt.capsule(head + perp(d) * (3 * s), head + perp(d) * (7 * s), 2.3f * s, 1.0f * s, kSteel);
    pt.capsule(head - perp(d) * (3 * s), head - perp(d) * (7 * s), 2.3f * s, 1.0f * s, kSteel);
    pt.capsule(head + d * (3 * s), head + d * (8 * s), 2.0f * s, 0.9f * s, kSteel);
    pt.beginPart();
    pt.ellipse(head, 5.0f * s, 5.0f * s, kSteel);
    pt.band(head - perp(d) * (6 * s), head + perp(d) * (6 * s), 0.8f * s, kGold);
  } else if (w == Weapon::kBook) {
    // Closed on a strap at the right hip.
    pt.beginPart();
    pt.capsule(neck + Vec{-7, 4} * s, P + Vec{8, -4} * s, 0.9f * s, 0.9f * s, kLeather);
    Vec c = P + Vec{9.5f, 1} * s;
    pt.beginPart();
    pt.flatPolygon({c + Vec{-4.5f, -6} * s, c + Vec{4.5f, -6} * s, c + Vec{4.5f, 6} * s, c + Vec{-4.5f, 6} * s},
                   kCover, 0.3f);
    pt.line(c + Vec{-4.5f, -4.5f} * s, c + Vec{4.5f, -4.5f} * s, kGold, 3, true);
    pt.line(c + Vec{-4.5f, 4.5f} * s, c + Vec{4.5f, 4.5f} * s, kGold, 3, true);
    pt.dot(c, kGold, 4);
  }

  // Hood and veil from behind, the veil swaying a little with the climb.
  pt.beginPart();
  Vec tail = headC + Vec{sway * 1.5f, 19} * s;
  pt.polygon({headC + Vec{-8, 0} * s, headC + Vec{8, 0} * s, tail + Vec{8, 0} * s, tail + Vec{0, 1.5f} * s,
              tail + Vec{-8, 0} * s},
             kWhite);
  pt.hem(1, kHabit);
  pt.line(headC + Vec{-3, 4} * s, tail + Vec{-3.5f, -1} * s, kWhite, 2, true);
  pt.line(headC + Vec{3.5f, 4} * s, tail + Vec{4, -1} * s, kWhite, 2, true);
  pt.beginPart();
  pt.ellipse(headC + Vec{0, -1.5f} * s, 9.6f * s, 10.0f * s, kWhite);
  pt.line(headC + Vec{-2, -9} * s, headC + Vec{-3, 6} * s, kWhite, 2, true);
}

}  // namespace gen::hero
