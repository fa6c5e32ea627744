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

// The swoosh is an arc around the shoulder or hip that ends at the striking tip, or a
// straight streak behind a punch or a flying kick; it is kept inside the cell.
std::vector<Vec> swooshPoints(const CellPlan& plan, const Joints& j) {
  Vec tip = tipOf(j, plan.trail);
  Vec pivot = plan.pivot == TrailPivot::kFarShoulder ? j.farShoulder
              : plan.pivot == TrailPivot::kNearHip   ? j.nearHipJ
                                                      : j.nearShoulder;
  std::vector<Vec> pts;
  constexpr int kSteps = 14;
  for (int i = 0; i <= kSteps; ++i) {
    float t = float(i) / kSteps;
    Vec q;
    if (plan.sweep == 0) {
      Vec d = tip - pivot;
      float len = std::max(1.0f, length(d));
      q = tip - d * ((1 - t) * 22.0f / len);
    } else {
      Vec d = tip - pivot;
      float a = std::atan2(d.y, d.x) - plan.sweep * (1 - t) * 3.14159265f / 180.0f;
      q = pivot + Vec{std::cos(a), std::sin(a)} * length(d);
    }
    float margin = 3 + plan.trailWidth;
    pts.push_back({std::clamp(q.x, margin, kCell - 1 - margin), std::clamp(q.y, margin, kCell - 1 - margin)});
  }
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
      if (plan.trail != TrailTip::kNone) drawTrail(pt, swooshPoints(plan, solve(plan.pose, w, pelvisFor(plan.pose), 1)), plan.trailWidth);
      drawSide(pt, plan.pose, w, pelvisFor(plan.pose), 1);
      if (grounded) {
        // Rounding can leave the sole a row off; the feet must meet the ground exactly.
        int low = std::max(pt.lowestRow(kBoot), pt.lowestRow(kTights));
        if (low >= 0) pt.shiftY(int(ground) - 1 - low);
      }
      break;
    }
  }
  return pt.resolve();
}

}  // namespace gen::hero
