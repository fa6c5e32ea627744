/*
 * Turns a parsed Score into one mono float buffer. render sizes a dry bus and an echo-send bus
 * long enough for the longest release, two spare seconds and the echo repeats. It then adds every
 * note through renderNote and every drum hit through renderHit into both buses. A single delay
 * line reads the send bus, adds its repeats to the dry bus and feeds a darkened copy back into
 * itself. Last, the tail is either folded onto the start for looping or trimmed where it falls
 * silent.
 */
#include "music_synth.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "synth_blep.h"

namespace gen::music {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Both vectors have the same length and voices only add into them, so the order in which notes and
// hits are rendered does not change the mix; only send feeds the echo.
struct Buses {
  std::vector<float> dry, send;
};

// Samples past the bus end are cut off; samples before index 0 are skipped, but the envelope,
// vibrato and filter still advance through them.
void renderNote(const Instrument& in, const Note& n, double sps, int rate, long start, Buses& out) {
  const long size = long(out.dry.size());
  // Held part in samples, at least one: at 7200 samples per step, a 4-step note with gate 0.95
  // holds for 27360.
  const long hold = std::max(1L, long(n.length * sps * in.gate));
  // The extra sample lets the linear release reach exactly zero.
  const long total = hold + long(in.release * rate) + 1;
  const double base = 440.0 * std::pow(2.0, (n.pitch - 69) / 12.0) / rate;  // cycles per sample
  const double detuned = base * std::pow(2.0, in.detune / 1200.0);
  const double attack = in.attack * rate;
  // After decay seconds the excess over the sustain level has shrunk to about 0.37 of where it
  // started.
  const double fall = std::exp(-1.0 / std::max(1.0, double(in.decay) * rate));  // per-sample decay factor
  const double release = std::max(1.0, double(in.release) * rate);
  const long vibStart = long(in.vibDelay * rate);
  const double vibStep = kTwoPi * in.vibRate / rate, pwmStep = kTwoPi * 0.7 / rate;
  // With no cutoff lp is 1 and y follows v unchanged; 2600 Hz at 48000 Hz gives about 0.29.
  const double lp = in.cutoff > 0 ? 1.0 - std::exp(-kTwoPi * in.cutoff / rate) : 1.0;
  // Two summed oscillators could reach 1.2, so a detuned voice scales both by 0.6.
  const double amp = in.volume * n.velocity * (in.detune != 0 ? 0.6 : 1.0);
  // A triangle starting at phase 0.25 begins at 4*|0.25-0.5|-1 = 0, so the note starts without a
  // jump; the second oscillator is offset by 0.37 so the pair does not start in phase.
  double phase = in.wave == Wave::Triangle ? 0.25 : 0.0, phase2 = phase + 0.37, y = 0.0;
  double above = 1.0;  // how far the level still is above the sustain, 1 at the end of the attack
  double held = 0.0, releaseFrom = 0.0;
  // Vibrato runs as a rotating unit vector: no sine per sample.
  double vc = 1.0, vs = 0.0;
  const double rc = std::cos(vibStep), rs = std::sin(vibStep);
  for (long i = 0; i < total && start + i < size; ++i) {
    double env;
    if (i < hold) {
      if (i < attack) {
        env = i / attack;
      } else {
        env = in.sustain + (1.0 - in.sustain) * above;
        above *= fall;
      }
      held = env;
    } else {
      // Release falls linearly from the level actually reached, so a note shorter than its attack
      // releases from below full level.
      if (i == hold) releaseFrom = held;
      env = releaseFrom * std::max(0.0, 1.0 - (i - hold) / release);
    }
    double dt = base, dt2 = detuned;
    // The rotation turns only while vibrato is on, so the bend starts from a sine of 0 and fades
    // in over 0.3 s.
    if (in.vibDepth > 0 && i > vibStart) {
      double fade = std::min(1.0, (i - vibStart) / (0.3 * rate));
      double bend = 1.0 + 0.0577623 * in.vibDepth * fade * vs;  // semitones to a frequency ratio, linearised
      dt *= bend, dt2 *= bend;
      double c = vc * rc - vs * rs;
      vs = vs * rc + vc * rs;
      vc = c;
    }
    if (start + i < 0) continue;
    double v = 0.0;
    for (int osc = 0; osc < (in.detune != 0 ? 2 : 1); ++osc) {
      double& p = osc ? phase2 : phase;
      double d = osc ? dt2 : dt;
      switch (in.wave) {
        case Wave::Pulse: {
          double duty = in.pwm != 0 ? std::clamp(in.duty + in.pwm * std::sin(pwmStep * i), 0.05, 0.95) : in.duty;
          double s = p < duty ? 1.0 : -1.0;
          s += blep(p, d);
          // The falling edge sits at p == duty; shifting by 1 - duty and wrapping puts it at phase
          // 0 for the second blep call.
          double falling = p + 1.0 - duty;
          s -= blep(falling >= 1.0 ? falling - 1.0 : falling, d);
          v += s - (2.0 * duty - 1.0);  // without its offset a narrow pulse thumps at every note
          break;
        }
        case Wave::Triangle: v += 4.0 * std::fabs(p - 0.5) - 1.0; break;
        case Wave::Sine: v += std::sin(kTwoPi * p); break;
      }
      p += d;
      if (p >= 1.0) p -= 1.0;
    }
    y += lp * (v - y);
    float s = float(y * env * amp);
    out.dry[size_t(start + i)] += s;
    out.send[size_t(start + i)] += s * in.send;
  }
}

double drumLength(Drum d) {
  switch (d) {
    case Drum::Kick: return 0.3;
    case Drum::Snare: return 0.25;
    case Drum::Hat: return 0.06;
    case Drum::Open: return 0.35;
    case Drum::Tom: return 0.5;
    case Drum::Crash: return 1.8;
    case Drum::Rim: return 0.06;
    case Drum::Shaker: return 0.08;
  }
  return 0.3;
}

// Seeding by the hit's index gives each hit its own noise while every render repeats it exactly.
void renderHit(const Hit& h, float volume, float sendLevel, int rate, long start, uint32_t seed, Buses& out) {
  const long size = long(out.dry.size());
  const long total = long(drumLength(h.drum) * rate);
  const double ramp = 0.001 * rate;  // a millisecond's onset, so that a hit on the loop point does not click
  Rng rng(seed);
  double phase = 0.0, prevNoise = 0.0, lowNoise = 0.0;
  const double amp = volume * h.velocity;
  for (long i = 0; i < total && start + i < size; ++i) {
    double t = double(i) / rate;
    double white = rng.unit() * 2.0 - 1.0;
    double bright = white - prevNoise;  // first difference: hiss without the body
    prevNoise = white;
    lowNoise += 0.25 * (white - lowNoise);
    double v = 0.0;
    switch (h.drum) {
      case Drum::Kick: {
        // The pitch glides from 176 Hz down to 46 Hz.
        double f = 46.0 + 130.0 * std::exp(-t / 0.022);
        phase += f / rate;
        v = std::sin(kTwoPi * phase) * std::exp(-t / 0.13) + 0.25 * lowNoise * std::exp(-t / 0.004);
        break;
      }
      case Drum::Snare: {
        double f = 185.0 - 25.0 * std::min(1.0, t / 0.05);
        phase += f / rate;
        double tone = 4.0 * std::fabs(phase - std::floor(phase) - 0.5) - 1.0;
        v = 0.5 * (white * 0.7 + bright * 0.3) * std::exp(-t / 0.06) + 0.45 * tone * std::exp(-t / 0.035);
        break;
      }
      case Drum::Hat: v = 0.32 * bright * std::exp(-t / 0.011); break;
      case Drum::Open: v = 0.26 * bright * std::exp(-t / 0.08); break;
      case Drum::Tom: {
        double f = 92.0 + 70.0 * std::exp(-t / 0.05);
        phase += f / rate;
        v = 0.85 * std::sin(kTwoPi * phase) * std::exp(-t / 0.16) + 0.08 * lowNoise * std::exp(-t / 0.02);
        break;
      }
      case Drum::Crash: v = 0.3 * (bright * 0.7 + white * 0.3) * std::exp(-t / 0.5); break;
      case Drum::Rim: {
        phase += 1650.0 / rate;
        v = (0.35 * std::sin(kTwoPi * phase) + 0.25 * bright) * std::exp(-t / 0.009);
        break;
      }
      case Drum::Shaker: {
        double env = std::min(1.0, t / 0.012) * std::exp(-std::max(0.0, t - 0.012) / 0.018);
        v = 0.2 * bright * env;
        break;
      }
    }
    // Scaled before the index check, so the noise generator runs the same way for a hit that
    // starts before sample 0.
    v *= amp * std::min(1.0, i / ramp);
    if (start + i < 0) continue;
    out.dry[size_t(start + i)] += float(v);
    out.send[size_t(start + i)] += float(v * sendLevel);
  }
}

}  // namespace

