/*
 * Handles the life of each slot: spawning leaves a slot placed, activation wakes it once its stage
 * x lies strictly inside the view window, walls reverse walkers, and a reset frees every slot in
 * all 42 groups.
 */
#include "enemies/enemy_groups.h"

#include "shell/game.h"

namespace morvu {

void bounceOffWall(EnemySlot& slot) {
  // An attacking slot keeps its speed sign; once the attack ends, moveWalker's
  // faceWalkingDirection turns the facing back to match that sign.
  if (slot.attacking == 0) slot.speed = -slot.speed;
  slot.facing = slot.facing == 0 ? 1 : 0;
}

void activate(uint8_t& state, float x, float cameraX) {
  if (state != SlotPlaced) return;
  float sx = x - cameraX;
  if (sx > kWakeLeft && sx < kWakeRight) state = SlotActive;
}

void activateEnemies(Game& game) {
  for (int j = 0; j < kGroupSlots; ++j)
    for (EnemyGroup& g : game.enemies.groups) {
      EnemySlot& s = g.slots[size_t(j)];
      activate(s.state, s.x, game.world.cameraX);
    }
}

void clearEnemySlots(EnemyState& enemies) {
  for (EnemyGroup& g : enemies.groups)
    for (EnemySlot& s : g.slots) {
      s.state = SlotFree;
      s.areaHitCount = 0;
    }
}

int countActiveEnemies(const EnemyState& enemies) {
  int n = 0;
  for (const EnemyGroup& g : enemies.groups)
    for (const EnemySlot& s : g.slots) n += s.state == SlotActive;
  return n;
}

}  // namespace morvu
