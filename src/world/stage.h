// Loading a stage by its number: the only way to change or reload a stage.
#pragma once
#include <cstdint>

namespace morvu {

struct Game;

constexpr int kFirstStage = 1;  // the town

// Whether a stage's grid is whole, so that she may enter it: a missing or
// damaged one would let her fall for ever. The first refusal of a stage is
// told to the player in play.
bool stageCanBeEntered(Game& game, int stageId);

// Where a new game and BACK TO TOWN enter stage 1.
constexpr int32_t kTownEntryCameraX = 2096;
constexpr int32_t kTownEntryY = 192;
constexpr int32_t kTownEntryScreenX = 320;

// Sets the pending entry that the next loadStage applies.
void setPendingEntry(Game& game, int32_t cameraX, int32_t y, int32_t screenX);

// Clears the previous stage's objects, places the heroine at the pending
// entry, chooses the music, exchanges the background pictures, reads the
// grid and runs the stage's loader. Numbers without content load only the
// common part (previous grid, black background, nothing placed).
void loadStage(Game& game, int stageId);

// The per-stage reset, run first by loadStage.
void resetStage(Game& game);

}  // namespace morvu
