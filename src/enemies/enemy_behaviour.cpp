#include "enemies/enemy_behaviour.h"

#include <cmath>

#include "enemies/combat.h"
#include "enemies/enemy_groups.h"
#include "enemies/enemy_passes.h"
#include "shell/game.h"
#include "world/tile_map.h"

namespace morvu {

namespace {

// close, release, turn period, decision base and per-slot step, chance, attack move from.
constexpr BehaviourParams kLeaper{64, 80, 300, 200, 10, 3, 128};
constexpr BehaviourParams kLateLeaper{64, 80, 300, 200, 10, 3, 256};
constexpr BehaviourParams kCharger{64, 80, 300, 200, 10, 3, 256};
constexpr BehaviourParams kEarlyCharger{64, 80, 300, 200, 10, 3, 128};
constexpr BehaviourParams kSkeleton{64, 80, 300, 120, 6, 3, 128};
constexpr BehaviourParams kSkeletonLord{64, 80, 300, 170, 6, 3, 128};
constexpr BehaviourParams kCreeper{64, 80, 300, 200, 10, 3, 256};
constexpr BehaviourParams kBacker{64, 80, 300, 200, 10, 3, 128};
constexpr BehaviourParams kStander{64, 80, 300, 200, 10, 3, -1};
constexpr BehaviourParams kArcher{64, 80, 300, 200, 5, 2, -1};
constexpr BehaviourParams kMarksman{64, 80, 300, 170, 10, 2, -1};
constexpr BehaviourParams kRooted{256, 272, 0, 0, 0, 0, -1};
constexpr BehaviourParams kBuzzer{32, 48, 200, 200, 10, 3, 256};
constexpr BehaviourParams kBat{32, 48, 200, 200, 10, 3, 178};
constexpr BehaviourParams kBatLord{32, 48, 200, 200, 10, 3, 256};

constexpr std::array<BehaviourParams, kKindCount> kParams = {{
    kLeaper,       kLeaper,       kCharger,      kStander,   // 0..3
    kEarlyCharger, kEarlyCharger, kRooted,       kRooted,    // 4..7
    kCharger,      kRooted,       kCharger,      kCharger,   // 8..11
    kStander,      kCreeper,      kCreeper,      kLeaper,    // 12..15
    kLeaper,       kLeaper,       kRooted,       kCharger,   // 16..19
    kCharger,      kBacker,       kCharger,      kStander,   // 20..23
    kLeaper,       kStander,      kLeaper,       kLateLeaper,  // 24..27
    kBuzzer,       kBuzzer,       kBuzzer,       kBatLord,   // 28..31
    kBat,          kBat,          kSkeleton,     kSkeleton,  // 32..35
    kArcher,       kMarksman,     kSkeletonLord, kLeaper,    // 36..39
    kLeaper,       kLeaper,                                  // 40, 41
}};

constexpr bool visitsEveryKindOnce() {
  std::array<int, kKindCount> seen{};
  for (int k : kBehaviourOrder) {
    if (k < 0 || k >= kKindCount || seen[size_t(k)]) return false;
    seen[size_t(k)] = 1;
  }
  return true;
}
static_assert(visitsEveryKindOnce(), "the behaviour pass must visit each group exactly once");

// Frames at which the bat lord turns round in the middle of its dash.
constexpr int32_t kBatLordFirstTurn = 384;
constexpr int32_t kBatLordSecondTurn = 448;
// The foot of the stage: 15 rows of 32 pixels.
constexpr int kStageBottom = kMapRows * kCellSize;
// How far past the view's limits a cruising flier may wander, pixels.
constexpr float kFlierLeftMargin = 64;
constexpr float kFlierRightMargin = 704;

EnemySlot& slotOf(Game& g, int kind, int j) { return g.enemies.groups[size_t(kind)].slots[size_t(j)]; }

float forward(const EnemySlot& s, float step) { return s.facing == 0 ? step : -step; }

// The box move of a walking enemy; a wall turns it through its collision code.
void boxMove(Game& g, const EnemyKind& k, EnemySlot& s, int j, float dx) {
  moveBox(g, s.x, s.y, s.vy, dx, s.vy, float(k.boxWidth), float(k.boxHeight), s.airborne, k.collisionCode, j);
}

// An enemy whose box has dropped wholly below the stage has fallen into a pit:
// it is gone as if defeated, without a reward, instead of falling for ever
// (and a leaper's attack, which ends only on landing, never ending).
void retireIfFallen(const EnemyKind& k, EnemySlot& s) {
  if (s.y - float(k.boxHeight) / 2 < float(kStageBottom)) return;
  s.state = SlotFree;
  s.attacking = 0;
  s.attackTimer = 0;
  s.closeState = 0;
  s.strikeFrame = 0;
  s.dyingFrame = 0;
  s.airborne = 0;
  s.vy = 0;
}

void applyGravity(EnemySlot& s) {
  if (s.airborne == 1) s.vy += kEnemyGravity;
}

// The extra move of a running attack; the ordinary move of the same frame
// still follows, so vy is applied twice while it lasts.
void attackMove(Game& g, const EnemyKind& k, EnemySlot& s, int j, const BehaviourParams& p) {
  switch (k.movement) {
    case Movement::Leaper:
      if (s.attackTimer == p.attackMoveFrom) {
        s.airborne = 1;
        s.vy = -k.moveValue;
      }
      boxMove(g, k, s, j, forward(s, s.speed));
      break;
    case Movement::Charger:
      boxMove(g, k, s, j, forward(s, k.halfSpeed ? s.speed / 2 : s.speed));
      break;
    case Movement::Creeper:
      boxMove(g, k, s, j, forward(s, k.moveValue));
      break;
    case Movement::Backer:
      boxMove(g, k, s, j, -forward(s, k.moveValue));
      break;
    default:
      break;
  }
}

}  // namespace

const BehaviourParams& behaviourParams(int kind) { return kParams[size_t(kind)]; }

void updateCloseState(EnemySlot& s, float screenX, float heroineX, const BehaviourParams& p) {
  if (s.closeState == 0 && screenX - p.closeIn < heroineX && heroineX < screenX + p.closeIn)
    s.closeState = 1;
  else if (s.closeState == 1 && !(screenX - p.release < heroineX && heroineX < screenX + p.release))
    s.closeState = 0;
}

void maybeTurnAtRandom(Game& g, EnemySlot& s, int j, const BehaviourParams& p) {
  if (p.turnPeriod == 0) return;
  // Slots turn in different frames; 64 bits keep the sum exact for any counter.
  if ((int64_t(33) * j + g.play.frameCounter) % p.turnPeriod != 0) return;
  int n = g.rng.draw();
  if (n % 100 > 49 && s.attacking == 0) s.speed = -s.speed;
}

void maybeStartAttack(Game& g, EnemySlot& s, int j, const BehaviourParams& p) {
  if (p.chance == 0 || s.attacking != 0) return;
  s.idleTimer += 1;
  if (s.idleTimer < p.decisionBase + p.decisionPerSlot * j) return;
  if (g.rng.draw() % p.chance == 0) startSpecialAttack(s);
  s.idleTimer = 0;
}

void faceWalkingDirection(EnemySlot& s) { s.facing = s.speed < 0 ? 1 : 0; }

void moveWalker(Game& g, int kind, int j) {
  const EnemyKind& k = enemyKind(kind);
  const BehaviourParams& p = kParams[size_t(kind)];
  EnemySlot& s = slotOf(g, kind, j);
  updateCloseState(s, s.x - g.world.cameraX, g.heroine.x, p);
  maybeTurnAtRandom(g, s, j, p);
  applyGravity(s);
  maybeStartAttack(g, s, j, p);
  if (s.attacking != 0 && p.attackMoveFrom >= 0 && s.attackTimer >= p.attackMoveFrom) attackMove(g, k, s, j, p);
  // It holds its ground while she is close and while it attacks.
  boxMove(g, k, s, j, s.closeState != 0 || s.attacking != 0 ? 0.0f : s.speed);
  if (s.attacking == 0) faceWalkingDirection(s);
  retireIfFallen(k, s);
}

void moveRooted(Game& g, int kind, int j) {
  const EnemyKind& k = enemyKind(kind);
  EnemySlot& s = slotOf(g, kind, j);
  updateCloseState(s, s.x - g.world.cameraX, g.heroine.x, kParams[size_t(kind)]);
  applyGravity(s);
  boxMove(g, k, s, j, 0);
  faceWalkingDirection(s);
  retireIfFallen(k, s);
}

void moveFlier(Game& g, int kind, int j) {
  const EnemyKind& k = enemyKind(kind);
  const BehaviourParams& p = kParams[size_t(kind)];
  EnemySlot& s = slotOf(g, kind, j);
  updateCloseState(s, s.x - g.world.cameraX, g.heroine.x, p);
  maybeTurnAtRandom(g, s, j, p);
  maybeStartAttack(g, s, j, p);
  if (s.attacking != 0 && s.attackTimer >= p.attackMoveFrom) {
    const float step = s.speed / k.moveValue;
    s.x = s.facing == 1 ? s.x - step : s.x + step;
    if (k.turnsInDash && s.attackTimer == kBatLordFirstTurn) s.facing = s.facing == 0 ? 1 : 0;
    if (k.turnsInDash && s.attackTimer == kBatLordSecondTurn) {
      s.facing = s.facing == 0 ? 1 : 0;
      s.speed = g.rng.draw() % 3 == 0 ? std::fabs(s.speed) : -std::fabs(s.speed);
    }
  }
  // A flier hovers while she is close; a dash is never held inside the limits.
  if (s.closeState == 0 && s.attacking == 0) {
    s.x += s.speed;
    const float lo = float(g.world.cameraMinX) - kFlierLeftMargin;
    const float hi = float(g.world.cameraMaxX) + kFlierRightMargin;
    s.x = s.x < lo ? lo : s.x > hi ? hi : s.x;
  }
  if (s.attacking == 0) faceWalkingDirection(s);
}

void runEnemyBehaviour(Game& g) {
  for (int kind : kBehaviourOrder) {
    const Movement movement = enemyKind(kind).movement;
    const EnemyGroup& group = g.enemies.groups[size_t(kind)];
    for (int j = 0; j < kGroupSlots; ++j) {
      if (group.slots[size_t(j)].state != SlotActive) continue;
      if (movement == Movement::Flier) moveFlier(g, kind, j);
      else if (movement == Movement::Rooted) moveRooted(g, kind, j);
      else moveWalker(g, kind, j);
    }
  }
}

}  // namespace morvu
