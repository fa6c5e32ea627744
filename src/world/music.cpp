/*
 * Tracks 1 to 6 map to handles in snd.music. playTrack stops the others before starting one and
 * ignores numbers out of range, which leaves the current music playing.
 */
#include "world/music.h"

#include "platform/platform.h"
#include "shell/game.h"

namespace morvu {

namespace {

constexpr int kLoop = 3;

}  // namespace

void stopAllMusic(Game& game) {
  for (int n = 1; n <= 6; ++n) game.dx.StopSoundMem(game.snd.music[size_t(n)]);
}

void playStageMusic(Game& game) { playTrack(game, stageTrack(game.world.stageId)); }

void playTrack(Game& game, int n) {
  if (n < 1 || n > 6) return;
  int handle = game.snd.music[size_t(n)];
  if (game.dx.CheckSoundMem(handle) == 1) return;  // already playing: no break in the music
  stopAllMusic(game);
  game.dx.PlaySoundMem(handle, kLoop, 1);
}

}  // namespace morvu
