// The program's main loop after start-up.
#pragma once

namespace morvu {

struct Game;

// Runs until the player quits (or the window is closed).
void runPlayLoop(Game& game);

}  // namespace morvu
