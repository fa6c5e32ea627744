// Leaving a stage (edge exits and doors) and the service spots in it.
#pragma once

namespace morvu {

struct Game;

// Draws the active service figures with their balloons and runs each spot's
// shop entry test. Called right after the background.
void drawServiceSpots(Game& game);

// Opens the shop of spot j when the heroine asks for it there (sets
// menuState 3). The full shop entry is the shop's business; this is its call point.
void enterShopAtSpot(Game& game, int spot);

// Tests the four edge exits (top, bottom, left, right). Returns true when one
// fired: the target stage is loaded and the rest of the frame is skipped.
bool runEdgeExits(Game& game);

// Draws the active doors and lets the heroine enter one with up. Returns
// true when the ending door was entered (its sequence is not run here).
bool runDoors(Game& game);

}  // namespace morvu
