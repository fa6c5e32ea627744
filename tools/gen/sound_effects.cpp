/*
 * Turns a game sound path into 16-bit samples by looking it up in a table of recipes. Most recipes
 * are functions that build a few sfx::Voice values from the tone and noise helpers. One entry has
 * no function and is rendered from a small music score through the music parser and synthesiser
 * instead. Either way, the float result is cut to a length cap, passed through cleanEdges and
 * scaled by toPcm to the entry's own peak times the shared mix headroom.
 */
#include "sound_effects.h"

#include <cmath>
#include <cstring>

#include "music_score.h"
#include "music_synth.h"
#include "sound_synth.h"

namespace gen {
namespace {

using sfx::Filter;
using sfx::Voice;
using sfx::Wave;

// Sets only the wave, pitch, envelope and level; every other field keeps its Voice default, so
// there is no filter, slide or vibrato unless the caller adds one.
Voice tone(Wave wave, float freq, float attack, float hold, float decay, float level) {
  Voice v;
  v.wave = wave, v.freq = freq, v.attack = attack, v.hold = hold, v.decay = decay, v.level = level;
  return v;
}

// For noise, rate is how often a new random value is drawn. At or above the output rate the value
// changes every sample, while 3000 or 5000 holds each value for several samples and sounds
// grainier.
Voice noise(float rate, Filter filter, float cutoff, float cutoffEnd, float attack, float hold, float decay,
            float level) {
  Voice v = tone(Wave::Noise, rate, attack, hold, decay, level);
  v.filter = filter, v.cutoff = cutoff, v.cutoffEnd = cutoffEnd;
  return v;
}

// A pained, falling buzz over a short burst: she has been struck.
std::vector<Voice> hurt() {
  // The voice lasts 0.242 s, so a slide of -3.5 octaves per second drops it about 0.85 octave,
  // from 640 to roughly 356 Hz. Meanwhile the duty narrows from 0.4 to about 0.21 and the cutoff
  // closes from 5000 to 1200 Hz.
  Voice buzz = tone(Wave::Square, 640, 0.002f, 0.04f, 0.2f, 0.8f);
  buzz.slide = -3.5f, buzz.duty = 0.4f, buzz.dutySweep = -0.8f, buzz.punch = 0.5f;
  buzz.filter = Filter::LowPass, buzz.cutoff = 5000, buzz.cutoffEnd = 1200;
  Voice under = tone(Wave::Square, 321, 0.002f, 0.04f, 0.2f, 0.5f);
  under.slide = -3.0f, under.duty = 0.25f, under.filter = Filter::LowPass, under.cutoff = 2500;
  return {buzz, under, noise(12000, Filter::LowPass, 4000, 1500, 0.001f, 0.015f, 0.1f, 0.6f)};
}

std::vector<Voice> confirm() {
  Voice blip = tone(Wave::Square, 880, 0.002f, 0.05f, 0.11f, 0.7f);
  // At 0.045 s both voices multiply their pitch by 1.5, so 880 Hz becomes 1320 Hz and the blip is
  // heard as two rising notes.
  blip.jumpAt = 0.045f, blip.jumpRatio = 1.5f, blip.filter = Filter::LowPass, blip.cutoff = 6000;
  Voice body = tone(Wave::Triangle, 440, 0.002f, 0.05f, 0.11f, 0.6f);
  body.jumpAt = 0.045f, body.jumpRatio = 1.5f;
  return {blip, body};
}

// It plays on every cursor move, so it is a soft, short pip rather than a beep.
std::vector<Voice> cursor() {
  Voice pip = tone(Wave::Sine, 1320, 0.002f, 0.008f, 0.035f, 1.0f);
  Voice edge = tone(Wave::Triangle, 2640, 0.001f, 0.004f, 0.02f, 0.2f);
  return {pip, edge};
}

std::vector<Voice> cancel() {
  Voice blip = tone(Wave::Square, 660, 0.002f, 0.05f, 0.12f, 0.6f);
  // The reverse of confirm: at 0.055 s the pitch is multiplied by 0.667, taking 660 Hz to about
  // 440 Hz, while a slow downward slide keeps it sinking.
  blip.jumpAt = 0.055f, blip.jumpRatio = 0.667f, blip.slide = -0.6f, blip.duty = 0.3f;
  blip.filter = Filter::LowPass, blip.cutoff = 3000;
  Voice body = tone(Wave::Triangle, 330, 0.002f, 0.05f, 0.12f, 0.6f);
  body.jumpAt = 0.055f, body.jumpRatio = 0.667f, body.slide = -0.6f;
  return {blip, body};
}

// Air pushed aside: band-passed noise whose band rises as the swell grows.
std::vector<Voice> whoosh(float low, float high, float attack, float decay, float q) {
  // The cutoff sweeps geometrically from low to high over the voice, so th.wav's band rises from
  // 500 to 2800 Hz; q sets how narrow the band is.
  Voice air = noise(44100, Filter::BandPass, low, high, attack, 0.02f, decay, 1.0f);
  air.resonance = q;
  Voice hiss = noise(44100, Filter::BandPass, low * 2, high * 1.8f, attack, 0.02f, decay * 0.8f, 0.35f);
  hiss.resonance = q;
  return {air, hiss};
}

std::vector<Voice> impact() {
  // Over its 0.231 s, the slide of -3 octaves per second takes the thump from 170 Hz down to about
  // 105 Hz.
  Voice thump = tone(Wave::Sine, 170, 0.001f, 0.03f, 0.2f, 1.0f);
  thump.slide = -3.0f;
  Voice body = tone(Wave::Square, 95, 0.001f, 0.02f, 0.14f, 0.5f);
  body.slide = -2.0f, body.filter = Filter::LowPass, body.cutoff = 700;
  Voice crack = noise(30000, Filter::LowPass, 5000, 500, 0.001f, 0.01f, 0.18f, 1.0f);
  crack.punch = 1.0f;
  return {thump, body, crack};
}

// A bell: each struck note has a bright inharmonic overtone that dies before the body.
std::vector<Voice> chime() {
  // Four notes are struck 55 ms apart, and each later note decays 0.1 s sooner, from 0.85 s down
  // to 0.55 s, so the last one still ends before the first.
  const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
  std::vector<Voice> voices;
  for (int i = 0; i < 4; ++i) {
    float at = 0.055f * float(i);
    Voice body = tone(Wave::Sine, notes[i], 0.002f, 0.0f, 0.85f - 0.1f * float(i), 0.7f);
    body.start = at, body.vibDepth = 0.05f, body.vibRate = 7;
    Voice ring = tone(Wave::Sine, notes[i] * 2.76f, 0.001f, 0.0f, 0.3f, 0.25f);
    ring.start = at;
    Voice glint = tone(Wave::Triangle, notes[i] * 2.0f, 0.002f, 0.0f, 0.18f, 0.2f);
    glint.start = at;
    voices.insert(voices.end(), {body, ring, glint});
  }
  return voices;
}

std::vector<Voice> fire() {
  Voice roar = noise(44100, Filter::LowPass, 500, 2600, 0.03f, 0.25f, 0.4f, 1.0f);
  roar.resonance = 0.9f;
  Voice crackle = noise(3000, Filter::BandPass, 2400, 1800, 0.005f, 0.3f, 0.3f, 0.45f);
  crackle.resonance = 2.0f, crackle.wobbleDepth = 1.0f, crackle.wobbleRate = 13;
  Voice whump = tone(Wave::Square, 110, 0.02f, 0.2f, 0.3f, 0.35f);
  whump.slide = 1.5f, whump.filter = Filter::LowPass, whump.cutoff = 500;
  return {roar, crackle, whump};
}

// A splash, then bubbles: short sine chirps that rise as a bubble closes.
std::vector<Voice> water() {
  Voice splash = noise(44100, Filter::LowPass, 2800, 600, 0.008f, 0.12f, 0.4f, 1.0f);
  Voice wash = noise(44100, Filter::BandPass, 600, 1200, 0.08f, 0.1f, 0.3f, 0.7f);
  wash.resonance = 1.0f, wash.start = 0.05f;
  std::vector<Voice> voices = {splash, wash};
  const float bubbles[][2] = {{0.02f, 420}, {0.09f, 610}, {0.15f, 380}, {0.22f, 520},
                              {0.28f, 700}, {0.34f, 450}, {0.41f, 580}, {0.47f, 400}};
  for (const auto& b : bubbles) {
    Voice v = tone(Wave::Sine, b[1], 0.002f, 0.015f, 0.05f, 0.4f);
    // Higher bubbles rise faster: 420 Hz slides 5.05 octaves per second and 700 Hz slides 5.75,
    // which over each 0.067 s chirp is about a third of an octave.
    v.start = b[0], v.slide = 4.0f + b[1] / 400.0f;
    voices.push_back(v);
  }
  return voices;
}

// Wind turning round: the band of the noise swings up and down several times a second.
std::vector<Voice> tornado() {
  Voice swirl = noise(44100, Filter::BandPass, 700, 1600, 0.2f, 0.5f, 0.35f, 1.0f);
  // The whistle uses a narrower band and a different wobble rate, 11 Hz against 7 Hz, so the two
  // swings do not line up.
  swirl.resonance = 2.5f, swirl.wobbleDepth = 1.0f, swirl.wobbleRate = 7;
  Voice whistle = noise(44100, Filter::BandPass, 2500, 3200, 0.2f, 0.5f, 0.3f, 0.4f);
  whistle.resonance = 3.5f, whistle.wobbleDepth = 0.7f, whistle.wobbleRate = 11;
  return {swirl, whistle};
}

std::vector<Voice> thunder() {
  Voice crack = noise(44100, Filter::HighPass, 700, 0, 0.001f, 0.03f, 0.12f, 1.0f);
  crack.punch = 1.0f;
  Voice zap = tone(Wave::Square, 1800, 0.001f, 0.02f, 0.1f, 0.35f);
  zap.slide = -6.0f, zap.duty = 0.3f;
  std::vector<Voice> voices = {crack, zap};
  const float crackles[][2] = {{0.06f, 0.6f}, {0.17f, 0.4f}, {0.31f, 0.3f}};
  for (const auto& c : crackles) {
    Voice v = noise(5000, Filter::None, 0, 0, 0.002f, 0.04f, 0.14f, c[1]);
    v.start = c[0];
    voices.push_back(v);
  }
  // Low-passed noise has little energy; it needs a high level to be heard as a roll.
  Voice rumble = noise(44100, Filter::LowPass, 360, 160, 0.04f, 0.3f, 0.8f, 3.2f);
  rumble.start = 0.04f, rumble.resonance = 0.8f;
  voices.push_back(rumble);
  return voices;
}

// The level-up fanfare is a tiny score: a run up to a held, trilled top note.
const char* const kFanfare = R"(
tempo 250 4 12
echo 0.5 0.25 0.18 0.3
inst lead pulse duty=.25 a=.003 d=.25 s=.55 r=.2 vib=.3,7,.1 cut=6000 vol=.35 send=.4
inst harm pulse duty=.5 a=.003 d=.25 s=.45 r=.2 cut=4000 vol=.2 send=.3
inst bass tri a=.003 d=.3 s=.7 r=.15 vol=.5 gate=.8
section A
  chords L12 C
  lead L1 c5 e5 g5 c6 r e6 d6 e6 g6:4
  harm L1 r r r e5 r c6 b5 c6 e6:4
  bass L1 c3 r r g3 r c3 - - c4:4
form A
)";

// peak is the share of full scale the effect is scaled to before the headroom is applied: the
// cursor's 0.3 ends at 0.3 × 0.56 = 0.168.
struct Effect {
  const char* path;
  std::vector<Voice> (*voices)();  // null for the fanfare
  float peak;
};

// An entry's index seeds its noise, so moving or inserting entries changes the noise drawn for
// every entry whose index shifts.
const Effect kEffects[] = {
    {"se\\die.wav", hurt, 0.8f},
    {"se\\item.wav", nullptr, 0.75f},
    {"se\\senntaku.wav", confirm, 0.6f},
    {"se\\select.wav", cursor, 0.3f},
    {"se\\th.wav", [] { return whoosh(500, 2800, 0.07f, 0.16f, 1.2f); }, 0.7f},
    {"se\\tht.wav", [] { return whoosh(380, 1600, 0.04f, 0.09f, 1.5f); }, 0.65f},
    {"se\\bomb.wav", impact, 0.85f},
    {"se\\cancel.wav", cancel, 0.55f},
    {"se\\takara.wav", chime, 0.7f},
    {"se\\fire.wav", fire, 0.75f},
    {"se\\water.wav", water, 0.7f},
    {"se\\torunedo.wav", tornado, 0.7f},
    {"se\\thunder.wav", thunder, 0.85f},
};

}  // namespace

