#include "platform/wav_file.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/byte_io.h"

namespace morvu {
namespace {
void put16(std::FILE* f, uint32_t x) { uint8_t b[2] = {uint8_t(x), uint8_t(x >> 8)}; std::fwrite(b, 1, 2, f); }
void put32(std::FILE* f, uint32_t x) { put16(f, x & 0xFFFF); put16(f, x >> 16); }
bool fail(std::string* e, const std::string& path, const char* why) {
  if (e) *e = path + ": " + why;
  return false;
}
}  // namespace

int32_t WavInfo::lengthMs() const {
  uint64_t bytesPerSecond = uint64_t(sampleRate) * channels * (bitsPerSample / 8);
  if (bytesPerSecond == 0) return 0;
  return int32_t((uint64_t(dataBytes) * 1000 + bytesPerSecond - 1) / bytesPerSecond);
}

bool readWavInfo(const std::string& path, WavInfo& out, std::string* error) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return fail(error, path, "missing");
  uint8_t head[12];
  if (std::fread(head, 1, 12, f.get()) != 12 || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
    return fail(error, path, "not a WAV file");
  bool haveFormat = false;
  for (;;) {
    uint8_t chunk[8];
    if (std::fread(chunk, 1, 8, f.get()) != 8) return fail(error, path, "no data chunk");
    uint32_t size = rd32(chunk + 4);
    if (!std::memcmp(chunk, "fmt ", 4)) {
      uint8_t fmt[16];
      if (size < 16 || std::fread(fmt, 1, 16, f.get()) != 16) return fail(error, path, "short format chunk");
      if (rd16(fmt) != 1) return fail(error, path, "not PCM");
      out.channels = rd16(fmt + 2);
      out.sampleRate = int(rd32(fmt + 4));
      out.bitsPerSample = rd16(fmt + 14);
      haveFormat = true;
      if (std::fseek(f.get(), long(size - 16 + (size & 1)), SEEK_CUR)) return fail(error, path, "short file");
    } else if (!std::memcmp(chunk, "data", 4)) {
      if (!haveFormat) return fail(error, path, "data before format");
      out.dataBytes = size;
      return true;
    } else if (std::fseek(f.get(), long(size + (size & 1)), SEEK_CUR)) {
      return fail(error, path, "short file");
    }
  }
}

bool writeWav(const std::string& path, int sampleRate, int channels, const std::vector<int16_t>& samples) {
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f.get());
  put32(f.get(), 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f.get());
  put32(f.get(), 16);
  put16(f.get(), 1);
  put16(f.get(), uint32_t(channels));
  put32(f.get(), uint32_t(sampleRate));
  put32(f.get(), uint32_t(sampleRate * channels * 2));
  put16(f.get(), uint32_t(channels * 2));
  put16(f.get(), 16);
  std::fwrite("data", 1, 4, f.get());
  put32(f.get(), dataBytes);
  for (int16_t s : samples) put16(f.get(), uint16_t(s));
  return std::ferror(f.get()) == 0;
}

}  // namespace morvu
