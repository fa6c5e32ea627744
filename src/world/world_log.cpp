#include "shell/game.h"
#include "shell/state_log.h"

namespace morvu {

void appendWorldColumns(const Game& game, LogRow& row) {
  row.add("stageId", game.world.stageId);
  row.add("cameraX", double(game.world.cameraX));
}

}  // namespace morvu
