#include "enemies/enemy_spawn.h"

#include <array>

#include "shell/game.h"

namespace morvu {

namespace {

// Starting hit points and base speed of every kind. Kinds that no stage
// places yet follow the scale of the placed ones: a standard kind's hit
// points grow with its experience reward roughly as reward^0.78, a large
// kind has ten times its reward, and rooted kinds stand still like the
// mandrake (speed 0, no draw). Set by play instead: the grey wolf, the
// snow's common foe, falls in some thirty landed swings of a heroine of
// level 20 or so; the two lords, whose evasion no swing gets past below DEX
// 75 and 85, are a long fight for one who has come that far (some hundred
// landed swings at level 45 with DEX about 110).
constexpr std::array<SpawnValues, kKindCount> kSpawn = {{
    {190000, 0.9, true},    // 0 marsh giant
    {430000, 1.0, true},    // 1 marsh titan
    {320, 0.4, true},       // 2 slow larva
    {670, 0.7, true},       // 3 pond frog
    {2800, 1.4, true},      // 4 roach
    {22000, 1.5, true},     // 5 giant roach
    {16000, 0.0, false},    // 6 polyp
    {6000, 0.0, false},     // 7 mandrake
    {9400, 1.2, true},      // 8 rolling shell
    {115000, 0.0, false},   // 9 anemone
    {150, 0.7, true},       // 10 blob
    {1700, 0.9, true},      // 11 green blob
    {12000, 0.7, true},     // 12 toad
    {1500, 1.0, true},      // 13 mushroom
    {17000, 1.0, true},     // 14 poison mushroom
    {770, 1.0, true},       // 15 snake
    {3900, 1.1, true},      // 16 viper
    {35000, 1.2, true},     // 17 serpent
    {75000, 0.0, false},    // 18 elder mandrake
    {240000, 1.0, true},    // 19 golden beetle
    {7000, 0.7, true},      // 20 giant blob
    {11000, 0.6, true},     // 21 giant frog
    {190, 0.8, true},       // 22 mud blob
    {2700, 0.8, true},      // 23 walking tree
    {720, 1.2, true},       // 24 moon hopper
    {80000, 0.8, true},     // 25 elder tree
    {7700, 1.5, true},      // 26 dusk hopper
    {77000, 0.9, true},     // 27 giant hopper
    {600, 1.3, true},       // 28 buzzer
    {4800, 1.6, true},      // 29 hornet buzzer
    {135000, 1.7, true},    // 30 queen buzzer
    {60000, 1.1, true},     // 31 bat lord
    {2000, 1.0, true},      // 32 cave bat
    {40000, 1.1, true},     // 33 blood bat
    {3600, 0.9, true},      // 34 skeleton
    {145000, 0.9, true},    // 35 skeleton knight
    {5000, 0.7, true},      // 36 skeleton archer
    {170000, 0.7, true},    // 37 skeleton marksman
    {80000, 0.9, true},     // 38 skeleton lord
    {9000, 1.4, true},      // 39 grey wolf
    {200000, 1.5, true},    // 40 dire wolf
    {100000, 1.5, true},    // 41 wolf lord
}};

constexpr int kSlotDraws = 64;  // after this many occupied picks the last one is overwritten

}  // namespace

const SpawnValues& spawnValues(int kind) { return kSpawn[size_t(kind)]; }

void spawnEnemy(Game& game, int kind, float x, float y) {
  if (kind < 0 || kind >= kKindCount || game.start.noEnemies) return;
  EnemyGroup& group = game.enemies.groups[size_t(kind)];
  int j = 0;
  for (int i = 0; i < kSlotDraws; ++i) {
    j = game.rng.draw() % kGroupSlots;
    if (group.slots[size_t(j)].state == SlotFree) break;
  }
  const SpawnValues& v = kSpawn[size_t(kind)];
  EnemySlot& s = group.slots[size_t(j)];
  s.x = x;
  s.y = y;
  s.speed = v.drawsSpeed ? float(double(game.rng.draw() % 21 + 90) / 100 * v.speedFactor) : 0.0f;
  s.hp = v.hp;
  s.closeState = 0;
  s.state = SlotPlaced;
  s.vy = 0;
  s.airborne = 0;
  s.attacking = 0;
  s.idleTimer = 0;
  s.attackTimer = 0;
  s.strikeFrame = 0;
}

}  // namespace morvu
