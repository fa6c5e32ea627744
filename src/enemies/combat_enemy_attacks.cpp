// The special attacks of the standard kinds once their charge-up is over:
// strikes, gas clouds, fire breath, arrows and swoops, one pattern per style code.
#include <cmath>

#include "enemies/combat.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace morvu {
namespace {

// Shape picks which run function draws and advances the attack once the charge is over. End picks
// the test attackOver uses to stop it, and it is chosen apart from the shape.
enum class Shape : uint8_t { Strikes, Gas, Fire, Arrow, Swoops };
enum class End : uint8_t { AfterTime, Landed, GasGone, ProjectileGone, SwoopsDone };

// Built afresh each frame by patternOf from the style code and the kind's cell length; nothing of
// it is kept in the slot.
struct Pattern {
  Shape shape;
  int t;        // frames per strike cell
  // Passed unchanged to strikeHeroine on every hit the pattern lands.
  double k1, k2, e;
  End end;
  int endValue; // attackTimer past the charge, or the last swoop frame
};

constexpr int kLandedAfter = 130;     // a leap attack ends on the ground and no earlier than this
constexpr int kProjectileLife = 256;  // frames a flame or an arrow flies
constexpr int kProjectileLastHit = 239;
constexpr int kArrowGone = 1024;      // an arrow that struck is spent
// One swoop lasts 50 frames: 25 down to the target and 25 back up. The hit is tested at frame 25.
constexpr int kSwoopCycle = 50;

// For style 10 with a cell of 4, each strike cell lasts 4 frames and one pass of seven cells takes
// 28. The attack ends 84 frames past the charge, which is three passes. Styles 32 and 33 stop once
// strikeFrame passes 99, after two swoops; the default stops after 199, which is four.
Pattern patternOf(int style, int cell) {
  switch (style) {
    case 10: case 11: case 17: case 21: case 34: case 35:
      return {Shape::Strikes, cell, 1.5, 1, 1.1, End::AfterTime, 21 * cell};
    case 12: return {Shape::Strikes, cell / 2, 1, 0.8, 1.1, End::AfterTime, 21 * (cell / 2)};
    case 19: case 25: return {Shape::Strikes, cell / 2, 1, 0.7, 1.05, End::AfterTime, 49 * (cell / 2)};
    case 16: case 23: return {Shape::Strikes, cell, 1, 1, 1.1, End::AfterTime, 35 * cell};
    case 14: case 24: return {Shape::Strikes, cell / 2, 1, 1, 1.05, End::Landed, 0};
    case 15: case 20: case 26: return {Shape::Strikes, cell / 3, 1, 0.5, 1.0, End::Landed, 0};
    case 13: case 22: return {Shape::Gas, cell, 1, 0.8, 1.1, End::GasGone, 0};
    case 18: case 27: return {Shape::Fire, cell, 1, 0.23, 1.1, End::ProjectileGone, 0};
    case 36: case 37: return {Shape::Arrow, cell, 1.5, 1, 1.1, End::ProjectileGone, 0};
    case 32: case 33: return {Shape::Swoops, 4, 1.5, 1, 1.1, End::SwoopsDone, 99};
    default: return {Shape::Swoops, 2, 1, 1, 1.1, End::SwoopsDone, 199};  // 28, 29, 30
  }
}

bool attackOver(const CombatView& v, const EnemySlot& s, const Pattern& p) {
  // P is three cells into strikeFrame; gas and projectile timing count from it.
  const int P = 3 * v.p.cell;
  switch (p.end) {
    case End::AfterTime: return s.attackTimer >= p.endValue + v.p.charge;
    case End::Landed: return s.airborne == 0 && s.attackTimer >= kLandedAfter;
    // Ends once the puff index passes 7, so all eight puffs are shown.
    case End::GasGone: return (s.strikeFrame - P) / v.p.cell > 7;
    case End::ProjectileGone: return s.strikeFrame - P > kProjectileLife - 1;
    case End::SwoopsDone: return s.strikeFrame > p.endValue;
  }
  return false;
}

// Open intervals: a point exactly `reach` away does not count.
bool within(float centre, float hx, float reach) { return hx - reach < centre && centre < hx + reach; }
bool inStrikeHeight(const CombatView& v, float y) { return v.hy - 64 < y && y < v.hy + 80; }
// The result lies in 0..m-1 even for negative a; for example, a = -3 and m = 8 give 5.
int modPositive(int a, int m) { return (a % m + m) % m; }

// The strike box in front of the enemy: 64 either side of her x.
bool strikeBoxReaches(const CombatView& v, const EnemySlot& s, float y) {
  // With facing 0 the box's centre sits 32 right of the enemy's screen x; with facing 1 it sits 32
  // left.
  const float cx = s.x - v.cameraX - 64.0f * float(s.facing) + 32;
  return inStrikeHeight(v, y) && within(cx, v.hx, 64);
}

// strikeFrame 0..7t-1 shows cells 10 to 16. The hit is tested only on the frame strikeFrame
// reaches 3t. At 7t the pass resets, so the strikes repeat until attackOver ends the attack.
void runStrikes(const CombatView& v, EnemySlot& s, const Pattern& p, int left, int top) {
  drawEnemyCell(v, 10 + s.strikeFrame / p.t, left, top, s.facing == 0);
  // With a menu open the cell is still drawn, but nothing advances and nobody is hurt.
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  if (s.strikeFrame == 3 * p.t && strikeBoxReaches(v, s, s.y)) strikeHeroine(v, p.k1, p.k2, p.e);
  if (s.strikeFrame >= 7 * p.t) {
    s.closeState = 0;
    s.strikeFrame = 0;
  }
}

// The enemy itself while it sends a projectile: its strike cells, then it holds still.
void drawShooter(const CombatView& v, const EnemySlot& s, int left, int top) {
  const int cell = v.p.cell;
  // The strike cells play for seven cells after the charge; after that cell 10 is held.
  const int shown = s.attackTimer < v.p.charge + 7 * cell ? 10 + s.strikeFrame / cell : 10;
  drawEnemyCell(v, shown, left, top, s.facing == 0);
}

void runGas(const CombatView& v, EnemySlot& s, const Pattern& p, int left, int top) {
  const int cell = v.p.cell, P = 3 * cell;
  const float sx = s.x - v.cameraX;
  drawShooter(v, s, left, top);
  // Integer division truncates toward zero, so puff 0 already shows for cell-1 frames before
  // strikeFrame reaches P.
  const int puff = (s.strikeFrame - P) / cell;
  if (puff >= 0 && puff < 8) {
    Platform& dx = v.g.dx;
    dx.SetDrawBlendMode(2, 255);
    const float cx = s.facing == 1 ? sx - 64 : sx + 64;
    dx.DrawRotaGraph(int(cx), int(s.y - float(v.p.lift)), float(s.strikeFrame - P) / float(7 * cell) + 2.0, 0,
                     v.g.img.gas[size_t(puff)], 1);
    dx.SetDrawBlendMode(0, 0);
  }
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  // Each cloud is tested three times: at P, at 5 cells and at 7 cells. The cloud's centre is 60 in
  // front of the enemy, and the vertical window is 100 either side of her y.
  if (s.strikeFrame == P || s.strikeFrame == 5 * cell || s.strikeFrame == 7 * cell) {
    const float gx = sx - 120.0f * float(s.facing) + 60;
    if (v.hy - 100 < s.y && s.y < v.hy + 100 && within(gx, v.hx, 64)) strikeHeroine(v, p.k1, p.k2, p.e);
  }
}

// The fire breath and the arrow test her on every eighth frame of the flight
// (counted from its start, also before it), at the projectile's point.
bool projectileTestFrame(int flight) { return flight % 8 == 0 && flight < kProjectileLastHit; }

void runFire(const CombatView& v, EnemySlot& s, const Pattern& p, int left, int top) {
  const int cell = v.p.cell, P = 3 * cell;
  const float sx = s.x - v.cameraX;
  drawShooter(v, s, left, top);
  int flight = s.strikeFrame - P;
  // The same truncation lets the flame draw from flight -(cell-1). modPositive keeps the flame
  // picture index in 0..7 when flight / 6 is negative. The blend amount of 255 - flight fades the
  // flame as it travels.
  if (flight / cell >= 0 && flight < kProjectileLife) {
    Platform& dx = v.g.dx;
    dx.SetDrawBlendMode(2, 255 - flight);
    const bool left_ = s.facing == 1;
    dx.DrawRotaGraph(int(left_ ? sx - float(flight) : sx + float(flight)), int(s.y - float(v.p.lift)),
                     float(flight) / 100.0 + 1.3, left_ ? 0.0 : M_PI, v.g.img.fire[size_t(modPositive(flight / 6, 8))],
                     1);
    dx.SetDrawBlendMode(0, 0);
  }
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  // Recomputed after the advance, so the test uses this frame's new flight. The tested point moves
  // 1 pixel a frame, as the drawn flame does.
  flight = s.strikeFrame - P;
  if (projectileTestFrame(flight)) {
    const float fx = sx + float((1 - 2 * s.facing) * flight);
    if (inStrikeHeight(v, s.y) && within(fx, v.hx, 32)) strikeHeroine(v, p.k1, p.k2, p.e);
  }
}

void runArrow(const CombatView& v, EnemySlot& s, const Pattern& p, int left, int top) {
  const int cell = v.p.cell, P = 3 * cell;
  const float sx = s.x - v.cameraX;
  drawShooter(v, s, left, top);
  const int flight = s.strikeFrame - P;
  if (flight / cell >= 0 && flight < kProjectileLife) {
    Platform& dx = v.g.dx;
    // travel equals 3 * flight + 2P: the arrow moves 3 pixels a frame and starts 2P ahead. With a
    // cell of 4 it is 24 pixels out at flight 0.
    const int travel = 3 * s.strikeFrame - P;
    const bool fading = flight > kProjectileLastHit - 1;
    // From flight 239 the alpha drops 12 a frame: 207 at 239 and 15 at 255.
    if (fading) dx.SetDrawBlendMode(1, 255 - 12 * (flight - 235));
    const float ax = s.facing == 1 ? sx - float(travel) : sx + float(travel);
    drawEnemyCell(v, 17, int(ax - 64), top, s.facing == 0);
    if (fading) dx.SetDrawBlendMode(0, 0);
  }
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  const int now = s.strikeFrame - P;
  if (projectileTestFrame(now)) {
    const float ax = sx + float((1 - 2 * s.facing) * (3 * s.strikeFrame - P));
    if (inStrikeHeight(v, s.y) && within(ax, v.hx, 32)) {
      // For any cell below 256, 1024 - P exceeds 255, so attackOver ends the attack on this same
      // frame and the arrow is no longer drawn.
      s.strikeFrame = kArrowGone;  // spent, whether or not she evades it
      strikeHeroine(v, p.k1, p.k2, p.e);
    }
  }
}

void runSwoops(const CombatView& v, EnemySlot& s, int j, const Pattern& p, int left, int top) {
  // One target is kept per flier style and per slot, and it lasts across frames.
  float& target = v.g.enemies.combat.swoopTarget[size_t(v.style - kFirstFlierStyle)][size_t(j)];
  const int half = kSwoopCycle / 2;
  // The target is her y at the start of each cycle, so she can move off it while the enemy
  // descends.
  if (s.strikeFrame % kSwoopCycle == 0) target = v.hy;
  const int d = swoopOffset(target, s.y, v.p.lift, s.strikeFrame % kSwoopCycle, half);
  // The cell follows the global frame offset by 39 * j, so the slots do not flap in step. The
  // sprite is mirrored unless the enemy is to her right.
  drawEnemyCell(v, 10 + (39 * j + v.frame) / p.t % 7, left, top + d, !(s.x - v.cameraX > v.hx));
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  const int m = s.strikeFrame % kSwoopCycle;
  // The hit is tested once per swoop, at the lowest point, with the strike box lowered by the
  // offset there.
  if (m == half && strikeBoxReaches(v, s, s.y + float(swoopOffset(target, s.y, v.p.lift, m, half))))
    strikeHeroine(v, p.k1, p.k2, p.e);
}

}  // namespace

