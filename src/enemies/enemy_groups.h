// Enemy groups: one fixed group of 20 slots for each of the 42 kinds, the
// kind catalogue, and the activation of dormant enemies.
#pragma once
#include <array>
#include <cstdint>

namespace morvu {

struct Game;
struct EnemyState;

constexpr int kKindCount = 42;
constexpr int kGroupSlots = 20;
constexpr int kPopups = 20;

enum : uint8_t {
  SlotFree = 0,
  SlotActive = 1,
  SlotDying = 2,
  SlotPlaced = 10,  // positioned and dormant until it comes into view
};

struct EnemySlot {
  float speed = 0;  // signed horizontal speed; negative walks left
  float x = 0;      // stage x of the box centre
  float y = 0;
  float vy = 0;
  int8_t airborne = 0;  // the box move's support value (0 or 1 for enemies)
  uint8_t state = SlotFree;
  int32_t hp = 0;
  uint8_t closeState = 0;  // 0 far, 1 close, 2 close strike running
  int32_t strikeFrame = 0;
  std::array<int32_t, kPopups> popupValue{};
  std::array<int32_t, kPopups> popupAge{};
  int8_t popupNext = 0;
  int8_t facing = 0;  // 0 right, 1 left
  int32_t dyingFrame = 0;
  int8_t areaHitCount = 0;
  int8_t attacking = 0;
  int32_t idleTimer = 0;
  int32_t attackTimer = 0;
};

struct EnemyGroup {
  std::array<EnemySlot, kGroupSlots> slots{};
};

enum class Family : uint8_t { Standard, Large, Rooted };
enum class Movement : uint8_t { Leaper, Charger, Creeper, Backer, Stander, Rooted, Flier };

constexpr uint8_t kNoCollisionCode = 255;  // fliers make no box move
constexpr int8_t kNoStyleCode = -1;        // rooted kinds

struct EnemyKind {
  const char* name;
  Family family;
  Movement movement;
  float moveValue;      // leaper: jump speed; creeper/backer: fixed step; flier: dash divisor
  int8_t styleCode;     // drawing and attack pattern (kNoStyleCode for rooted kinds)
  uint8_t collisionCode;
  int16_t boxWidth, boxHeight;  // 0 x 0 for fliers
  int8_t sheetOwner;    // kind whose pictures it draws with
  bool earlyAttack;     // chargers that move from attackTimer 128
  bool lateAttack;      // leapers that jump at attackTimer 256
  bool halfSpeed;       // chargers that attack at half speed
  bool archer;          // standers that shoot
  bool turnsInDash;     // the flier that turns twice during its dash
};

// The catalogue entry of a kind (0 to 41).
const EnemyKind& enemyKind(int kind);
// The kind whose group owns a collision code, or -1 (heroine codes, unknown).
int kindOfCollisionCode(uint8_t code);

// The view window in which a placed enemy wakes: -96 < x - cameraX < 736.
constexpr float kWakeLeft = -96.0f, kWakeRight = 736.0f;

// The wall reaction of a walking enemy: turns back unless it is attacking,
// and flips its facing in any case.
void bounceOffWall(EnemySlot& slot);

// Wakes one placed slot whose x is inside the view window.
void activate(uint8_t& state, float x, float cameraX);
// The activation pass: every slot index, then every group in turn.
void activateEnemies(Game& game);
// Frees every slot of every group and clears its holy-light counter.
void clearEnemySlots(EnemyState& enemies);
// Number of slots in state 1 (for the state log and tests).
int countActiveEnemies(const EnemyState& enemies);

}  // namespace morvu
