/*
 * Reads the header of a RIFF/WAVE file chunk by chunk until the data chunk, checking the fmt chunk
 * on the way, and reports the first problem as "path: reason". The length in milliseconds comes
 * from the format and the data size. writeWav writes the fixed 44-byte header for 16-bit PCM
 * followed by the samples.
 */
#include "platform/wav_file.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/byte_io.h"

namespace morvu {
namespace {
// Writes little-endian, as RIFF requires. put32 writes the low half first.
void put16(std::FILE* f, uint32_t x) { uint8_t b[2] = {uint8_t(x), uint8_t(x >> 8)}; std::fwrite(b, 1, 2, f); }
void put32(std::FILE* f, uint32_t x) { put16(f, x & 0xFFFF); put16(f, x >> 16); }
bool fail(std::string* e, const std::string& path, const char* why) {
  if (e) *e = path + ": " + why;
  return false;
}
}  // namespace

int32_t WavInfo::lengthMs() const {
  if (sampleRate <= 0 || channels <= 0 || bitsPerSample < 8) return 0;
  uint64_t bytesPerSecond = uint64_t(sampleRate) * uint64_t(channels) * uint64_t(bitsPerSample / 8);
  // Rounds up. For example, 44100 Hz stereo 16-bit is 176400 bytes a second, so 176401 data bytes
  // give 1001 ms.
  uint64_t ms = (uint64_t(dataBytes) * 1000 + bytesPerSecond - 1) / bytesPerSecond;
  return int32_t(std::min<uint64_t>(ms, INT32_MAX));
}

bool readWavInfo(const std::string& path, WavInfo& out, std::string* error) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return fail(error, path, "missing");
  return readWavInfo(f.get(), path, out, error);
}

bool readWavInfo(std::FILE* f, const std::string& name, WavInfo& out, std::string* error) {
  uint8_t head[12];
  if (std::fread(head, 1, 12, f) != 12 || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
    return fail(error, name, "not a WAV file");
  WavInfo info;
  bool haveFormat = false;
  // A real file has a handful of chunks before its samples.
  for (int chunks = 0; chunks < kMaxWavChunks; ++chunks) {
    uint8_t chunk[8];
    if (std::fread(chunk, 1, 8, f) != 8) return fail(error, name, "no data chunk");
    uint32_t size = rd32(chunk + 4);
    if (!std::memcmp(chunk, "fmt ", 4)) {
      uint8_t fmt[16];
      if (size < 16 || std::fread(fmt, 1, 16, f) != 16) return fail(error, name, "short format chunk");
      if (rd16(fmt) != 1) return fail(error, name, "not PCM");
      info.channels = rd16(fmt + 2);
      // A rate above INT32_MAX is clamped before it is converted to int, and then fails the 384000
      // limit below.
      info.sampleRate = int(std::min<uint32_t>(rd32(fmt + 4), INT32_MAX));
      info.bitsPerSample = rd16(fmt + 14);
      if (info.channels < 1 || info.channels > 8 || info.bitsPerSample < 8 || info.bitsPerSample > 32 ||
          info.bitsPerSample % 8 != 0 || info.sampleRate < 1 || info.sampleRate > 384000)
        return fail(error, name, "unsupported PCM format");
      haveFormat = true;
      // Skips whatever the fmt chunk holds beyond 16 bytes, plus the pad byte that follows an
      // odd-sized chunk.
      if (std::fseek(f, long(size - 16) + long(size & 1), SEEK_CUR)) return fail(error, name, "short file");
    } else if (!std::memcmp(chunk, "data", 4)) {
      if (!haveFormat) return fail(error, name, "data before format");
      // A header that promises more samples than the file holds (a cut-off
      // copy) is taken at what is there, so the length is what plays.
      info.dataBytes = size;
      // Measures what remains from here to the end of the file. The file is left positioned at its
      // end.
      long here = std::ftell(f);
      if (here >= 0 && std::fseek(f, 0, SEEK_END) == 0) {
        long end = std::ftell(f);
        // For example, a header claiming 100000 bytes with only 40000 left in the file gives
        // dataBytes = 40000.
        if (end >= here) info.dataBytes = uint32_t(std::min<uint64_t>(size, uint64_t(end - here)));
      }
      out = info;
      return true;
    } else if (std::fseek(f, long(size) + long(size & 1), SEEK_CUR)) {
      return fail(error, name, "short file");
    }
  }
  // Reached after kMaxWavChunks chunks without a data chunk.
  return fail(error, name, "no data chunk");
}

bool writeWav(const std::string& path, int sampleRate, int channels, const std::vector<int16_t>& samples) {
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f.get());
  // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus the
  // samples.
  put32(f.get(), 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f.get());
  put32(f.get(), 16);
  put16(f.get(), 1);
  put16(f.get(), uint32_t(channels));
  put32(f.get(), uint32_t(sampleRate));
  // Byte rate, then block align (bytes per frame across all channels).
  put32(f.get(), uint32_t(sampleRate * channels * 2));
  put16(f.get(), uint32_t(channels * 2));
  put16(f.get(), 16);
  std::fwrite("data", 1, 4, f.get());
  put32(f.get(), dataBytes);
  for (int16_t s : samples) put16(f.get(), uint16_t(s));
  // Failures of fwrite only show here, through the stream's error flag.
  return std::ferror(f.get()) == 0;
}

}  // namespace morvu
