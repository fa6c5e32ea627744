// The per-frame enemy passes that the play loop calls besides activation
// (enemy_groups.h). Behaviour, combat and damage numbers belong to their own
// modules.
#pragma once
#include <array>

namespace morvu {

struct Game;

// Kinds in the order the combat exchange visits their groups; the play loop
// checks for a defeat after each group.
constexpr std::array<int, 42> kCombatOrder = {0,  1,  19, 20, 21, 27, 31, 38, 18, 9,  41, 22, 10, 2,
                                              3,  24, 28, 15, 13, 11, 32, 4,  34, 16, 7,  36, 29, 23,
                                              26, 8,  12, 6,  14, 39, 5,  17, 33, 25, 30, 35, 37, 40};

// Moves every active enemy by its kind's movement style (enemy_behaviour.cpp).
void runEnemyBehaviour(Game& game);
// Settles hits both ways for the 20 slots of one group and draws them (combat_exchange.cpp).
void exchangeCombatForGroup(Game& game, int kind);
// Draws and ages the damage numbers of every slot (damage_numbers.cpp).
void drawEnemyDamageNumbers(Game& game);

}  // namespace morvu
