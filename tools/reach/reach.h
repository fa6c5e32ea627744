// The reachability search: from every way into a stage, the game's own
// movement code is driven through walks, jumps of several holds and
// steerings, ladder climbs and let-gos, and every place she comes to rest
// (standing or holding a ladder) is recorded with where it leads. The check
// then asks, per way in, whether every place reached can still get back out
// the way she came, whether every chest and shortcut door is reached, and
// whether any standing place puts her head under the HUD.
#pragma once
#include <string>
#include <vector>

namespace morvu {
struct Game;
}

namespace reach {

struct StageReach {
  int stage = 0;
  int ways = 0;     // ways in searched
  int places = 0;   // standing and climbing places found
  std::vector<std::string> problems;
};

// Searches stage `stage` (loaded without enemies into `game`).
StageReach searchStage(morvu::Game& game, int stage);

}  // namespace reach
