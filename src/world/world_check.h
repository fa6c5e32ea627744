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
  int secrets = 0;       // chests hidden in the world
  int shortcuts = 0;
  std::vector<std::string> problems;  // ways into numbers without content, kinds never placed, no ending door
  // "world: N stages, K of 42 kinds placed, S secrets, C shortcuts, ending door in stage E"
  std::string line() const;
};

// Loads every catalogue stage with its enemies; leaves the last one loaded.
WorldSummary checkWorld(Game& game);

}  // namespace morvu
