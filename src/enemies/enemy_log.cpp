#include "enemies/enemy_groups.h"
#include "shell/game.h"
#include "shell/state_log.h"

namespace morvu {

void appendEnemyColumns(const Game& game, LogRow& row) {
  int placed = 0;
  for (const EnemyGroup& g : game.enemies.groups)
    for (const EnemySlot& s : g.slots) placed += s.state == SlotPlaced;
  row.add("enemiesPlaced", placed);
  row.add("enemiesActive", countActiveEnemies(game.enemies));
}

}  // namespace morvu
