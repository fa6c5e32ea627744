/*
 * Renders sfx voices one by one into a single float buffer, adding each at its start offset so
 * that overlapping voices sum. The buffer grows whenever a voice ends later than anything before
 * it. One Rng runs through all voices in order, so a noise voice's values depend on the draws made
 * by earlier voices. cleanEdges and toPcm are separate passes the caller runs afterwards.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "synth_blep.h"

namespace gen::sfx {
namespace {

constexpr double kPi = 3.141592653589793;

// State-variable filter in its trapezoidal form: stays stable while the cutoff sweeps.
struct Svf {
  double ic1 = 0, ic2 = 0;
  // ic1 and ic2 carry the filter's state between samples, so each voice needs its own Svf. The
  // cutoff is capped at 0.45 of the rate before the tangent, and k = 1 / q makes a higher
  // resonance narrow the band.
  double run(double x, double cutoff, double q, int rate, Filter mode) {
    double g = std::tan(kPi * std::min(cutoff, 0.45 * rate) / rate), k = 1.0 / q;
    double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (mode) {
      case Filter::LowPass: return v2;
      case Filter::BandPass: return v1;
      case Filter::HighPass: return x - k * v1 - v2;
      case Filter::None: break;
    }
    return x;
  }
};

void renderVoice(const Voice& v, int rate, Rng& rng, std::vector<float>& out) {
  const long start = std::lround(v.start * rate);
  const long total = long(v.length() * rate);
  const double attack = std::max(1.0, double(v.attack) * rate), hold = double(v.hold) * rate;
  const double decay = std::max(1.0, double(v.decay) * rate);
  const double hpCoef = v.highpass > 0 ? std::exp(-2.0 * kPi * v.highpass / rate) : 0.0;
  if (out.size() < size_t(start + total)) out.resize(size_t(start + total), 0.0f);
  double phase = 0.0, octaves = 0.0, slide = v.slide, noise = 0.0, hpIn = 0.0, hpOut = 0.0;
  double duty = v.duty;
  Svf svf;
  for (long i = 0; i < total; ++i) {
    const double t = double(i) / rate;
    double env;
    if (i < attack) env = i / attack;
    else if (i < attack + hold) env = 1.0 + v.punch * (1.0 - (i - attack) / std::max(1.0, hold));
    else {
      double u = std::min(1.0, (i - attack - hold) / decay);
      env = (1.0 - u) * (1.0 - u);  // reaches exactly zero with no corner
    }
    // Slide, jump, vibrato and the floor are applied each sample to a fresh copy of the base
    // pitch; the slide's octaves are advanced only after they are used.
    double freq = v.freq * std::exp2(octaves);
    if (v.jumpAt > 0 && t >= v.jumpAt) freq *= v.jumpRatio;
    if (v.vibDepth > 0) freq *= std::exp2(v.vibDepth / 12.0 * std::sin(2 * kPi * v.vibRate * t));
    freq = std::max(double(v.minFreq), freq);
    octaves += slide / rate;
    slide += double(v.slideAccel) / rate;
    duty = std::clamp(duty + double(v.dutySweep) / rate, 0.05, 0.95);
    const double dt = std::min(0.5, freq / rate);
    double s = 0.0;
    switch (v.wave) {
      case Wave::Square:
        // The two band-limited steps smooth the rising edge at phase 0 and the falling edge at
        // phase duty. Subtracting 2 * duty - 1 removes the offset: duty 0.25, whose mean is -0.5,
        // is lifted by 0.5.
        s = (phase < duty ? 1.0 : -1.0) + blep(phase, dt) - blep(std::fmod(phase + 1.0 - duty, 1.0), dt);
        s -= 2.0 * duty - 1.0;
        break;
      case Wave::Saw: s = 2.0 * phase - 1.0 - blep(phase, dt); break;
      case Wave::Triangle: s = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
      case Wave::Sine: s = std::sin(2 * kPi * phase); break;
      case Wave::Noise: s = noise; break;
    }
    phase += freq / rate;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      // Noise holds each random value for one period of freq; at or above the rate, it is redrawn
      // every sample.
      if (v.wave == Wave::Noise) noise = rng.unit() * 2.0 - 1.0;
    }
    if (v.wave == Wave::Noise && freq >= rate) noise = rng.unit() * 2.0 - 1.0;
    if (v.filter != Filter::None) {
      double progress = t / std::max(1e-3f, v.length());
      // The cutoff moves geometrically: halfway through a 5000 to 1200 Hz sweep it is about 2449
      // Hz.
      double cutoff = v.cutoffEnd > 0 ? v.cutoff * std::pow(double(v.cutoffEnd) / v.cutoff, progress) : v.cutoff;
      if (v.wobbleDepth > 0) cutoff *= std::exp2(v.wobbleDepth * std::sin(2 * kPi * v.wobbleRate * t));
      s = svf.run(s, cutoff, v.resonance, rate, v.filter);
    }
    if (v.highpass > 0) {
      hpOut = hpCoef * (hpOut + s - hpIn);
      hpIn = s;
      s = hpOut;
    }
    out[size_t(start + i)] += float(s * env * v.level);
  }
}

}  // namespace

std::vector<float> render(const std::vector<Voice>& voices, int rate, uint32_t seed) {
  std::vector<float> out;
  Rng rng(seed);
  for (const Voice& v : voices) renderVoice(v, rate, rng, out);
  return out;
}

void cleanEdges(std::vector<float>& samples, int rate) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  size_t end = samples.size();
  while (end > 0 && std::fabs(samples[end - 1]) < peak * 2e-4f) --end;
  samples.resize(end);
  const size_t in = size_t(0.001 * rate), out = size_t(0.006 * rate);
  for (size_t i = 0; i < std::min(in, samples.size()); ++i) samples[i] *= float(i) / float(in);
  for (size_t i = 0; i < std::min(out, samples.size()); ++i)
    samples[samples.size() - 1 - i] *= float(i) / float(out);
}

std::vector<int16_t> toPcm(const std::vector<float>& samples, float peak, float rms) {
  double top = 0.0, sum = 0.0;
  for (float s : samples) {
    top = std::max(top, double(std::fabs(s)));
    sum += double(s) * s;
  }
  // Silent input gives a gain of 0 and all-zero output. Results are clamped to ±32767, so -32768
  // never appears. With a top of 2.0 and a peak of 0.5, the gain is 0.25.
  double gain = top > 0 ? peak / top : 0.0;
  if (rms > 0 && sum > 0) gain = std::min(gain, rms / std::sqrt(sum / double(samples.size())));
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    pcm[i] = int16_t(std::clamp(std::lround(samples[i] * gain * 32767.0), -32767L, 32767L));
  return pcm;
}

}  // namespace gen::sfx
