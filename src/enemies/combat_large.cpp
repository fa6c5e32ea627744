// The large exchange: the nine boss kinds, drawn at double size, with a
// longer close strike and their own attack patterns.
#include <cmath>

#include "enemies/combat.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace morvu {
namespace {

constexpr int kBatLordStyle = 31;
constexpr int kGiantFrogStyle = 4;
// Both counts are in frames of strikeFrame; with the cell time kFixedCell they pick which strike
// cell lands the hit and when the close strike returns to state 1.
constexpr int kCloseHit = 36, kCloseEnd = 84;  // frames into a close strike
constexpr int kSwoopHalf = 35;
// A bat lord swoop lasts 50 frames, 25 down and 25 back; with its end value of 250 the attack
// phase runs five swoops.
constexpr int kSwoopCycle = 50;
constexpr int kLandedAfter = 130;

enum class End : uint8_t { AfterTime, Landed, GasGone, SwoopsDone };

// A large style's attack pattern. Only runStrikes reads t and cycle, so the gas and swoop patterns
// leave cycle at 0.
struct Pattern {
  int t;          // frames per strike cell
  int hitAt, cycle;
  // Passed to strikeHeroine, whose damage is a random factor times k2 times (k1 times ATK minus
  // her defence).
  double k1, k2;
  End end;
  // Read according to end: frames after the charge for AfterTime, total attack frames for Landed
  // and strike frames for SwoopsDone. GasGone ignores it.
  int endValue;
};

// Style 5 with t = 4 lands its hit at frame 12, on cell 13, and restarts at 28 after cells 10 to
// 16. Style 3 spreads the same seven cells over 84 frames.
Pattern patternOf(int style) {
  switch (style) {
    case 3: return {12, 36, 84, 1.5, 1, End::AfterTime, 252};
    case 0: case 1: return {12, 36, 84, 1.7, 1, End::Landed, kLandedAfter};
    case 5: return {4, 12, 28, 1, 1, End::Landed, 258};
    case kGiantFrogStyle: return {12, 36, 0, 1, 1, End::GasGone, 0};
    case kBatLordStyle: return {6, 25, 0, 1, 1, End::SwoopsDone, 250};
    default: return {4, 12, 28, 1, 0.5, End::AfterTime, 384};  // 2 and 38
  }
}

bool within(float centre, float hx, float reach) { return hx - reach < centre && centre < hx + reach; }

// The box is centred 32 pixels to the side the slot faces (+32 for facing 0, -32 for facing 1) and
// reaches 64 either way in both x and height.
bool strikeBoxReaches(const CombatView& v, const EnemySlot& s, float y) {
  const float cx = s.x - v.cameraX - 64.0f * float(s.facing) + 32;
  return v.hy - 64 < y && y < v.hy + 64 && within(cx, v.hx, 64);
}

// The 39 * j term puts each slot at its own point in the walk cycle. An airborne slot holds cell
// 0.
int walkCell(const CombatView& v, const EnemySlot& s, int j) {
  const int cellTime = v.style == kBatLordStyle ? 6 : kFixedCell;
  return s.airborne ? 0 : (39 * j + v.frame) / cellTime % 10;
}

// A slot's swoop target lives in the game state, so it keeps the heroine's height from the start
// of a swoop until the swoop ends.
float& swoopTarget(const CombatView& v, int j) {
  return v.g.enemies.combat.swoopTarget[size_t(kBatLordStyle - kFirstFlierStyle)][size_t(j)];
}

// closeState 0 walks, 1 faces the heroine and waits, and 2 strikes. A tick in state 1 or 2
// restarts the strike at frame 0.
void closeHandling(const CombatView& v, EnemySlot& s, int j, int left, int top) {
  const bool flier = v.style == kBatLordStyle;
  // A real division, so the bat lord bobs smoothly instead of in 30-frame steps.
  const int bob = flier ? int(7.0f * std::sin(float(j) + float(v.frame) / 30.0)) : 0;
  const bool tick = closeStrikeTick(v, j, v.p.interval);
  if (s.closeState == 0) drawEnemyCellLarge(v, walkCell(v, s, j), left, top + bob, s.speed >= 0);
  if (s.closeState == 1) {
    const bool asStored = faceHeroine(v, s);
    if (!tick) drawEnemyCellLarge(v, flier ? walkCell(v, s, j) : 10, left, top + bob, !asStored);
  }
  // On a tick frame state 1 skips its own drawing, because the state 2 drawing below replaces it.
  if (tick && (s.closeState == 1 || s.closeState == 2)) {
    s.closeState = 2;
    s.strikeFrame = 0;
    if (flier) swoopTarget(v, j) = v.hy;
  }
  if (s.closeState != 2) return;
  const bool mirrored = !(s.x - v.cameraX > v.hx);
  if (flier) {
    float& target = swoopTarget(v, j);
    const int d = swoopOffset(target, s.y, v.p.lift, s.strikeFrame, kSwoopHalf);
    drawEnemyCellLarge(v, 10 + (39 * j + v.frame) / 3 % 7, left, top + d, mirrored);
    if (v.menuOpen) return;
    s.strikeFrame += 1;
    // The hit is tested only at the bottom of the swoop, with the offset the drawing uses at that
    // frame.
    if (s.strikeFrame == kSwoopHalf &&
        strikeBoxReaches(v, s, s.y + float(swoopOffset(target, s.y, v.p.lift, kSwoopHalf, kSwoopHalf))))
      strikeHeroine(v, 1, 1, 1.7);
    if (s.strikeFrame >= 2 * kSwoopHalf) {
      s.closeState = 1;
      s.strikeFrame = 0;
    }
    return;
  }
  drawEnemyCellLarge(v, 10 + s.strikeFrame / kFixedCell, left, top, mirrored);
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  // The ground close strike has no horizontal test. It lands anywhere within 96 pixels of her
  // height.
  if (s.strikeFrame == kCloseHit && v.hy - 96 < s.y && s.y < v.hy + 96) strikeHeroine(v, 1, 1, 1.7);
  if (s.strikeFrame >= kCloseEnd) {
    s.closeState = 1;
    s.strikeFrame = 0;
  }
}

// The cycle of strikes repeats, with closeState set back to 0 each time, until attackOver ends the
// attack phase.
void runStrikes(const CombatView& v, EnemySlot& s, const Pattern& p, int left, int top) {
  drawEnemyCellLarge(v, 10 + s.strikeFrame / p.t, left, top, s.facing == 0);
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  if (s.strikeFrame == p.hitAt && strikeBoxReaches(v, s, s.y)) strikeHeroine(v, p.k1, p.k2, 1.0);
  if (s.strikeFrame >= p.cycle) {
    s.closeState = 0;
    s.strikeFrame = 0;
  }
}

// The giant frog's cloud: three puffs, tested as it grows.
void runGas(const CombatView& v, EnemySlot& s, const Pattern& p, int left, int top) {
  const float sx = s.x - v.cameraX;
  // The cell follows strikeFrame until charge + 84 frames of attack have passed, then holds cell
  // 10.
  const int shown = s.attackTimer < v.p.charge + 84 ? 10 + s.strikeFrame / kFixedCell : 10;
  drawEnemyCellLarge(v, shown, left, top, s.facing == 0);
  // Eight puff images, one per kFixedCell frames from strike frame 36, grow from scale 2. GasGone
  // ends the attack once the index passes 7.
  const int puff = (s.strikeFrame - 36) / kFixedCell;
  if (puff >= 0 && puff < 8) {
    Platform& dx = v.g.dx;
    dx.SetDrawBlendMode(2, 255);
    const float cx = s.facing == 1 ? sx - 96 : sx + 96;
    dx.DrawRotaGraph(int(cx), int(s.y - float(v.p.lift) + 32), float(s.strikeFrame - 36) / 84.0 + 2, 0,
                     v.g.img.gas[size_t(puff)], 1);
    dx.SetDrawBlendMode(0, 0);
  }
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  // The cloud's box is centred 92 pixels toward the facing side and spans from 68 above her height
  // to 132 below.
  if (s.strikeFrame == 36 || s.strikeFrame == 60 || s.strikeFrame == 84) {
    const float gx = sx - 184.0f * float(s.facing) + 92;
    if (v.hy - 68 < s.y && s.y < v.hy + 132 && within(gx, v.hx, 64)) strikeHeroine(v, p.k1, p.k2, 1.0);
  }
}

void runSwoops(const CombatView& v, EnemySlot& s, int j, const Pattern& p, int left, int top) {
  float& target = swoopTarget(v, j);
  const int half = kSwoopCycle / 2;
  // The target is taken again at the start of each 50-frame cycle, so each swoop aims at her
  // current height.
  if (s.strikeFrame % kSwoopCycle == 0) target = v.hy;
  const int d = swoopOffset(target, s.y, v.p.lift, s.strikeFrame % kSwoopCycle, half);
  drawEnemyCellLarge(v, 10 + (39 * j + v.frame) / p.t % 7, left, top + d, !(s.x - v.cameraX > v.hx));
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  const int m = s.strikeFrame % kSwoopCycle;
  if (m == half && strikeBoxReaches(v, s, s.y + float(swoopOffset(target, s.y, v.p.lift, m, half))))
    strikeHeroine(v, p.k1, p.k2, 1.0);
}

bool attackOver(const CombatView& v, const EnemySlot& s, const Pattern& p) {
  switch (p.end) {
    case End::AfterTime: return s.attackTimer >= v.p.charge + p.endValue;
    case End::Landed: return s.airborne == 0 && s.attackTimer >= p.endValue;
    case End::GasGone: return (s.strikeFrame - 36) / kFixedCell > 7;
    case End::SwoopsDone: return s.strikeFrame >= p.endValue;
  }
  return false;
}

// attackTimer counts the charge and the attack together and stops while the menu is open.
// attackOver is checked on every frame, including the charge frames.
void attackPhase(const CombatView& v, EnemySlot& s, int j, int left, int top) {
  if (!v.menuOpen) s.attackTimer += 1;
  const Pattern p = patternOf(v.style);
  if (s.attackTimer < v.p.charge) {
    const bool asStored = faceHeroine(v, s);
    drawEnemyCellLarge(v, 10, left, top, !asStored);
    drawChargeGlow(v, s, 10, left, top, !asStored, true);
  } else if (v.style == kGiantFrogStyle) {
    runGas(v, s, p, left, top);
  } else if (v.style == kBatLordStyle) {
    runSwoops(v, s, j, p, left, top);
  } else {
    runStrikes(v, s, p, left, top);
  }
  // closeState is left as it was. The next attack starts from a fresh timer and frame.
  if (attackOver(v, s, p)) {
    s.attacking = 0;
    s.attackTimer = 0;
    s.strikeFrame = 0;
  }
}

}  // namespace

void exchangeLarge(const CombatView& v, EnemySlot& s, int j) {
  if (s.state == SlotActive && !v.menuOpen) takeHeroineHits(v, s, j, kLargeHits);
  // The sprite is offset by 128 instead of the standard 64 because it is drawn at double size.
  const int left = int(s.x - 128 - v.cameraX), top = int(s.y - 128 - float(v.p.lift));
  if (s.state == SlotDying) {
    runDying(v, s, left, top, true);
    return;
  }
  if (s.state != SlotActive) return;
  // A close strike that is already under way is finished before the attack phase takes over.
  if (s.attacking == 0 || s.closeState == 2) closeHandling(v, s, j, left, top);
  else attackPhase(v, s, j, left, top);
}

}  // namespace morvu
