#include "sound_review.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace gen {
namespace {

constexpr int kFftSize = 1024;

void fft(std::vector<std::complex<float>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    float angle = -6.2831853f / float(len);
    std::complex<float> step(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<float> w(1.0f, 0.0f);
      for (size_t k = 0; k < len / 2; ++k, w *= step) {
        std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Dark blue through violet and orange to pale yellow as the level rises.
Colour heat(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const Colour stops[] = {rgb(8, 8, 24), rgb(40, 20, 110), rgb(150, 40, 140), rgb(240, 120, 40), rgb(255, 240, 170)};
  float x = t * 4.0f;
  int i = std::min(3, int(x));
  return mix(stops[i], stops[i + 1], x - float(i));
}

void bigLabel(Image& img, int x, int y, const std::string& text, Colour c) {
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
    size_t from = size_t(x * perColumn), to = std::max(from + 1, size_t((x + 1) * perColumn));
    int lo = 0, hi = 0;
    double sum = 0.0;
    for (size_t i = from; i < to && i < pcm.size(); ++i) {
      lo = std::min<int>(lo, pcm[i]), hi = std::max<int>(hi, pcm[i]);
      sum += double(pcm[i]) * pcm[i];
    }
    double rms = std::sqrt(sum / double(to - from));
    int yHi = mid - hi * (waveHeight / 2) / 32768, yLo = mid - lo * (waveHeight / 2) / 32768;
    for (int y = yHi; y <= yLo; ++y) img.set(x, y, rgb(90, 160, 220));
    int r = int(rms * (waveHeight / 2) / 32768);
    for (int y = mid - r; y <= mid + r; ++y) img.set(x, y, rgb(180, 220, 255));
    img.set(x, mid, rgb(70, 70, 80));
  }
  // Spectrogram: one windowed transform per column, rows spaced by octave from 40 Hz up.
  const int specTop = top + waveHeight + gap;
  const double lowHz = 40.0, highHz = rate / 2.0;
  std::vector<std::complex<float>> buf(kFftSize);
  std::vector<float> window(kFftSize);
  for (int i = 0; i < kFftSize; ++i) window[size_t(i)] = 0.5f - 0.5f * std::cos(6.2831853f * float(i) / kFftSize);
  for (int x = 0; x < width; ++x) {
    long centre = long((x + 0.5) * perColumn);
    for (int i = 0; i < kFftSize; ++i) {
      long at = centre - kFftSize / 2 + i;
      float s = (at >= 0 && at < long(pcm.size())) ? pcm[size_t(at)] / 32768.0f : 0.0f;
      buf[size_t(i)] = {s * window[size_t(i)], 0.0f};
    }
    fft(buf);
    for (int y = 0; y < spectrumHeight; ++y) {
      double f0 = lowHz * std::pow(highHz / lowHz, double(spectrumHeight - 1 - y) / spectrumHeight);
      double f1 = lowHz * std::pow(highHz / lowHz, double(spectrumHeight - y) / spectrumHeight);
      int b0 = int(f0 * kFftSize / rate), b1 = std::max(b0 + 1, int(f1 * kFftSize / rate));
      float power = 0.0f;
      for (int b = b0; b < b1 && b < kFftSize / 2; ++b) power = std::max(power, std::norm(buf[size_t(b)]));
      float db = 10.0f * std::log10(power + 1e-12f);
      img.set(x, specTop + y, heat((db + 40.0f) / 70.0f));
    }
  }
  for (const SoundMark& m : marks) {
    int x = int(double(m.sample) / std::max<size_t>(1, pcm.size()) * width);
    for (int y = top; y < img.h; y += 2) img.set(x, y, rgb(255, 255, 255));
    bigLabel(img, x + 3, top + 2, m.label, rgb(255, 230, 120));
  }
  return img;
}

}  // namespace gen
