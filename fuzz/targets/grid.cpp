// A stage grid, read from memory by the loader's own reader (the first byte
// picks the digits a stage accepts).
#include <cstdio>

#include "fuzz_support.h"
#include "world/tile_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  if (size == 0) return 0;
  static TileMap map;
  const char* accepted = data[0] & 1 ? "01" : "0134";
  std::FILE* f = fuzz::memoryFile(data + 1, size - 1);
  bool tooLong = false;
  int count = readCollisionGrid(map, f, accepted, &tooLong);
  std::fclose(f);
  if (count < 0 || count > kMapCells) __builtin_trap();
  return 0;
}
