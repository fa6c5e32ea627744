// The program's main loop after start-up.
#pragma once

namespace morvu {

struct Game;

// The title, then play, then the title again whenever a game is left (EXIT in
// the pause menu, the window closing, the ending); returns when the player
// quits on the title. With game.start.skipTitle the first game starts at once.
void runPlayLoop(Game& game);

// How a play frame ended: shown in full; cut short because the stage was
// reloaded or left (the new stage shows from the next frame); or the game is left.
enum class FrameEnd { Shown, CutShort, LeaveGame };

// The frame's work after the pad sample, in the frame order.
FrameEnd playOneFrame(Game& game);

// A new game from game.start (fighting style, difficulty, entry), loaded into
// its stage; it belongs to no save slot.
void startNewGame(Game& game);
// One play frame with its window check, pacing and pad sample; false once the
// loop must end.
bool runPlayFrame(Game& game);

}  // namespace morvu
