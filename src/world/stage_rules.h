// Everything decided by a stage's number alone: its region, the look the
// content generator paints it in, its boss arena, water, weather and music.
// The game, the generator and the tools all ask here.
#pragma once
#include <cstdint>

namespace morvu {

// The four parts of the world a player explores, each with its own
// secrets, shortcuts and bosses. The town counts with its fields.
enum class Region : uint8_t { Fields, Underground, Coast, Snowfields };
constexpr int kRegionCount = 4;

// The painted look of a stage's strips.
enum class StageLook : uint8_t { Town, Grass, Highland, Sunset, Forest, Crypt, Underground, Coast, Snow };

// What is drawn over the play field.
enum class Overlay : uint8_t { None, Water, Snow, DoubleSnow, HeavySnow };

// A boss arena's stretch of the stage, in columns (none when first > last).
struct ArenaColumns {
  int firstColumn = 1, lastColumn = 0;
};

constexpr float kWaterLine = 288;  // y in px below which water stages slow her

// Numbers outside the four regions count as the fields.
Region stageRegion(int stageId);
StageLook stageLook(int stageId);
ArenaColumns stageArena(int stageId);
Overlay stageOverlay(int stageId);
// Stages whose lower part is under water (below kWaterLine).
bool isWaterStage(int stageId);
// The looping music track (1 to 6) of a stage number.
int stageTrack(int stageId);

}  // namespace morvu
