// What each of the 156 cells of a heroine sheet shows: walking, standing,
// the four swings, rising and falling, the air strike, crouching, casting and
// climbing. Swings are keyframed by cell number; the cell where the game opens
// the striking window is the one where the blow lands.
#pragma once
#include "heroine_figure.h"

namespace gen::hero {

constexpr int kSheetCells = 156;

enum class CellKind { kEmpty, kGround, kAir, kCrouch, kClimb };

// Which body part a swoosh follows, and what it swings around.
enum class TrailTip { kNone, kWeapon, kFarFist, kNearToe };
enum class TrailPivot { kNearShoulder, kFarShoulder, kNearHip };

struct CellPlan {
  CellKind kind = CellKind::kEmpty;
  Pose pose;
  float climbPhase = 0;
  TrailTip trail = TrailTip::kNone;
  TrailPivot pivot = TrailPivot::kNearShoulder;
  float sweep = 0;   // degrees of arc behind the tip, + when it came down from above; 0 for a straight streak
  float trailWidth = 0;
};

CellKind kindOfCell(int cell);
Pose poseAt(Weapon w, float cell);
CellPlan planCell(Weapon w, int cell);

}  // namespace gen::hero
