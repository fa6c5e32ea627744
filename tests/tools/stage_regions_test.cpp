#include <gtest/gtest.h>

#include "stage_art.h"
#include "world/tile_map.h"

namespace gen {
namespace {

using morvu::kCellSize;

// A strip of ground at row 11 with a pit in columns 8 to 10.
morvu::TileMap groundWithPit() {
  morvu::TileMap map;
  for (int c = 0; c < 20; ++c)
    for (int r = 11; r < morvu::kMapRows; ++r)
      if (c < 8 || c > 10) map.set(c, r, morvu::CellSolid);
  return map;
}

TEST(StageRegions, LaterRegionsAreOpaqueAndOnlyWaterStagesShowTheWaterLine) {
  const morvu::TileMap map = groundWithPit();
  struct Case {
    int stage;
    bool opaqueSky, waterLine;
  };
  // A cave covers the sky; the coast and the snow show it above their horizons.
  const Case cases[] = {{30, true, false}, {38, false, false}, {43, false, true}, {60, false, false}};
  for (const Case& k : cases) {
    const Image img = paintStage(map, k.stage, 0, 640);
    EXPECT_EQ(img.get(100, 40) != kClear, k.opaqueSky) << k.stage;
    // Nothing lets the sky through inside the pit below the ground line.
    EXPECT_NE(img.get(9 * kCellSize + 16, 420), kClear) << k.stage;
    // The foam of the water line, a wave of one pixel either side of y 287.
    int foam = 0;
    for (int x = 0; x < 640; ++x)
      for (int y = 286; y <= 288; ++y)
        if (img.get(x, y) == rgb(236, 250, 255)) {
          ++foam;
          break;
        }
    EXPECT_EQ(foam == 640, k.waterLine) << k.stage << ": foam in " << foam << " columns";
  }
}

}  // namespace
}  // namespace gen
