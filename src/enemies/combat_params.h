// The combat numbers of every kind: how it is drawn, how hard it is to hit,
// how hard it hits, how often it strikes and what it pays when it falls.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "enemies/enemy_groups.h"

namespace morvu {

struct CombatParams {
  int16_t lift;      // pixels the sprite is drawn above its box centre
  int16_t flee;      // evasion against the heroine's hits
  int16_t hit;       // accuracy against her evasion (AGI)
  int16_t atk;       // attack power
  int16_t interval;  // frames between close strikes
  int16_t cell;      // frames per animation cell
  int32_t exp;       // paid on the kill
  int32_t money;     // paid on the kill
  int16_t charge;    // frames of the glowing charge-up before a special attack
};

// The numbers of a kind (0 to 41).
const CombatParams& combatParams(int kind);

// The large and rooted exchanges animate at one fixed pace.
constexpr int kFixedCell = 12;

// Fliers keep the heroine's height at the start of each swoop, per style and slot.
constexpr int kFirstFlierStyle = 28;
constexpr int kFlierStyles = 6;  // style codes 28 to 33
constexpr bool isFlierStyle(int style) { return style >= kFirstFlierStyle && style < kFirstFlierStyle + kFlierStyles; }

// Combat state that outlives a frame but belongs to no slot.
struct CombatState {
  // The melee weapon factor of the last swing form that has one; the air
  // strike's end state (form -1) keeps the previous value.
  float weaponFactor = 1.0f;
  std::array<std::array<float, kGroupSlots>, kFlierStyles> swoopTarget{};
  // Shared by every critical number on screen: advances once per critical
  // number drawn, so several at once flash faster.
  int32_t flashCounter = 0;
};

}  // namespace morvu
