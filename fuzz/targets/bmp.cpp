// A picture file, read from memory by the game's BMP reader.
#include <cstdio>

#include "fuzz_support.h"
#include "platform/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  std::FILE* f = fuzz::memoryFile(data, size);
  Picture p;
  std::string error;
  bool ok = readBmp(f, "fuzz.bmp", p, &error);
  std::fclose(f);
  if (ok && (p.width <= 0 || p.height <= 0 || p.pixels.size() != size_t(p.width) * size_t(p.height)))
    __builtin_trap();
  return 0;
}
