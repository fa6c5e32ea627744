// Drawing the heroine from her sheet. The animated drawing also advances her
// swings, her regeneration, the striking window, the spell and the holy light.
#pragma once

namespace morvu {

struct Game;

// Sheet cells by pose.
constexpr int kWalkCells = 0, kStandCells = 20, kFirstFormCells = 29, kSecondFormCells = 49,
              kThirdFormCells = 65, kLastFormCells = 84, kJumpCells = 100, kAirStrikeCells = 106,
              kCrouchCell = 118, kCastCells = 119, kClimbCells = 134;

// The cell cycle divisor of walking and standing: faster with AGI, never below 1.
int cycleDivisor(int AGI);

// Menu closed.
void drawHeroineAnimated(Game& game);
// Menu open: a still pose; only a ground swing keeps running.
void drawHeroineStill(Game& game);

}  // namespace morvu
