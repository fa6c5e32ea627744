#include "enemies/enemy_spawn.h"

#include <array>

#include "shell/game.h"
#include "world/bosses.h"

namespace morvu {

namespace {

// Starting hit points and base speed of every kind. The kinds of the fields
// follow their table; those of the regions beyond are set by measured fights
// (tools/fight): a deep kind falls in some twenty to forty landed hits of a
// heroine of its region's level band, and each boss is a fight of one to two
// minutes for a heroine of its expected level who uses the holy light (the
// bosses' table in world/bosses.h; the balance test holds both ends).
constexpr std::array<SpawnValues, kKindCount> kSpawn = {{
    {70000, 0.9, true},     // 0 marsh giant
    {150000, 1.0, true},    // 1 marsh titan
    {320, 0.4, true},       // 2 slow larva
    {670, 0.7, true},       // 3 pond frog
    {2800, 1.4, true},      // 4 roach
    {10000, 1.5, true},     // 5 giant roach
    {16000, 0.0, false},    // 6 polyp
    {6000, 0.0, false},     // 7 mandrake
    {9400, 1.2, true},      // 8 rolling shell
    {30000, 0.0, false},    // 9 anemone
    {150, 0.7, true},       // 10 blob
    {1700, 0.9, true},      // 11 green blob
    {12000, 0.7, true},     // 12 toad
    {1500, 1.0, true},      // 13 mushroom
    {10000, 1.0, true},     // 14 poison mushroom
    {770, 1.0, true},       // 15 snake
    {3900, 1.1, true},      // 16 viper
    {12000, 1.2, true},     // 17 serpent
    {45000, 0.0, false},    // 18 elder mandrake
    {45000, 1.0, true},     // 19 golden beetle
    {7000, 0.7, true},      // 20 giant blob
    {11000, 0.6, true},     // 21 giant frog
    {190, 0.8, true},       // 22 mud blob
    {2700, 0.8, true},      // 23 walking tree
    {720, 1.2, true},       // 24 moon hopper
    {25000, 0.8, true},     // 25 elder tree
    {7700, 1.5, true},      // 26 dusk hopper
    {77000, 0.9, true},     // 27 giant hopper
    {600, 1.3, true},       // 28 buzzer
    {4800, 1.6, true},      // 29 hornet buzzer
    {30000, 1.7, true},     // 30 queen buzzer
    {16000, 1.1, true},     // 31 bat lord
    {2000, 1.0, true},      // 32 cave bat
    {12000, 1.1, true},     // 33 blood bat
    {3600, 0.9, true},      // 34 skeleton
    {30000, 0.9, true},     // 35 skeleton knight
    {5000, 0.7, true},      // 36 skeleton archer
    {25000, 0.7, true},     // 37 skeleton marksman
    {90000, 0.9, true},     // 38 skeleton lord
    {9000, 1.4, true},      // 39 grey wolf
    {35000, 1.5, true},     // 40 dire wolf
    {70000, 1.5, true},     // 41 wolf lord
}};

constexpr int kSlotDraws = 64;  // after this many occupied picks the last one is overwritten

}  // namespace

const SpawnValues& spawnValues(int kind) { return kSpawn[size_t(kind)]; }

void spawnEnemy(Game& game, int kind, float x, float y) {
  if (kind < 0 || kind >= kKindCount || game.start.noEnemies) return;
  // A boss once beaten stays beaten.
  if (bossOfKind(kind) && bossBeaten(game.heroine.stats.progress, kind)) return;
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
