// The stages beyond the fields, loaded from one table each.
#pragma once

namespace morvu {

struct Game;

// Runs the loader of a region stage (23 and above); false for a number the
// regions do not hold.
bool runRegionStageLoader(Game& game, int id);

}  // namespace morvu
