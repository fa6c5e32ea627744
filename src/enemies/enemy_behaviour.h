// How each kind moves on its own: when the heroine counts as close, when it
// turns round, when it decides to attack and how it moves while attacking.
// The combat exchange owns everything else about an attack (its timer, its
// end, its hits); this pass only starts attacks and moves bodies.
#pragma once
#include <array>
#include <cstdint>

namespace morvu {

struct Game;
struct EnemySlot;

// Per-kind behaviour numbers; the movement style itself is in the kind catalogue.
struct BehaviourParams {
  int16_t closeIn;          // she is close inside +-closeIn pixels of the enemy's screen x
  int16_t release;          // and no longer close outside +-release
  int16_t turnPeriod;       // frames between random-turn checks; 0 never
  int16_t decisionBase;     // idle frames before an attack decision: base + perSlot * j
  int16_t decisionPerSlot;
  int8_t chance;            // an attack starts on 1 draw in `chance`; 0 never decides
  int16_t attackMoveFrom;   // attackTimer at which the attack move begins; -1 none
};

const BehaviourParams& behaviourParams(int kind);

// The order in which the pass visits the groups.
constexpr std::array<int, 42> kBehaviourOrder = {39, 40, 41, 32, 33, 28, 29, 30, 31, 38, 34, 35, 36, 37,
                                                 22, 27, 26, 25, 24, 23, 13, 14, 15, 16, 17, 18, 19, 20,
                                                 21, 10, 2,  3,  4,  5,  8,  11, 12, 6,  9,  7,  0,  1};

// Added to vy each frame while a walking enemy is airborne, px/frame per frame.
constexpr float kEnemyGravity = 0.036f;

// One slot's frame by its kind's movement style (slot in state 1 only).
void moveWalker(Game& game, int kind, int j);
void moveRooted(Game& game, int kind, int j);
void moveFlier(Game& game, int kind, int j);

// Steps shared by the styles.
void updateCloseState(EnemySlot& s, float screenX, float heroineX, const BehaviourParams& p);
void maybeTurnAtRandom(Game& game, EnemySlot& s, int j, const BehaviourParams& p);
void maybeStartAttack(Game& game, EnemySlot& s, int j, const BehaviourParams& p);
void faceWalkingDirection(EnemySlot& s);

}  // namespace morvu
