// The fixed step every loop of the game advances in.
#pragma once

namespace morvu {

struct Game;

// Waits for the next frame, due 5 ms after the previous one (200 frames a second
// on average in a window, exactly 5 ms apart on the virtual clock), and stamps it.
void waitFrame(Game& game);
// Takes this frame's pad sample (and closes the state-log row of the previous one).
void samplePad(Game& game);
// The whole step before a loop's logic: window check, clear, wait, pad sample.
// False when the window was closed: the loop must return.
bool beginFrame(Game& game, bool clearScreen = true);
// Writes the state-log row of the last sample; called once when the program winds down.
void finishStateLog(Game& game);

}  // namespace morvu
