// Painting the stages' strip pictures from their collision grids, so that
// what the player sees is exactly where she can stand and climb.
#pragma once
#include <cstdint>

#include "canvas.h"
#include "world/stage_rules.h"
#include "world/tile_map.h"

namespace gen {

// The looks and arenas are the game's own rules by stage number.
using StageTheme = morvu::StageLook;
inline StageTheme stageTheme(int stageId) { return morvu::stageLook(stageId); }
using Arena = morvu::ArenaColumns;
inline Arena stageArena(int stageId) { return morvu::stageArena(stageId); }

// Colours of one theme: ground surface and body, outlines, ladders, props.
struct StagePalette {
  Colour top[3];    // surface band: lit, middle, shade
  Colour body[3];   // ground body: near the surface, middle, deep
  Colour speck;     // small stones and grit
  Colour outline;   // dark coloured outline of the ground
  Colour rail[3];   // ladders: lit, middle, outline
  int topDepth;     // thickness of the surface band in pixels
  bool paved;       // the surface band is cobbles or slabs (town street, crypt)
  bool bricks;      // the body is laid in courses (crypt)
};
const StagePalette& stagePalette(StageTheme theme);

// Cell lookup of a grid with everything outside empty.
inline int8_t gridCell(const morvu::TileMap& map, int column, int row) {
  if (column < 0 || row < 0 || column >= morvu::kMapColumns || row >= morvu::kMapRows) return morvu::CellEmpty;
  return map.at(column, row);
}

// Deterministic 0..1 value for a pixel or cell position.
float stageHash(int x, int y, uint32_t seed);

// Top row of the ground that reaches the bottom of the stage (-1 over a pit).
int stageGroundRow(const morvu::TileMap& map, int column);
// Ground level across columns c0..c1, or -1 when it is not level or has ladders.
int stageLevelGround(const morvu::TileMap& map, int c0, int c1);

// The backdrop and scenery of the far regions (caves, coast, snow).
void paintRegionScenery(Image& img, const morvu::TileMap& map, int stageId, StageTheme theme, int x0);
// The water line of the coast's water stages, painted over the ground.
void paintWaterLine(Image& img, const morvu::TileMap& map, int stageId, int x0);

// Paints the scenery behind the ground (houses, trees, pillars) over
// stage x from x0 into img (img.w pixels wide).
void paintStageScenery(Image& img, const morvu::TileMap& map, int stageId, int x0);

// Paints the ground, its surface and the ladders over stage x from x0.
void paintStageTerrain(Image& img, const morvu::TileMap& map, int stageId, int x0);

// The whole picture of stage x from x0 to x0 + width.
Image paintStage(const morvu::TileMap& map, int stageId, int x0, int width);

}  // namespace gen
