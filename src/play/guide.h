// Where to go: the region of a stage, the goal that comes next, the region's
// name when she enters it and over the town's arches, and the pause menu's map.
#pragma once
#include <cstdint>

#include "shell/texts.h"
#include "world/bosses.h"
#include "world/stage_rules.h"

namespace morvu {

struct Game;

// The region a stage number belongs to (world/stage_rules decides).
Region regionOfStage(int stage);
// How many stages with content the region holds.
int stagesInRegion(Region region);

Txt regionName(Region region);
// The next required boss not yet beaten, in the order the ways open
// (underground, coast, snowfields); nullptr once all are beaten.
const Boss* nextBoss(const Progress& progress);
// The one-line goal: beat the next boss, or open the ending door.
Txt objectiveOf(const Progress& progress);
// The level its first lord is met at when she is below it (the region is
// "for the strong"), otherwise 0.
int dangerLevel(const Heroine& heroine, Region region);

// Once a frame in play: marks the stage visited and, when it lies in
// another region than the last one, shows that region's name for a while.
void noteStageEntered(Game& game);
// The region's name over the stage, and over every door that leads into another region.
void drawRegionSigns(Game& game);
// The map page of the pause menu.
void drawMapPage(Game& game);

}  // namespace morvu
