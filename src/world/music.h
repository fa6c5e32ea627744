// One looping music track per stage number.
#pragma once

namespace morvu {

struct Game;

// The track (1 to 6) of a stage number.
int stageTrack(int stageId);

// Starts the track of game.world.stageId unless it is already playing (then
// it goes on without a break).
void playStageMusic(Game& game);

// Stops all six tracks.
void stopAllMusic(Game& game);

}  // namespace morvu
