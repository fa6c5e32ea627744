// Placing enemies when a stage loads. Nothing spawns during play.
#pragma once
#include <cstdint>

namespace morvu {

struct Game;

struct SpawnValues {
  int32_t hp;
  double speedFactor; // base speed; each enemy gets 0.90 to 1.10 of it
  bool drawsSpeed;    // false: speed 0 and no random draw (the mandrake)
};

// The starting values of a kind.
const SpawnValues& spawnValues(int kind);

// Places an enemy of `kind` at stage (x, y), dormant until it comes into view.
// Draws 1 to 64 numbers for the slot choice, then one for the speed.
void spawnEnemy(Game& game, int kind, float x, float y);

}  // namespace morvu
