// The program's main loop after start-up.
#pragma once

namespace morvu {

struct Game;

// Runs until the player quits (EXIT in the pause menu) or the window is closed.
void runPlayLoop(Game& game);

// How a play frame ended: shown in full; cut short because the stage was
// reloaded or left (the new stage shows from the next frame); or the game is left.
enum class FrameEnd { Shown, CutShort, LeaveGame };

// The frame's work after the pad sample, in the frame order.
FrameEnd playOneFrame(Game& game);

// A new game from game.start (fighting style, difficulty, entry), loaded into its stage.
void startNewGame(Game& game);
// One play frame with its window check, pacing and pad sample; false once the
// loop must end.
bool runPlayFrame(Game& game);

}  // namespace morvu
