// The OPTIONS screen, opened from the title's main menu and the pause menu,
// and the controls card it (and a first new game) shows.
#pragma once

namespace morvu {

struct Game;

// Opens the screen on its first row.
void openOptionsScreen(Game& game);
// One frame of the screen, drawn over whatever is under it; true once the
// player has left it.
bool runOptionsScreen(Game& game);

// Writes the options file when something changed since it was last written
// (on leaving OPTIONS, and when the run ends).
void keepOptions(Game& game);
// Full screen switched with F11 or Alt+Enter is the same option as OPTIONS'
// row: taken into the options (to be kept), so that the next change made on
// the screen does not switch it back. Run with every pad sample.
void followDisplaySwitch(Game& game);

// One frame of the controls card; true once the player has closed it.
bool runControlsCard(Game& game);
void drawControlsCard(Game& game);

// The key and pad names of pad button n (1..10) in the current set-up, e.g. "X".
const char* keyNameOfButton(const Game& game, int n);

}  // namespace morvu
