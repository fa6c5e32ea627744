// State of the world: the current stage, its grid, camera, background,
// exits, doors, service spots and music.
#pragma once
#include <array>
#include <cstdint>

#include "world/tile_map.h"

namespace morvu {

// A stage-edge exit. A negative y keeps the side's default arrival height.
struct EdgeExit {
  int32_t enabled = 0;
  int32_t targetStage = 0;
  int32_t cameraX = 0;  // becomes entryCameraX
  int32_t y = -1;       // becomes entryY
  int32_t screenX = 0;  // becomes entryScreenX (left and right exits only)
};

struct DoorSlot {
  float x = 0, y = 0;  // stage position of the door's centre
  int32_t entryCameraX = 0;
  int32_t entryY = 0;
  int32_t targetStage = 0;  // 100: the ending
  int32_t entryScreenX = 0;
  uint8_t tag = 0;  // 1 + the shortcut passing it opens, 0 for none
  uint8_t active = 0;
};

struct NpcSpot {
  int32_t x = 0, y = 0;  // stage position
  uint8_t active = 0;
};

enum ExitSide : int { ExitTop = 0, ExitBottom = 1, ExitLeft = 2, ExitRight = 3 };

constexpr int kDoorSlots = 20;
constexpr int kServiceSpots = 4;
constexpr int kStripSlots = 20;
constexpr int kLayerOff = 42;    // a layer divisor that switches the layer off
constexpr int kEndingStage = 100;

constexpr std::array<int, kStripSlots> noPictures() {
  std::array<int, kStripSlots> a{};
  for (int& h : a) h = -1;
  return a;
}

struct WorldState {
  int8_t stageId = 0;
  TileMap map;

  // The view: stage x of its left edge and its limits.
  float cameraX = 0;
  int32_t cameraMinX = 0, cameraMaxX = 0;

  // Pending entry: where the next loadStage puts the view and the heroine.
  int32_t entryCameraX = 2096, entryY = 192, entryScreenX = 320;

  // Background layers.
  std::array<int, 2> skyImage{-1, -1};  // -1: no picture
  std::array<int, kStripSlots> stripImage = noPictures();
  int32_t skyDivisor = kLayerOff, stripDivisor = kLayerOff;
  int32_t fadeInCounter = 0;  // 127 on every load; the display fades the stage in from it
  // Snow drift; starts far from zero so the remainders stay of one sign.
  float snowOffsetX = 1000000.0f, snowOffsetY = 1000000.0f;

  std::array<EdgeExit, 4> exits{};  // indexed by ExitSide
  std::array<DoorSlot, kDoorSlots> doors{};
  std::array<NpcSpot, kServiceSpots> spots{};

  // The notice of the chest opened last (its index in the world's chests) and its frames left.
  int8_t chestNotice = -1;
  int32_t chestNoticeFrames = 0;

  int32_t gridDigits = 0;  // digits read from the last grid file (6000 when complete)
};

}  // namespace morvu
