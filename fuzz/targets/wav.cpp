// A sound file's header, read from memory by the game's WAV reader.
#include <cstdio>

#include "fuzz_support.h"
#include "platform/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  std::FILE* f = fuzz::memoryFile(data, size);
  WavInfo info;
  std::string error;
  bool ok = readWavInfo(f, "fuzz.wav", info, &error);
  std::fclose(f);
  // The sound's length decides when it counts as finished; it is never negative.
  if (ok && (info.lengthMs() < 0 || info.dataBytes > size)) __builtin_trap();
  return 0;
}
