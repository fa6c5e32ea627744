// Drawing an enemy's sprite cells: plain, at double size, and the red pulse
// of a charge-up.
#include <algorithm>

#include "enemies/combat.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace morvu {
namespace {

constexpr int kLastCell = 17;  // the archers' arrow; other sheets end at 16

int handleOf(const CombatView& v, int cell) {
  return v.g.img.enemy[size_t(v.kind)][size_t(std::clamp(cell, 0, kLastCell))];
}

}  // namespace

void drawEnemyCell(const CombatView& v, int cell, int left, int top, bool mirrored) {
  const int handle = handleOf(v, cell);
  if (mirrored) v.g.dx.DrawTurnGraph(left, top, handle, 1);
  else v.g.dx.DrawGraph(left, top, handle, 1);
}

void drawEnemyCellLarge(const CombatView& v, int cell, int left, int top, bool mirrored) {
  const int handle = handleOf(v, cell);
  if (mirrored) v.g.dx.DrawExtendGraph(left + 256, top, left, top + 256, handle, 1);
  else v.g.dx.DrawExtendGraph(left, top, left + 256, top + 256, handle, 1);
}

void drawChargeGlow(const CombatView& v, const EnemySlot& s, int cell, int left, int top, bool mirrored,
                    bool large) {
  const int m = s.attackTimer % 128;
  Platform& dx = v.g.dx;
  dx.SetDrawBlendMode(2, m < 64 ? 4 * m : 512 - 4 * m);
  dx.SetDrawBright(255, 0, 0);
  if (large) drawEnemyCellLarge(v, cell, left, top, mirrored);
  else drawEnemyCell(v, cell, left, top, mirrored);
  dx.SetDrawBlendMode(0, 0);
  dx.SetDrawBright(255, 255, 255);
}

}  // namespace morvu
