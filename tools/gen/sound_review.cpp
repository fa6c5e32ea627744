/*
 * Draws a review picture of 16-bit audio: a title, a waveform band, a spectrogram on a logarithmic
 * frequency axis, dotted lines at each C and vertical marks. Each image column stands for
 * pcm.size() / width samples. The waveform reads those samples directly, while the spectrogram
 * takes one Hann-windowed 1024-point transform centred on the column, zero-filled past either end
 * of the clip. One Fft with precomputed twiddles serves every column.
 */
#include "sound_review.h"

#include <algorithm>
#include <cmath>

namespace gen {
namespace {

constexpr int kFftSize = 1024;

// In-place radix-2 transform with a table of twiddles (std::complex products are slow
// without fast-math, and a track needs a few thousand transforms).
class Fft {
 public:
  // The sines are negated, giving the forward transform. Only n/2 twiddles are needed, because
  // each stage reads them at k * stride with k below len/2.
  explicit Fft(size_t n) : n_(n), cos_(n / 2), sin_(n / 2) {
    for (size_t k = 0; k < n / 2; ++k) {
      cos_[k] = std::cos(6.283185307179586 * double(k) / double(n));
      sin_[k] = -std::sin(6.283185307179586 * double(k) / double(n));
    }
  }
  void run(std::vector<float>& re, std::vector<float>& im) const {
    // Bit-reversal reorder: j is kept equal to i with its bits reversed, and only i < j swaps, so
    // each pair swaps once. With n = 8, i = 1 pairs with j = 4.
    for (size_t i = 1, j = 0; i < n_; ++i) {
      size_t bit = n_ >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(re[i], re[j]), std::swap(im[i], im[j]);
    }
    for (size_t len = 2; len <= n_; len <<= 1) {
      size_t stride = n_ / len;
      for (size_t i = 0; i < n_; i += len)
        for (size_t k = 0; k < len / 2; ++k) {
          float wr = cos_[k * stride], wi = sin_[k * stride];
          size_t a = i + k, b = a + len / 2;
          float vr = re[b] * wr - im[b] * wi, vi = re[b] * wi + im[b] * wr;
          re[b] = re[a] - vr, im[b] = im[a] - vi;
          re[a] += vr, im[a] += vi;
        }
    }
  }

