// Starting the heroine's actions and advancing her swings: the four-hit
// combo with its lunge, the air strike, the book spell of the last hit, and
// the striking window the combat reads.
#pragma once
#include <cstdint>

#include "play/heroine.h"

namespace morvu {

struct Game;

// Timer advance of a swing per frame: faster with AGI and with any weapon but a mace.
float attackStepOf(const Heroine& h);

// On the ground: lunge, plain attack, combo queue, heal, blessing, holy light.
void startGroundActions(Game& game);
// In the air: only the air strike.
void startAirStrike(Game& game);

// One frame of the ground combo (her pose is standing still on the ground).
void advanceGroundSwing(Game& game);
// One frame of the air strike.
void advanceAirStrike(Game& game);

// Whether a swing's window is open at timer t, and the first t it opens.
bool strikingWindowOpen(int32_t weaponLook, int form, float t);
float strikingWindowStart(int32_t weaponLook, int form);
// Updates hitActive and hitActivePrev after the pose is drawn.
void updateStrikingWindow(Heroine& h);

// The SP a book spell costs for the book's element and her facing.
int32_t spellCost(int32_t weaponLook, int8_t facing, int32_t MSP);
// The SP of the three skills.
int32_t healCost(int32_t MSP);
int32_t blessingCost(int32_t INT);
int32_t holyLightCost(int32_t MSP);

}  // namespace morvu
