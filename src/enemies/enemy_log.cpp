#include "enemies/enemy_groups.h"
#include "shell/game.h"
#include "shell/state_log.h"

namespace morvu {

void appendEnemyColumns(const Game& game, LogRow& row) {
  int placed = 0, dying = 0, attacking = 0, numbers = 0;
  // Sums of the awake enemies' positions: any movement changes them, so a
  // replay that diverges shows here at once.
  double xSum = 0, ySum = 0;
  for (const EnemyGroup& g : game.enemies.groups)
    for (const EnemySlot& s : g.slots) {
      placed += s.state == SlotPlaced;
      dying += s.state == SlotDying;
      attacking += s.state == SlotActive && s.attacking;
      for (int32_t age : s.popupAge) numbers += age > 0;
      if (s.state != SlotActive) continue;
      xSum += double(s.x);
      ySum += double(s.y);
    }
  row.add("enemiesPlaced", placed);
  row.add("enemiesActive", countActiveEnemies(game.enemies));
  row.add("enemiesDying", dying);
  row.add("enemiesAttacking", attacking);
  row.add("enemyNumbers", numbers);
  row.add("enemyXSum", xSum);
  row.add("enemyYSum", ySum);
}

}  // namespace morvu
