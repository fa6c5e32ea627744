// The program's main loop after start-up.
#pragma once

namespace morvu {

struct Game;

// Runs until the player quits (EXIT in the pause menu) or the window is closed.
void runPlayLoop(Game& game);

// A new game from game.start (fighting style, difficulty, entry), loaded into its stage.
void startNewGame(Game& game);
// One play frame with its window check, pacing and pad sample; false once the
// loop must end.
bool runPlayFrame(Game& game);

}  // namespace morvu
