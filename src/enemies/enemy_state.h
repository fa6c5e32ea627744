// The enemy groups: one group of 20 slots for each of the 42 kinds.
#pragma once
#include <array>

#include "enemies/combat_params.h"
#include "enemies/enemy_groups.h"

namespace morvu {

struct EnemyState {
  std::array<EnemyGroup, kKindCount> groups{};
  CombatState combat;
};

}  // namespace morvu
