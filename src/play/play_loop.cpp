#include "play/play_loop.h"

#include "shell/game.h"

namespace morvu {

void runPlayLoop(Game&) {}

}  // namespace morvu
