/*
 * Checks the generated sound effect and music files on disk, and the score parser and renderer
 * that produce the music. A small chunk-walking WAV reader loads each file into a Wav. Helpers
 * then measure peak level, runs of full-scale samples and zero-crossing frequency. Effect tests
 * check format, length, quiet ends and headroom against the loudest track, while music tests check
 * bar-aligned length and a smooth loop join. A second generation into a temporary directory must
 * reproduce the game directory's files byte for byte, and small inline scores test note placement,
 * loop folding, chord patterns and parse errors.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "context.h"
#include "music_score.h"
#include "music_synth.h"
#include "music_tracks.h"
#include "platform/paths.h"
#include "shell/manifest.h"
#include "sound_effects.h"
#include "sound_synth.h"

namespace gen {
namespace {

// Format values come from the fmt chunk; samples holds the data chunk read as 16-bit values, and
// channels stays 0 when no fmt chunk came first.
struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

// A file that cannot be opened yields an empty vector, which readWav rejects at its 12-byte size
// check.
std::vector<char> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian value of n bytes (n at most 4), built from the last byte down: bytes 0x01 0x02
// give 0x0201.
uint32_t le(const char* p, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | uint8_t(p[i]);
  return v;
}

// Walks the chunks as any player would, rather than trusting a fixed header size.
bool readWav(const std::string& path, Wav& w) {
  std::vector<char> b = readBytes(path);
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return false;
  // The RIFF size counts everything after its own 8 bytes, so a truncated or padded file fails
  // here.
  if (le(b.data() + 4, 4) != b.size() - 8) return false;
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t size = le(b.data() + at + 4, 4);
    const char* body = b.data() + at + 8;
    // A chunk claiming more bytes than the file holds fails instead of reading past the buffer.
    if (at + 8 + size > b.size()) return false;
    if (!std::memcmp(b.data() + at, "fmt ", 4)) {
      if (le(body, 2) != 1) return false;  // PCM
      w.channels = int(le(body + 2, 2)), w.rate = int(le(body + 4, 4)), w.bits = int(le(body + 14, 2));
      // The byte rate must match the other fields: 22050 Hz, mono, 16 bits gives 44100.
      if (le(body + 8, 4) != uint32_t(w.rate * w.channels * w.bits / 8)) return false;
    } else if (!std::memcmp(b.data() + at, "data", 4)) {
      // An odd trailing byte is dropped; only whole 16-bit samples are copied.
      w.samples.resize(size / 2);
      std::memcpy(w.samples.data(), body, size / 2 * 2);
      // A data chunk seen before any fmt chunk leaves channels at 0 and fails.
      return w.channels > 0;
    }
    // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
    at += 8 + size + (size & 1);
  }
  // Reaching the end without a data chunk counts as unreadable.
  return false;
}

std::string gameFile(const char* gamePath) { return morvu::mapPath(MORVU_GAME_DIR, gamePath); }

// The sample is widened to int before abs, so -32768 gives 32768 without overflow.
int peak(const std::vector<int16_t>& s) {
  int p = 0;
  for (int16_t v : s) p = std::max(p, std::abs(int(v)));
  return p;
}

// Longest run of samples pinned at full scale: the mark of a clipped signal.
int clippedRun(const std::vector<int16_t>& s) {
  int run = 0, longest = 0;
  for (int16_t v : s) {
    // Both +32767 and -32768 count as full scale; any quieter sample restarts the run.
    run = std::abs(int(v)) >= 32767 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST(SoundEffects, AreShortMonoPcmThatStartAndEndInSilence) {
  std::map<std::string, Wav> effects;
  for (const char* path : morvu::kEffectFiles) {
    SCOPED_TRACE(path);
    Wav w;
    ASSERT_TRUE(readWav(gameFile(path), w));
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.rate, kEffectRate);
    double seconds = double(w.samples.size()) / w.rate;
    EXPECT_GT(seconds, 0.02);
    EXPECT_LT(seconds, 1.5);
    // First and last samples within 64 of zero, so starting or stopping an effect makes no click.
    EXPECT_LE(std::abs(w.samples.front()), 64);
    EXPECT_LE(std::abs(w.samples.back()), 64);
    // The threshold scales with the mixer's headroom factor, so the check follows any change to
    // it.
    EXPECT_GT(peak(w.samples), int(6000 * sfx::kMixHeadroom)) << "too faint to hear over the music";
    EXPECT_EQ(clippedRun(w.samples), 0);
    // Kept by path so the cursor and confirm sounds can be compared after the loop.
    effects[path] = w;
  }
  // The cursor sound plays on every move: it must stay shorter and softer than a confirm.
  const Wav& move = effects["se\\select.wav"];
  const Wav& confirm = effects["se\\senntaku.wav"];
  EXPECT_LT(move.samples.size(), confirm.samples.size());
  EXPECT_LT(peak(move.samples), peak(confirm.samples));
}

// The mixer adds an effect to the music sample by sample, both at full volume, and
// clamps the sum: the loudest effect over the loudest sample of any track must fit.
TEST(Sounds, NoEffectClipsOverAnyTrackAtFullVolume) {
  int loudestTrack = 0;
  for (const char* path : morvu::kMusicFiles) {
    Wav w;
    ASSERT_TRUE(readWav(gameFile(path), w)) << path;
    // Peak over every track, the worst music sample any effect can land on.
    loudestTrack = std::max(loudestTrack, peak(w.samples));
  }
  for (const char* path : morvu::kEffectFiles) {
    Wav w;
    ASSERT_TRUE(readWav(gameFile(path), w)) << path;
    // Worst case: both peaks in the same direction at the same sample must still fit in 16 bits.
    EXPECT_LE(loudestTrack + peak(w.samples), 32767) << path;
  }
}

TEST(Music, TracksLastWholeBarsAndJoinEndToStart) {
  long totalBytes = 0;
  // Track i is rendered from score number i + 1, hence the index loop.
  for (size_t i = 0; i < morvu::kMusicFiles.size(); ++i) {
    const char* path = morvu::kMusicFiles[i];
    SCOPED_TRACE(path);
    Wav w;
    ASSERT_TRUE(readWav(gameFile(path), w));
    totalBytes += long(std::filesystem::file_size(gameFile(path)));
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.rate, kMusicRate);
    music::Score score;
    std::string error;
    ASSERT_TRUE(music::parseScore(musicScore(int(i) + 1), score, error)) << error;
    EXPECT_EQ(score.totalSteps % score.stepsPerBar, 0);
    // The file ends exactly at the sample of the score's last step, with no tail beyond it.
    EXPECT_EQ(long(w.samples.size()), music::stepToSample(score, kMusicRate, score.totalSteps));
    double seconds = double(w.samples.size()) / w.rate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
    EXPECT_EQ(clippedRun(w.samples), 0);
    // The wrap from the last sample to the first must look like any other step of the
    // signal: no larger than 99 in 100 of the steps inside the track.
    std::vector<int> steps;
    // int16 differences are promoted to int, so a step from -32768 to 32767 cannot overflow.
    for (size_t k = 1; k < w.samples.size(); ++k) steps.push_back(std::abs(w.samples[k] - w.samples[k - 1]));
    // nth_element places the 99th-percentile step at that index, e.g. index 99000 of 100000 steps,
    // without a full sort.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), steps[steps.size() * 99 / 100]);
  }
  // All tracks together stay within 60 MB on disk.
  EXPECT_LE(totalBytes, 60L * 1000 * 1000);
}

TEST(Sounds, SecondRunWritesIdenticalFiles) {
  Context ctx;
  // The process id keeps concurrent test runs from writing into the same directory.
  ctx.gameDir = (std::filesystem::temp_directory_path() / ("morvu_sounds_test_" + std::to_string(getpid()))).string();
  // Cleared first so the generation starts from an empty directory.
  std::filesystem::remove_all(ctx.gameDir);
  ASSERT_TRUE(generateSounds(ctx));
  std::vector<const char*> paths(morvu::kEffectFiles.begin(), morvu::kEffectFiles.end());
  paths.insert(paths.end(), morvu::kMusicFiles.begin(), morvu::kMusicFiles.end());
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    // The copy in the built game directory is compared with the fresh one in the temporary
    // directory.
    std::vector<char> first = readBytes(gameFile(path)), second = readBytes(morvu::mapPath(ctx.gameDir, path));
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == second);
  }
  std::filesystem::remove_all(ctx.gameDir);
}

// The test below relies on this score sounding a4 for the second quarter of its single bar, from 1
// s to 2 s at the given tempo.
const char* const kOneNote = R"(
tempo 60 4 16
inst tone sine a=.002 d=1 s=1 r=.05 vol=.5 gate=1
section A
  chords L16 C
  tone L4 r a4 r r
form A
)";

// Frequency from the count of rising zero crossings between two sample indices.
double frequency(const std::vector<float>& x, size_t from, size_t to, int rate) {
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i) crossings += x[i - 1] < 0 && x[i] >= 0;
  // 352 rising crossings over 6400 samples at 8000 Hz give 352 × 8000 / 6400 = 440 Hz.
  return crossings * double(rate) / double(to - from);
}

TEST(MusicScore, PlacesANoteAtItsStepWithItsPitch) {
  music::Score score;
  std::string error;
  ASSERT_TRUE(music::parseScore(kOneNote, score, error)) << error;
  const int rate = 8000;  // steps of a quarter second: the note sounds from 1 s to 2 s
  std::vector<float> x = music::render(score, rate, false);
  ASSERT_GT(x.size(), size_t(2 * rate));
  float before = 0.0f, during = 0.0f;
  for (size_t i = 0; i < size_t(rate); ++i) before = std::max(before, std::fabs(x[i]));
  for (size_t i = rate; i < size_t(2 * rate); ++i) during = std::max(during, std::fabs(x[i]));
  EXPECT_EQ(before, 0.0f);
  EXPECT_GT(during, 0.3f);
  // 800 samples (0.1 s) are trimmed from each end of the note to leave out the attack and the
  // release.
  EXPECT_NEAR(frequency(x, rate + 800, 2 * rate - 800, rate), 440.0, 3.0);
  EXPECT_LT(x.size(), size_t(2.1 * rate));  // nothing after the release
}

TEST(MusicScore, LoopFoldsWhatRingsPastTheEndOntoTheStart) {
  const char* text = R"(
tempo 120 4 16
echo 0.5 0.5 0.5 0.3
inst tone pulse a=.002 d=.2 s=.5 r=.6 vol=.4 send=.8
section A
  chords L16 C
  tone L4 c5 r r g5
form A
)";
  music::Score score;
  std::string error;
  ASSERT_TRUE(music::parseScore(text, score, error)) << error;
  const int rate = 8000;
  // once is rendered without looping and runs past the bar; looped is cut to one bar length.
  std::vector<float> once = music::render(score, rate, false), looped = music::render(score, rate, true);
  const size_t length = size_t(music::stepToSample(score, rate, score.totalSteps));
  ASSERT_EQ(looped.size(), length);
  ASSERT_GT(once.size(), length + rate / 2);  // the echo rings on past the bar
  for (size_t i = 0; i < length; ++i) {
    float folded = 0.0f;
    // Every sample of the unlooped render at an index congruent to i modulo the length adds onto
    // sample i.
    for (size_t k = i; k < once.size(); k += length) folded += once[k];
    ASSERT_NEAR(looped[i], folded, 1e-4f) << "at sample " << i;
  }
}

TEST(MusicScore, PatternsFollowTheChordsAndTheirBassNotes) {
  const char* text = R"(
tempo 120 4 16
inst bass tri low=40
section A
  chords L8 C/E Am G7 Dm
  bass ~walk
pattern walk L2 0 1 3 7
form A
)";
  music::Score score;
  std::string error;
  ASSERT_TRUE(music::parseScore(text, score, error)) << error;
  std::vector<int> pitches;
  // Pitches are collected in the order the score stores its notes.
  for (const music::Note& n : score.notes) pitches.push_back(n.pitch);
  // Roots sit at or above E2 (40); the slash note replaces the root only for degree 0;
  // a chord without a seventh gives its octave.
  const std::vector<int> expect = {40, 48, 52, 60,  45, 45, 48, 57,  43, 43, 47, 53,  50, 50, 53, 62};
  EXPECT_EQ(pitches, expect);
}

TEST(MusicScore, RejectsScoresThatDoNotAddUp) {
  // Each case appends a body with one fault to this preamble, whose phrase p lasts 16 steps.
  const std::string head = "tempo 120 4 16\ninst lead pulse\nphrase p L4 c5 d5 e5 f5 |\n";
  struct Case { std::string body, error; };
  const Case cases[] = {
      {"section A\n chords L16 C\n lead L4 c5 d5 e5 | f5\nform A\n", "bar line at step 12"},
      {"section A\n chords L16 C C\n lead @p\nform A\n", "line lasts 16 steps, its section 32"},
      {"section A\n chords L16 Hm\n lead @p\nform A\n", "not a chord: Hm"},
      {"section A\n chords L16 C\n lead @q\nform A\n", "unknown phrase @q"},
      {"section A\n chords L16 C\n lead L4 c5 d5 e5 x5\nform A\n", "not a note: x5"},
      {"section A\n chords L12 C\n lead L4 c5 d5 e5\nform A\n", "does not last whole bars"},
      {"beat b kick=x... hat=x.x.x\nsection A\n chords L16 C\n drums b\nform A\n", "differ in length"},
      {"section A\n chords L16 C\n lead @p\nform A B\n", "unknown section B"},
  };
  for (const Case& c : cases) {
    music::Score score;
    std::string error;
    EXPECT_FALSE(music::parseScore(head + c.body, score, error)) << c.body;
    // Only a substring is checked, so the messages may carry more context around it.
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
  }
}

}  // namespace
}  // namespace gen
