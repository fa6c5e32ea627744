// The difficulty report of an autoplayed run: a markdown table per stage of
// the route and a plot of level and defeats against play time.
#pragma once
#include <string>

#include "player.h"

namespace morvu {

// Writes DIR/STEM_difficulty.md and DIR/STEM_difficulty.png; returns the table.
std::string writeReport(const PlayerOutcome& outcome, const std::string& dir, const std::string& stem);

}  // namespace morvu
