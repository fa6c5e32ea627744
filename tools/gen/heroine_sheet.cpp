// One cell of a heroine sheet: the pose of the cell, stood on the ground the game
// expects, with a swoosh behind the blows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "heroine_art.h"
#include "heroine_poses.h"

namespace gen::hero {
namespace {

constexpr int kCell = 128;
// Where the game puts a cell relative to her box centre: standing cells are drawn
// 67 rows above it and the crouch 64, so the ground under her box is row 123 or 120.
constexpr float kGroundRow = 123, kCrouchGroundRow = 120;
constexpr Vec kPelvisRest{64, 66};

Vec placeOnGround(const Pose& p, Weapon w, float ground) {
  Joints j = solve(p, w, kPelvisRest, 1);
  return kPelvisRest + Vec{0, ground - lowestPoint(j, p, 1)};
}

Vec tipOf(const Joints& j, TrailTip tip) {
  switch (tip) {
    case TrailTip::kFarFist: return j.farHand;
    case TrailTip::kNearToe: return j.nearToeTip;
    default: return j.weaponTip;
  }
}

Vec pivotOf(const Joints& j, TrailPivot pivot) {
  switch (pivot) {
    case TrailPivot::kFarShoulder: return j.farShoulder;
    case TrailPivot::kNearHip: return j.nearHipJ;
    default: return j.nearShoulder;
  }
}

std::vector<Vec> streakPoints(Vec tip, Vec dir, float length) {
  Vec d = dir * (1.0f / std::max(1.0f, hero::length(dir)));
  std::vector<Vec> pts;
  for (int i = 0; i <= 6; ++i) pts.push_back(tip - d * (length * (1 - float(i) / 6) + 4));
  return pts;
}

// The swoosh is an arc around the shoulder or hip that ends at the striking tip. Where
// the arc would leave the cell it is squashed towards the tip, which keeps it curved.
std::vector<Vec> swooshPoints(const CellPlan& plan, const Joints& j) {
  Vec tip = tipOf(j, plan.trail), pivot = pivotOf(j, plan.pivot);
  Vec d = tip - pivot;
  float margin = 3 + plan.trailWidth, radius = length(d), end = std::atan2(d.y, d.x);
  float lo = margin, hi = kCell - 1 - margin;
  constexpr int kSteps = 14;
  std::vector<Vec> pts;
  Vec mn = tip, mx = tip;
  for (int i = 0; i <= kSteps; ++i) {
    float a = end - plan.sweep * (1 - float(i) / kSteps) * 3.14159265f / 180.0f;
    Vec q = pivot + Vec{std::cos(a), std::sin(a)} * radius;
    mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
    mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
    pts.push_back(q);
  }
  auto squash = [&](float t, float m, float M, float lim0, float lim1) {
    float k = 1;
    if (m < lim0 && t > lim0) k = std::min(k, (t - lim0) / (t - m));
    if (M > lim1 && t < lim1) k = std::min(k, (lim1 - t) / (M - t));
    return k;
  };
  float kx = squash(tip.x, mn.x, mx.x, lo, hi), ky = squash(tip.y, mn.y, mx.y, lo, hi);
  for (Vec& q : pts)
    q = {std::clamp(tip.x + (q.x - tip.x) * kx, lo, hi), std::clamp(tip.y + (q.y - tip.y) * ky, lo, hi)};
  return pts;
}

}  // namespace

Image renderHeroineCell(Weapon w, int cell) {
  Paint pt(kCell, kCell);
  CellPlan plan = planCell(w, cell);
  switch (plan.kind) {
    case CellKind::kEmpty: break;
    case CellKind::kClimb: drawClimb(pt, plan.climbPhase, w, kPelvisRest, 1); break;
    case CellKind::kAir:
    case CellKind::kGround:
    case CellKind::kCrouch: {
      bool grounded = plan.kind != CellKind::kAir;
      float ground = plan.kind == CellKind::kCrouch ? kCrouchGroundRow : kGroundRow;
      auto pelvisFor = [&](const Pose& p) { return grounded ? placeOnGround(p, w, ground) : kPelvisRest; };
      Joints j = solve(plan.pose, w, pelvisFor(plan.pose), 1);
      bool streak = plan.trail != TrailTip::kNone && plan.sweep == 0;
      if (plan.trail != TrailTip::kNone) {
        if (streak) {
          // Speed lines along the limb, showing above and below it.
          Vec tip = tipOf(j, plan.trail), pivot = pivotOf(j, plan.pivot);
          Vec d = tip - pivot, n = perp(d) * (1.0f / std::max(1.0f, length(d)));
          for (float off : {-4.5f, 4.5f}) drawTrail(pt, streakPoints(tip + n * off, d, 18), plan.trailWidth * 0.5f);
        } else {
          drawTrail(pt, swooshPoints(plan, j), plan.trailWidth);
        }
      }
      drawSide(pt, plan.pose, w, pelvisFor(plan.pose), 1);
      if (streak) {
        Vec tip = tipOf(j, plan.trail), d = tip - pivotOf(j, plan.pivot);
        float size = plan.trailWidth * 3.2f;
        Vec at = tip + d * (4.0f / std::max(1.0f, length(d)));
        at.x = std::min(at.x, kCell - 3 - size);
        drawBurst(pt, at, d, size);
      }
      if (grounded) {
        // Rounding can leave the sole a row off; the feet must meet the ground exactly.
        int low = std::max(pt.lowestRow(kBoot), pt.lowestRow(kTights));
        if (low >= 0) pt.shiftY(int(ground) - 1 - low);
        // A skirt spread on the floor or a mace brought down to it stops at the ground.
        pt.clipBelow(int(ground) - 1);
      }
      break;
    }
  }
  return pt.resolve();
}

}  // namespace gen::hero
