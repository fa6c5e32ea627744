// Sound-effect synthesiser: each voice is one tone or noise with a pitch slide, vibrato,
// a one-step arpeggio, an attack-hold-decay envelope and a swept resonant filter.
// Effects are a few voices started at offsets and summed.
#pragma once
#include <cstdint>
#include <vector>

namespace gen::sfx {

enum class Wave : uint8_t { Square, Saw, Triangle, Sine, Noise };
enum class Filter : uint8_t { None, LowPass, BandPass, HighPass };

struct Voice {
  Wave wave = Wave::Square;
  float start = 0.0f;       // seconds after the effect begins
  float freq = 440.0f;      // Hz; for noise, how often a new value is drawn
  float slide = 0.0f;       // octaves per second
  float slideAccel = 0.0f;  // octaves per second, per second
  float minFreq = 20.0f;    // a downward slide stops here
  float jumpAt = 0.0f;      // seconds; from then on the pitch is multiplied by jumpRatio
  float jumpRatio = 1.0f;
  float duty = 0.5f;        // square width
  float dutySweep = 0.0f;   // per second
  float vibDepth = 0.0f;    // semitones
  float vibRate = 0.0f;     // Hz
  float attack = 0.002f;    // seconds
  float hold = 0.05f;       // seconds at full level
  float decay = 0.2f;       // seconds to silence
  float punch = 0.0f;       // extra level at the start of the hold, gone by its end
  Filter filter = Filter::None;
  float cutoff = 2000.0f;   // Hz at the start
  float cutoffEnd = 0.0f;   // Hz at the end (0: unchanged)
  float resonance = 0.7f;   // filter Q
  float wobbleDepth = 0.0f; // octaves the cutoff swings
  float wobbleRate = 0.0f;  // Hz
  float highpass = 0.0f;    // Hz, removes rumble (0: off)
  float level = 1.0f;

  float length() const { return attack + hold + decay; }
};

// Sums the voices; the noise is drawn from a generator seeded with seed.
std::vector<float> render(const std::vector<Voice>& voices, int rate, uint32_t seed);

// Fades the first and last few milliseconds and drops silence at the end, so an effect
// starts and stops without a click.
void cleanEdges(std::vector<float>& samples, int rate);

// The game plays an effect over the music with both at full volume and the mixer adds
// them; every sound is made at this share of its own level (about -5 dB), so that the
// loudest effect over the loudest stretch of any track stays below full scale.
constexpr float kMixHeadroom = 0.56f;

// Scales to the given peak (0..1 of full scale), or lower when that would make the mean
// level exceed rms (0: no such limit), and rounds to 16-bit samples.
std::vector<int16_t> toPcm(const std::vector<float>& samples, float peak, float rms = 0.0f);

}  // namespace gen::sfx
