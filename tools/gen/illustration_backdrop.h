// The places the heroine falls in: each setting paints the whole picture
// behind the figures and returns the light the figures are graded with.
#pragma once
#include <cstdint>

#include "canvas.h"
#include "illustration_paint.h"

namespace gen::ill {

enum class Setting { Marsh, Forest, Meadow, Hills, Moonlit, Snow, Ruins, Shore, Cave, Grotto, Crypt, Hive };

struct Backdrop {
  Setting setting;
  int variant;  // time of day and weather; see each setting's palette table
  uint32_t seed;
};

// Figures stand on the ground between these rows.
constexpr float kFloorTop = 392, kFloorNear = 460;

Mood paintBackdrop(Image& img, const Backdrop& b);
// What lies between the figures and the viewer: mist, falling snow, specks of light.
void paintForeground(Image& img, const Backdrop& b, const Mood& m);

// The settings themselves, outdoors and under a roof.
Mood paintOutdoor(Image& img, const Backdrop& b);
Mood paintIndoor(Image& img, const Backdrop& b);
void foregroundOutdoor(Image& img, const Backdrop& b, const Mood& m);
void foregroundIndoor(Image& img, const Backdrop& b, const Mood& m);

}  // namespace gen::ill
