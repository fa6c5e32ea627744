// WAV files: the sound effects and music are 16-bit PCM.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace morvu {

struct WavInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  uint32_t dataBytes = 0;
  // Length in milliseconds, rounded up.
  int32_t lengthMs() const;
};

// Reads the header of a PCM WAV file; false if it is missing or not PCM.
bool readWavInfo(const std::string& path, WavInfo& out, std::string* error = nullptr);

// Writes 16-bit PCM samples (interleaved when channels is 2).
bool writeWav(const std::string& path, int sampleRate, int channels, const std::vector<int16_t>& samples);

}  // namespace morvu
