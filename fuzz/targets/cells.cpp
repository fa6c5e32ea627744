// A picture cut into cells, as the game's sheets are: the first four bytes
// give the columns, rows and cell size, the rest is the BMP file.
#include <array>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvu;
  if (size < 4) return 0;
  const int columns = data[0] % 17, rows = data[1] % 17, cellWidth = data[2], cellHeight = data[3];
  fuzz::putFile("savedata\\fuzz.bmp", data + 4, size - 4);
  Platform& dx = fuzz::platform();
  std::array<int, 16 * 16> handles{};
  handles.fill(-1);
  const int count = columns * rows;
  if (dx.LoadDivGraph("savedata\\fuzz.bmp", count, columns, rows, cellWidth, cellHeight, handles.data()) == 0) {
    for (int i = 0; i < count; ++i) {
      if (!dx.graphLoaded(handles[size_t(i)])) continue;
      // A cell handed out lies inside the picture's cells as asked.
      if (dx.graphWidth(handles[size_t(i)]) != cellWidth || dx.graphHeight(handles[size_t(i)]) != cellHeight)
        __builtin_trap();
      dx.DrawGraph(0, 0, handles[size_t(i)], 1);
    }
  }
  // Every picture and handle let go, so the next input's file is read anew.
  dx.InitGraph();
  return 0;
}
