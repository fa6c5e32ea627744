// Ways that stay sealed until bosses fall: the snowfields' arenas wait for the
// lords of the underground and the coast, the last arena's way east for the
// skeleton lord, the ending door for the wolf lord. A sealed way tells her so
// and holds her back; a sign beside it shows which lords have fallen.
#pragma once
#include <cstdint>

#include "shell/texts.h"
#include "world/world_state.h"

namespace morvu {

struct Game;
struct Progress;

// Whether the exits and doors hold to the gates. Off until the way through the
// regions raises a heroine to the bosses' levels without a long grind, and the
// autoplayer beats the bosses: with the gates on and today's curve, the ending
// and a third of the gallery would wait behind hours of grinding in one field.
// The gates' own rules are tested either way.
constexpr bool kGatesEnforced = false;

// A stage's way: an edge exit (ExitTop .. ExitRight) or door slot N as kDoorWay + N.
constexpr int kDoorWay = 10;

struct Gate {
  int stage;
  int way;
  uint64_t needs;  // boss bits that must all be set
  Txt sealedText;
  // The sign of the regions cleared that stands beside it (stage x, ground y); 0: none.
  int signX = 0, signGroundY = 0;
};

// The gate on a stage's way, or nullptr when it has none.
const Gate* gateOn(int stage, int way);
// True while the gate on that way (if any) still waits for a boss.
bool waySealed(const Progress& progress, int stage, int way);

// Shows a message over play for `frames` frames.
void showPlayNotice(Game& game, Txt text, int frames);

// Holds her back from a sealed left or right exit, and tells her why. True
// when she stands at a sealed edge this frame.
bool holdAtSealedEdge(Game& game);
// Draws the sign of the beaten regions beside the sealed way of this stage.
void drawGateSigns(Game& game);

}  // namespace morvu
