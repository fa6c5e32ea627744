// The small setters the stage loaders fill a stage with.
#pragma once
#include <cstdint>

namespace morvu {

struct Game;

// Limits, background pictures, grid, layer divisors and fade-in of a
// catalogue stage: the part every loader shares.
void setUpStageFromCatalogue(Game& game, int id);

void setExitTop(Game& game, int32_t cameraX, int32_t y, int32_t targetStage, uint8_t enabled, int32_t screenX);
void setExitBottom(Game& game, int32_t cameraX, int32_t y, int32_t targetStage, uint8_t enabled, int32_t screenX);
void setExitLeft(Game& game, int32_t cameraX, int32_t y, int32_t targetStage, uint8_t enabled, int32_t screenX);
void setExitRight(Game& game, int32_t cameraX, int32_t y, int32_t targetStage, uint8_t enabled, int32_t screenX);

void setDoor(Game& game, int slot, float x, float y, int32_t entryCameraX, int32_t entryY, int32_t targetStage,
             uint8_t tag, uint8_t active, int32_t entryScreenX);

void setServiceSpot(Game& game, int index, int32_t x, int32_t y);

// Runs the loader of a catalogue stage; false for a number without content.
bool runStageLoader(Game& game, int id);

}  // namespace morvu
