// Draws the desktop icon from the game's own title portrait of the heroine:
// her head and shoulders on a rounded night-blue plate, transparent around it.
//   morvu_icon GAME_DIR OUT.png [SIZE]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: morvu_icon GAME_DIR OUT.png [SIZE]\n");
    return 2;
  }
  const int size = argc > 3 ? std::atoi(argv[3]) : 128;
  if (size < 16 || size > 1024) return 2;
  morvu::Picture portrait;
  std::string error;
  if (!morvu::readBmp(morvu::mapPath(argv[1], "acobmp\\tatiaco.bmp"), portrait, &error)) {
    std::fprintf(stderr, "morvu_icon: %s\n", error.c_str());
    return 1;
  }
  // The square at the top of the portrait holds her head and shoulders.
  const int crop = std::min(portrait.width, portrait.height);
  const int margin = size / 16;
  const double radius = size / 5.0;
  std::vector<uint32_t> out(size_t(size) * size, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Rounded plate: distance outside the inner rectangle of the corners.
      double dx = std::max({0.0, radius - x - 0.5, x + 0.5 - (size - radius)});
      double dy = std::max({0.0, radius - y - 0.5, y + 0.5 - (size - radius)});
      double cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5, 0.0, 1.0);
      if (cover <= 0) continue;
      int shade = 40 + 60 * y / size;
      uint32_t c = uint32_t(20 + shade / 3) << 16 | uint32_t(24 + shade / 2) << 8 | uint32_t(60 + shade);
      int sx = (x - margin) * crop / (size - 2 * margin);
      int sy = (y - margin) * crop / (size - 2 * margin);
      if (sx >= 0 && sy >= 0 && sx < crop && sy < portrait.height) {
        uint32_t p = portrait.pixels[size_t(sy) * portrait.width + sx] & 0xFFFFFF;
        if (p != 0) c = p;  // pure black is the portrait's transparent colour
      }
      out[size_t(y) * size + x] = uint32_t(std::lround(cover * 255)) << 24 | c;
    }
  }
  if (!morvu::writePng(argv[2], size, size, out.data(), true)) {
    std::fprintf(stderr, "morvu_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
