#include "world/music.h"

#include <array>

#include "platform/platform.h"
#include "shell/game.h"

namespace morvu {

namespace {

struct TrackRange {
  int first, last, track;
};

// Stage numbers and their tracks; any number not listed plays track 1.
constexpr std::array<TrackRange, 24> kTracks = {{
    {1, 1, 1},   {2, 12, 2},  {13, 13, 5}, {14, 16, 2}, {17, 17, 5}, {18, 20, 2}, {21, 21, 5}, {22, 35, 3},
    {36, 36, 5}, {37, 38, 2}, {39, 52, 4}, {53, 53, 5}, {54, 70, 6}, {71, 72, 5}, {73, 77, 6}, {78, 78, 5},
    {79, 79, 1}, {80, 80, 5}, {81, 81, 4}, {82, 83, 5}, {84, 84, 2}, {85, 89, 5}, {90, 99, 6}, {100, 100, 4},
}};

constexpr int kLoop = 3;

}  // namespace

int stageTrack(int stageId) {
  for (const TrackRange& r : kTracks)
    if (stageId >= r.first && stageId <= r.last) return r.track;
  return 1;
}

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
