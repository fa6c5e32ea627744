// Pictures of sounds for the review folder: a waveform over a spectrogram, with marks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace gen {

struct SoundMark {
  long sample = 0;
  std::string label;  // empty: a small tick, such as a bar line
};

// The waveform (peak per column) on top, a spectrogram on a logarithmic frequency axis
// below it, the title above and the marks as labelled vertical lines.
Image soundPicture(const std::vector<int16_t>& pcm, int rate, const std::string& title,
                   const std::vector<SoundMark>& marks, int width, int waveHeight, int spectrumHeight);

}  // namespace gen