void runStandardAttack(const CombatView& v, EnemySlot& s, int j) {
  // attackTimer counts through both the charge and the attack; the AfterTime and Landed ends and
  // drawShooter all read it.
  if (!v.menuOpen) s.attackTimer += 1;
  // The top-left that centres the 128 x 128 cell on the enemy's x, raised by lift.
  const int left = int(s.x - 64 - v.cameraX), top = int(s.y - 64 - float(v.p.lift));
  const Pattern p = patternOf(v.style, v.p.cell);
  if (s.attackTimer < v.p.charge) {
    const bool asStored = faceHeroine(v, s);
    drawEnemyCell(v, 10, left, top, !asStored);
    drawChargeGlow(v, s, 10, left, top, !asStored, false);
  } else {
    switch (p.shape) {
      case Shape::Strikes: runStrikes(v, s, p, left, top); break;
      case Shape::Gas: runGas(v, s, p, left, top); break;
      case Shape::Fire: runFire(v, s, p, left, top); break;
      case Shape::Arrow: runArrow(v, s, p, left, top); break;
      case Shape::Swoops: runSwoops(v, s, j, p, left, top); break;
    }
  }
  // Checked every frame, the charge included. Clearing these three fields returns the slot to its
  // non-attacking state.
  if (attackOver(v, s, p)) {
    s.attacking = 0;
    s.attackTimer = 0;
    s.strikeFrame = 0;
  }
}

}  // namespace morvu