bool renderEffect(const std::string& gamePath, std::vector<int16_t>& pcm, std::string& error) {
  for (size_t i = 0; i < sizeof kEffects / sizeof kEffects[0]; ++i) {
    const Effect& e = kEffects[i];
    if (gamePath != e.path) continue;
    std::vector<float> samples;
    if (e.voices) {
      samples = sfx::render(e.voices(), kEffectRate, 0xEFF0000u + uint32_t(i));
    } else {
      music::Score score;
      if (!music::parseScore(kFanfare, score, error)) return false;
      samples = music::render(score, kEffectRate, false);
    }
    // limit is 1.4 s of samples and fade is 80 ms. Only longer renders are cut, and their last
    // fade samples ramp down linearly, so the very last sample (k = 0) becomes zero.
    const size_t limit = size_t(kEffectMaxSeconds * kEffectRate), fade = size_t(0.08 * kEffectRate);
    if (samples.size() > limit) {
      samples.resize(limit);
      for (size_t k = 0; k < fade; ++k) samples[limit - 1 - k] *= float(k) / float(fade);
    }
    // Trimming runs first so that cleanEdges can still drop a near-silent tail and fade whatever
    // end remains.
    sfx::cleanEdges(samples, kEffectRate);
    pcm = sfx::toPcm(samples, e.peak * sfx::kMixHeadroom);
    return true;
  }
  error = "no effect named " + gamePath;
  return false;
}

}  // namespace gen
