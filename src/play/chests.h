// The chests of the current stage: drawn where they stand, opened with up.
#pragma once

namespace morvu {

struct Game;

// Draws the stage's chests (open or shut) and the notice of the last one
// opened; opens the chest she stands at when up is pressed, once for ever.
void runChests(Game& game);

// Opens chest `index` of the world table for her: its reward and its bit.
// False when it was open already (a chest gives once).
bool openChest(Game& game, int index);

}  // namespace morvu