long stepToSample(const Score& score, int rate, double step) {
  return std::lround(step * score.samplesPerStep(rate));
}

std::vector<float> render(const Score& score, int rate, bool loop) {
  const double sps = score.samplesPerStep(rate);
  const long length = stepToSample(score, rate, score.totalSteps);
  // At 48000 Hz and 100 bpm with 4 steps per beat, a step is 7200 samples and a 0.75-beat echo is
  // 21600.
  const long delay = std::max(1L, std::lround(score.echoBeats * score.stepsPerBeat * sps));
  double longestRelease = 0.0;
  for (const Instrument& in : score.instruments) longestRelease = std::max(longestRelease, double(in.release));
  // Repeats until feedback^k drops below 1e-4: feedback 0.3 gives ceil(7.65)+1 = 9; a wet echo
  // with no feedback needs one.
  double echoes = score.echoWet > 0 && score.echoFeedback > 0
                      ? std::ceil(std::log(1e-4) / std::log(score.echoFeedback)) + 1.0
                      : (score.echoWet > 0 ? 1.0 : 0.0);
  // The two seconds cover the longest drum, the 1.8 s crash.
  long tail = long((longestRelease + 2.0) * rate) + long(echoes * delay);
  Buses bus;
  bus.dry.assign(size_t(length + tail), 0.0f);
  bus.send.assign(bus.dry.size(), 0.0f);
  for (const Note& n : score.notes)
    renderNote(score.instruments[size_t(n.instrument)], n, sps, rate, stepToSample(score, rate, n.step), bus);
  for (size_t i = 0; i < score.hits.size(); ++i) {
    const Hit& h = score.hits[i];
    renderHit(h, score.drumVolume, score.drumSend, rate, stepToSample(score, rate, h.step),
              0x5EED0000u + uint32_t(i) * 2654435761u, bus);
  }
  // The echo feeds back through a gentle low-pass, so repeats grow darker as they fade.
  std::vector<float> line(bus.dry.size(), 0.0f);
  const float feedback = float(score.echoFeedback), wet = float(score.echoWet);
  // Damping 0 lets repeats through unfiltered; damping 1 holds dark at zero and silences the
  // feedback.
  const float keep = float(1.0 - score.echoDamp);
  float dark = 0.0f;
  for (size_t n = 0; n < line.size(); ++n) {
    // The first repeat reaches the dry bus unfiltered; only the fed-back copy passes the low-pass,
    // once more on every round.
    float back = n >= size_t(delay) ? line[n - size_t(delay)] : 0.0f;
    dark += keep * (back - dark);
    bus.dry[n] += wet * back;
    line[n] = bus.send[n] + feedback * dark;
  }
  std::vector<float>& out = bus.dry;
  if (loop) {
    // Sample 230 of a 100-sample score adds onto sample 30; a tail several lengths long wraps more
    // than once.
    for (size_t n = size_t(length); n < out.size(); ++n) out[n % size_t(length)] += out[n];
    out.resize(size_t(length));
  } else {
    size_t end = out.size();
    while (end > 0 && std::fabs(out[end - 1]) < 1e-4f) --end;
    out.resize(end);
  }
  return out;
}

}  // namespace gen::music
