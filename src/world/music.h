// One looping music track per stage number.
#pragma once
#include "world/stage_rules.h"

namespace morvu {

struct Game;

// Starts the track of game.world.stageId unless it is already playing (then
// it goes on without a break).
void playStageMusic(Game& game);

// Stops all six tracks.
void stopAllMusic(Game& game);

}  // namespace morvu
