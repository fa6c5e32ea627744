#include "enemies/enemy_passes.h"

#include "shell/game.h"

namespace morvu {

// Entry points for the enemy behaviour, combat and damage-number modules.
// They do nothing until those modules take them over.
void runEnemyBehaviour(Game&) {}
void exchangeCombatForGroup(Game&, int) {}
void drawEnemyDamageNumbers(Game&) {}

}  // namespace morvu
