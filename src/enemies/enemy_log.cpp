#include "shell/game.h"
#include "shell/state_log.h"

namespace morvu {

void appendEnemyColumns(const Game&, LogRow&) {}

}  // namespace morvu
