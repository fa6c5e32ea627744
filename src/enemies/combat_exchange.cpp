// The combat exchange: per group and slot, the heroine's hits on the enemy,
// the enemy's close strikes on her, its drawing and its death. The standard
// family lives here; the attack phase, the large and the rooted families
// have their own files.
#include <cmath>

#include "enemies/combat.h"
#include "enemies/enemy_passes.h"
#include "shell/game.h"

namespace morvu {
namespace {

constexpr int kDyingFrames = 200;      // blinking before the slot is released
constexpr int kCloseStrikeHit = 3;     // cells into a close strike when it lands
constexpr int kCloseStrikeCells = 7;
constexpr int kFlierSwoopHalf = 35;    // frames down, then as many back up
constexpr float kFlierBob = 7;         // pixels

// The swing's damage factor by form; knuckles hit often but light, except in
// the air. Forms without a factor (a finished air strike) keep the last one.
void updateWeaponFactor(Game& g) {
  const Heroine& h = g.heroine;
  const bool knuckles = h.weaponLook == LookKnuckles;
  float& f = g.enemies.combat.weaponFactor;
  switch (h.attackForm) {
    case FormFirst:
    case FormSecond: f = knuckles ? 0.77f : 1.0f; break;
    case FormThird: f = knuckles ? 0.7f : 1.7f; break;
    case FormLast: f = knuckles ? 0.77f : 1.3f; break;
    case FormAir: f = knuckles ? 0.8f : 0.7f; break;
    default: break;
  }
}

// The enemy's own strikes reach her box from 64 above her centre to 80 below.
bool inStrikeHeight(const CombatView& v, float y) { return v.hy - 64 < y && y < v.hy + 80; }

int walkCell(const CombatView& v, const EnemySlot& s, int j, int cell) {
  return s.airborne ? 0 : (39 * j + v.frame) / cell % 10;
}

void closeHandlingGround(const CombatView& v, EnemySlot& s, int j, bool tick) {
  const int cell = v.p.cell;
  const int left = int(s.x - 64 - v.cameraX), top = int(s.y - 64 - float(v.p.lift));
  if (s.closeState == 0) drawEnemyCell(v, walkCell(v, s, j, cell), left, top, s.speed >= 0);
  if (s.closeState == 1) {
    const bool asStored = faceHeroine(v, s);
    if (!tick) drawEnemyCell(v, 10, left, top, !asStored);
  }
  if (tick && (s.closeState == 1 || s.closeState == 2)) {
    s.closeState = 2;
    s.strikeFrame = 0;
  }
  if (s.closeState != 2) return;
  drawEnemyCell(v, 10 + s.strikeFrame / cell, left, top, !(s.x - v.cameraX > v.hx));
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  // The close strike has no horizontal test: it lands on her wherever she
  // went, as long as her height matches.
  if (s.strikeFrame == kCloseStrikeHit * cell && inStrikeHeight(v, s.y)) strikeHeroine(v, 1, 1, 1.7);
  if (s.strikeFrame >= kCloseStrikeCells * cell) {
    s.closeState = 1;
    s.strikeFrame = 0;
  }
}

void closeHandlingFlier(const CombatView& v, EnemySlot& s, int j, bool tick) {
  const int cell = v.p.cell;
  const int lift = v.p.lift;
  const int left = int(s.x - 64 - v.cameraX);
  // frame / 30 is divided as a real, not truncated, so the bob is a smooth
  // wave rather than a step every 30 frames.
  const int bob = int(kFlierBob * std::sin(float(j) + float(v.frame) / 30.0f));
  const int top = int(s.y - 64 - float(lift));
  float& target = v.g.enemies.combat.swoopTarget[size_t(v.style - kFirstFlierStyle)][size_t(j)];
  if (s.closeState == 0) drawEnemyCell(v, walkCell(v, s, j, cell), left, top + bob, s.speed >= 0);
  if (s.closeState == 1) {
    const bool asStored = faceHeroine(v, s);
    if (!tick) drawEnemyCell(v, walkCell(v, s, j, cell), left, top + bob, !asStored);
  }
  if (tick && (s.closeState == 1 || s.closeState == 2)) {
    s.closeState = 2;
    s.strikeFrame = 0;
    target = v.hy;
  }
  if (s.closeState != 2) return;
  const int strikeCell = 10 + (39 * j + v.frame) / cell % 7;
  const int d = swoopOffset(target, s.y, lift, s.strikeFrame, kFlierSwoopHalf);
  drawEnemyCell(v, strikeCell, left, top + d, !(s.x - v.cameraX > v.hx));
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  if (s.strikeFrame == kFlierSwoopHalf) {
    const float dy = float(swoopOffset(target, s.y, lift, s.strikeFrame, kFlierSwoopHalf));
    const float cx = s.x - v.cameraX - 64.0f * float(s.facing) + 32;
    if (inStrikeHeight(v, s.y + dy) && v.hx - 64 < cx && cx < v.hx + 64) strikeHeroine(v, 1, 1, 1.7);
  }
  if (s.strikeFrame >= 2 * kFlierSwoopHalf) {
    s.closeState = 1;
    s.strikeFrame = 0;
  }
}

}  // namespace

CombatView viewOf(Game& g, int kind) {
  const Heroine& h = g.heroine;
  return {g, h, kind, combatParams(kind), enemyKind(kind).styleCode, h.x, h.y, g.world.cameraX,
          g.play.frameCounter, g.play.menuState != MenuState::None};
}

int swoopOffset(float target, float y, int lift, int m, int half) {
  const float depth = target - (y - 64 - float(lift)) - 100;
  return int(depth * float(m < half ? m : 2 * half - m) / float(half));
}

bool faceHeroine(const CombatView& v, EnemySlot& s) {
  const bool left = s.x - v.cameraX > v.hx;
  s.facing = left ? 1 : 0;
  return left;
}

void runDying(const CombatView& v, EnemySlot& s, int left, int top, bool large) {
  if (v.frame / 4 % 2 == 1) {
    if (large) drawEnemyCellLarge(v, 0, left, top, s.facing == 0);
    else drawEnemyCell(v, 0, left, top, s.facing == 0);
  }
  s.dyingFrame += 1;
  if (s.dyingFrame > kDyingFrames) {
    s.dyingFrame = 0;
    s.state = SlotFree;
  }
}

// A close strike starts on the slot's own beat, so a row of enemies does not strike together.
bool closeStrikeTick(const CombatView& v, int j, int interval) {
  return !v.menuOpen && (33 * j + v.frame) % interval == 0;
}

void exchangeStandard(const CombatView& v, EnemySlot& s, int j) {
  if (s.state == SlotActive && !v.menuOpen) takeHeroineHits(v, s, j, kStandardHits);
  if (s.state == SlotDying) {
    runDying(v, s, int(s.x - 64 - v.cameraX), int(s.y - 64 - float(v.p.lift)), false);
    return;
  }
  if (s.state != SlotActive) return;
  if (s.attacking == 0 || s.closeState == 2) {
    const bool tick = closeStrikeTick(v, j, v.p.interval);
    if (isFlierStyle(v.style)) closeHandlingFlier(v, s, j, tick);
    else closeHandlingGround(v, s, j, tick);
  } else {
    runStandardAttack(v, s, j);
  }
}

void exchangeCombatForGroup(Game& g, int kind) {
  updateWeaponFactor(g);
  const CombatView v = viewOf(g, kind);
  EnemyGroup& group = g.enemies.groups[size_t(kind)];
  const Family family = enemyKind(kind).family;
  for (int j = 0; j < kGroupSlots; ++j) {
    EnemySlot& s = group.slots[size_t(j)];
    if (s.state != SlotActive && s.state != SlotDying) continue;
    switch (family) {
      case Family::Standard: exchangeStandard(v, s, j); break;
      case Family::Large: exchangeLarge(v, s, j); break;
      case Family::Rooted: exchangeRooted(v, s, j); break;
    }
  }
}

}  // namespace morvu
