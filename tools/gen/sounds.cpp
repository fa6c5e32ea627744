/*
 * Generates every game sound: first each effect in kEffectFiles, then each music track in
 * kMusicFiles. Samples and review pictures are written through the Context, and the first failure
 * stops the run and returns false. Effect pictures are gathered into one sheet, while each track
 * gets its own picture with a tick per bar and a labelled line per section.
 */
#include <cstdio>
#include <string>

#include "context.h"
#include "music_score.h"
#include "music_synth.h"
#include "music_tracks.h"
#include "shell/manifest.h"
#include "sound_effects.h"
#include "sound_review.h"
#include "sound_synth.h"

namespace gen {
namespace {

// Music is mixed to one loudness so that walking from stage to stage does not jump in
// level; the peak limit keeps a dense piece from clipping.
constexpr float kMusicPeak = 0.89f;
// Music is scaled to this mean level unless the 0.89 peak limit is reached first; both values are
// multiplied by the mix headroom.
constexpr float kMusicRms = 0.16f;

// se\bomb.wav gives bomb; a path with no backslash keeps its whole name, since npos + 1 is 0.
std::string stem(const std::string& gamePath) {
  std::string s = gamePath.substr(gamePath.rfind('\\') + 1);
  return s.substr(0, s.rfind('.'));
}

bool writeEffects(Context& ctx) {
  std::vector<Image> panels;
  for (const char* path : morvu::kEffectFiles) {
    std::vector<int16_t> pcm;
    std::string error;
    if (!renderEffect(path, pcm, error)) {
      std::fprintf(stderr, "sounds: %s\n", error.c_str());
      return false;
    }
    if (!ctx.writeSound(path, kEffectRate, pcm)) return false;
    char title[64];
    std::snprintf(title, sizeof title, "%s %.2f S", stem(path).c_str(), double(pcm.size()) / kEffectRate);
    panels.push_back(soundPicture(pcm, kEffectRate, title, {}, 300, 60, 90));
  }
  // Every panel is sized like the first, which needs at least one effect. Panels of 300 x 60 x 90
  // give 306 x 180 cells, and 13 panels would fill 5 rows of 3.
  const int columns = 3, pw = panels[0].w + 6, ph = panels[0].h + 6;
  Image sheet(columns * pw, int((panels.size() + columns - 1) / columns) * ph, rgb(60, 60, 64));
  for (size_t i = 0; i < panels.size(); ++i) sheet.blit(panels[i], int(i % columns) * pw + 3, int(i / columns) * ph + 3, false);
  return ctx.writeReview("se_effects.png", sheet);
}

bool writeTrack(Context& ctx, int track, const char* path) {
  music::Score score;
  std::string error;
  if (!music::parseScore(musicScore(track), score, error)) {
    std::fprintf(stderr, "sounds: %s: %s\n", path, error.c_str());
    return false;
  }
  std::vector<int16_t> pcm = sfx::toPcm(music::render(score, kMusicRate, true), kMusicPeak * sfx::kMixHeadroom,
                                           kMusicRms * sfx::kMixHeadroom);
  if (!ctx.writeSound(path, kMusicRate, pcm)) return false;
  std::vector<SoundMark> marks;
  for (int bar = 0; bar < score.bars(); ++bar)
    marks.push_back({music::stepToSample(score, kMusicRate, bar * score.stepsPerBar), ""});
  for (const music::SectionMark& m : score.sections)
    marks.push_back({music::stepToSample(score, kMusicRate, m.step), m.name});
  char title[128];
  std::snprintf(title, sizeof title, "%s  %s  %.0f BPM  %d BARS  %.1f S", score.title.c_str(), score.key.c_str(),
                score.bpm, score.bars(), double(pcm.size()) / kMusicRate);
  return ctx.writeReview("se_" + stem(path) + ".png", soundPicture(pcm, kMusicRate, title, marks, 1400, 120, 220));
}

}  // namespace

bool generateSounds(Context& ctx) {
  if (!writeEffects(ctx)) return false;
  // Tracks are numbered from 1, so kMusicFiles[i] is rendered from musicScore(i + 1).
  for (size_t i = 0; i < morvu::kMusicFiles.size(); ++i)
    if (!writeTrack(ctx, int(i) + 1, morvu::kMusicFiles[i])) return false;
  return true;
}

}  // namespace gen
