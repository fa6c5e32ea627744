// The rooted exchange: enemies that never move strike at the ground under
// the heroine wherever she stands within their reach.
#include "enemies/combat.h"
#include "shell/game.h"

namespace morvu {
namespace {

constexpr int kStrikeHit = 36;   // frames into the ground strike when it lands
constexpr int kStrikeLast = 83;

}  // namespace

void exchangeRooted(const CombatView& v, EnemySlot& s, int j) {
  if (s.state == SlotActive && !v.menuOpen) takeHeroineHits(v, s, j, kRootedHits);
  const int left = int(s.x - 64 - v.cameraX), top = int(s.y - 64 - float(v.p.lift));
  if (s.state == SlotDying) {
    runDying(v, s, left, top, false);
    return;
  }
  if (s.state != SlotActive) return;
  if (s.closeState == 0) {
    const int cell = s.airborne ? 0 : (39 * j + v.frame) / kFixedCell % 10;
    drawEnemyCell(v, cell, left, top, s.speed >= 0);
    return;
  }
  // Close: the enemy sways in place, turned towards her.
  const bool asStored = faceHeroine(v, s);
  drawEnemyCell(v, v.frame / kFixedCell % 10, left, top, !asStored);
  if (closeStrikeTick(v, j, v.p.interval)) {
    s.closeState = 2;
    s.strikeFrame = 0;
  }
  if (s.closeState != 2) return;
  // The strike rises from the ground under her, at the enemy's height.
  drawEnemyCell(v, 10 + s.strikeFrame / kFixedCell, int(v.hx - 64), top, false);
  if (v.menuOpen) return;
  s.strikeFrame += 1;
  if (s.strikeFrame == kStrikeHit && v.hy - 16 < s.y && s.y < v.hy + 128) strikeHeroine(v, 1, 1, 1.3);
  if (s.strikeFrame > kStrikeLast) {
    s.closeState = 1;
    s.strikeFrame = 0;
  }
}

}  // namespace morvu
