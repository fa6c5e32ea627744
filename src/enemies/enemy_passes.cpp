#include "enemies/enemy_passes.h"

#include "shell/game.h"

namespace morvu {

// Entry point for the enemy behaviour module; it does nothing until that
// module takes it over.
void runEnemyBehaviour(Game&) {}

}  // namespace morvu