 private:
  size_t n_;
  std::vector<float> cos_, sin_;
};

// Dark blue through violet and orange to pale yellow as the level rises.
Colour heat(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const Colour stops[] = {rgb(8, 8, 24), rgb(40, 20, 110), rgb(150, 40, 140), rgb(240, 120, 40), rgb(255, 240, 170)};
  // t is spread over four segments, and i stops at 3 so that t = 1 lands at the end of the last
  // segment. For t = 0.6, x = 2.4 and the colour lies 40% of the way from violet to orange.
  float x = t * 4.0f;
  int i = std::min(3, int(x));
  return mix(stops[i], stops[i + 1], x - float(i));
}

void bigLabel(Image& img, int x, int y, const std::string& text, Colour c) {
  // The text is drawn in white on a scratch image 4 pixels per character plus one wide and 6 tall;
  // each set pixel then becomes a 2 x 2 block of colour c.
  Image small(int(text.size()) * 4 + 1, 6);
  drawLabel(small, 0, 0, text, rgb(255, 255, 255));
  for (int yy = 0; yy < small.h * 2; ++yy)
    for (int xx = 0; xx < small.w * 2; ++xx)
      if (small.get(xx / 2, yy / 2)) img.set(x + xx, y + yy, c);
}

}  // namespace

Image soundPicture(const std::vector<int16_t>& pcm, int rate, const std::string& title,
                   const std::vector<SoundMark>& marks, int width, int waveHeight, int spectrumHeight) {
  const int top = 18, gap = 4;
  Image img(width, top + waveHeight + gap + spectrumHeight + 2, rgb(24, 24, 30));
  bigLabel(img, 4, 3, title, rgb(230, 230, 230));
  const double perColumn = double(pcm.size()) / width;
  const int mid = top + waveHeight / 2;
  for (int x = 0; x < width; ++x) {
    // to is at least from + 1, so each column reads a sample even when the clip is shorter than
    // the picture is wide.
    size_t from = size_t(x * perColumn), to = std::max(from + 1, size_t((x + 1) * perColumn));
    int lo = 0, hi = 0;
    double sum = 0.0;
    for (size_t i = from; i < to && i < pcm.size(); ++i) {
      lo = std::min<int>(lo, pcm[i]), hi = std::max<int>(hi, pcm[i]);
      sum += double(pcm[i]) * pcm[i];
    }
    double rms = std::sqrt(sum / double(to - from));
    // Full scale, 32768, maps to half the band: with waveHeight 60, a peak of 16384 lands 15
    // pixels above mid.
    int yHi = mid - hi * (waveHeight / 2) / 32768, yLo = mid - lo * (waveHeight / 2) / 32768;
    for (int y = yHi; y <= yLo; ++y) img.set(x, y, rgb(90, 160, 220));
    int r = int(rms * (waveHeight / 2) / 32768);
    for (int y = mid - r; y <= mid + r; ++y) img.set(x, y, rgb(180, 220, 255));
    img.set(x, mid, rgb(70, 70, 80));
  }
  // Spectrogram: one windowed transform per column, rows spaced by octave from 40 Hz up.
  const int specTop = top + waveHeight + gap;
  const double lowHz = 40.0, highHz = rate / 2.0;
  const Fft fft(kFftSize);
  std::vector<float> re(kFftSize), im(kFftSize), window(kFftSize);
  for (int i = 0; i < kFftSize; ++i) window[size_t(i)] = 0.5f - 0.5f * std::cos(6.2831853f * float(i) / kFftSize);
  std::vector<int> binFrom(static_cast<size_t>(spectrumHeight)), binTo(static_cast<size_t>(spectrumHeight));
  for (int y = 0; y < spectrumHeight; ++y) {
    // Row y spans f0 to f1 on a geometric scale, from 40 Hz at the bottom to half the rate at the
    // top. binTo is at least binFrom + 1, so each low row still reads one bin, and it never passes
    // n/2.
    double f0 = lowHz * std::pow(highHz / lowHz, double(spectrumHeight - 1 - y) / spectrumHeight);
    double f1 = lowHz * std::pow(highHz / lowHz, double(spectrumHeight - y) / spectrumHeight);
    binFrom[size_t(y)] = int(f0 * kFftSize / rate);
    binTo[size_t(y)] = std::min(kFftSize / 2, std::max(binFrom[size_t(y)] + 1, int(f1 * kFftSize / rate)));
  }
  for (int x = 0; x < width; ++x) {
    long centre = long((x + 0.5) * perColumn);
    for (int i = 0; i < kFftSize; ++i) {
      long at = centre - kFftSize / 2 + i;
      float s = (at >= 0 && at < long(pcm.size())) ? pcm[size_t(at)] / 32768.0f : 0.0f;
      re[size_t(i)] = s * window[size_t(i)], im[size_t(i)] = 0.0f;
    }
    fft.run(re, im);
    for (int y = 0; y < spectrumHeight; ++y) {
      float power = 0.0f;
      // The loudest bin in the row is taken rather than the sum, so a pure tone stays bright
      // however many bins a high row covers.
      for (int b = binFrom[size_t(y)]; b < binTo[size_t(y)]; ++b)
        power = std::max(power, re[size_t(b)] * re[size_t(b)] + im[size_t(b)] * im[size_t(b)]);
      float db = 10.0f * std::log10(power + 1e-12f);
      // The 1e-12 floor keeps log10 away from zero; -40 dB maps to the darkest colour and +30 dB
      // to the lightest.
      img.set(x, specTop + y, heat((db + 40.0f) / 70.0f));
    }
  }
  // Octave lines at every C, so that a reader can tell the register of each voice.
  for (int octave = 1; octave <= 8; ++octave) {
    double hz = 32.703 * std::pow(2.0, octave - 1);
    // The first C, 32.703 Hz, lies below 40 Hz and is skipped.
    if (hz < lowHz || hz > highHz) continue;
    int y = specTop + spectrumHeight - 1 - int(std::log(hz / lowHz) / std::log(highHz / lowHz) * spectrumHeight);
    for (int x = 0; x < width; x += 3) img.set(x, y, rgb(120, 200, 120));
    bigLabel(img, 2, y - 11, "C" + std::to_string(octave), rgb(150, 230, 150));
  }
  for (const SoundMark& m : marks) {
    int x = int(double(m.sample) / std::max<size_t>(1, pcm.size()) * width);
    if (m.label.empty()) {  // a bar line: a short tick above the waveform
      for (int y = top; y < top + 6; ++y) img.set(x, y, rgb(150, 150, 160));
      continue;
    }
    for (int y = top; y < img.h; y += 2) img.set(x, y, rgb(255, 255, 255));
    bigLabel(img, x + 3, top + 8, m.label, rgb(255, 230, 120));
  }
  return img;
}

}  // namespace gen
