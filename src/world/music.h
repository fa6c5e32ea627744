// One looping music track per stage number.
#pragma once
#include "world/stage_rules.h"

namespace morvu {

struct Game;

// Starts the track of game.world.stageId unless it is already playing (then
// it goes on without a break).
void playStageMusic(Game& game);

// Starts track n (1 to 6) unless it is already playing.
void playTrack(Game& game, int track);

// Stops all six tracks.
void stopAllMusic(Game& game);

}  // namespace morvu
