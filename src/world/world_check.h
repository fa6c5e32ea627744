// A look at the whole world as the loaders build it: where its ways lead,
// which kinds it places and where the ending door stands.
#pragma once
#include <string>
#include <vector>

namespace morvu {

struct Game;

struct WorldSummary {
  int stages = 0;
  int kindsPlaced = 0;   // kinds placed in at least one stage
  int endingStage = 0;   // the stage holding the ending door, 0 if none
  std::vector<std::string> problems;  // ways into numbers without content, kinds never placed, no ending door
  std::string line() const;           // "world: N stages, K of 42 kinds placed, ending door in stage S"
};

// Loads every catalogue stage with its enemies; leaves the last one loaded.
WorldSummary checkWorld(Game& game);

}  // namespace morvu
