/*
 * Adds the world's stage id, camera x and the first of music tracks 1 to 6 reported as playing (0
 * if none) to a log row.
 */
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/state_log.h"

namespace morvu {

void appendWorldColumns(const Game& game, LogRow& row) {
  const WorldState& w = game.world;
  row.add("stageId", int(w.stageId));
  row.add("cameraX", double(w.cameraX));
  int playing = 0;
  for (int n = 1; n <= 6 && !playing; ++n)
    if (game.dx.CheckSoundMem(game.snd.music[size_t(n)]) == 1) playing = n;
  row.add("musicTrack", playing);
}

}  // namespace morvu
