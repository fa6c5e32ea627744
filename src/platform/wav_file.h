// WAV files: the sound effects and music are 16-bit PCM.
#pragma once
#include <cstdint>
#include <cstdio>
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
// A data size beyond the end of the file is cut to what the file holds; only
// PCM of 1 to 8 channels, 8 to 32 bits and up to 384 kHz is taken.
bool readWavInfo(const std::string& path, WavInfo& out, std::string* error = nullptr);
// The same from an open file; `name` heads the error.
bool readWavInfo(std::FILE* f, const std::string& name, WavInfo& out, std::string* error = nullptr);
constexpr int kMaxWavChunks = 64;

// Writes 16-bit PCM samples (interleaved when channels is 2).
bool writeWav(const std::string& path, int sampleRate, int channels, const std::vector<int16_t>& samples);

}  // namespace morvu
