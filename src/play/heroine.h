// The heroine: one record for the whole run. Her x is a screen x (the world
// scrolls under her); her stage x is cameraX + x. Box 26 x 112 centred on (x, y).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace morvu {

struct Game;

constexpr float kHeroineWidth = 26;
constexpr float kHeroineHeight = 112;

// Attack forms: the four hits of the ground combo, and the air strike.
enum : int8_t {
  FormFirst = 0,
  FormSecond = 1,
  FormThird = 2,
  FormLast = 3,
  FormAir = 17,
  FormAirEnded = -1,  // left behind by a finished air strike
};

// weaponLook: how she fights with the weapon she wears.
enum : int32_t {
  LookMace = 0,     // maces and staves
  LookFireBook = 1, // books: the element is the row mod 4 + 1
  LookWaterBook = 2,
  LookWindBook = 3,
  LookThunderBook = 4,
  LookKnuckles = 5,
};
constexpr bool isBookLook(int32_t look) { return look >= LookFireBook && look <= LookThunderBook; }

// What she has done to the world that stays done: bosses beaten (a bit per
// kind number), chests opened and shortcuts opened (a bit per world index).
// Kept in the save slot; a new game starts with none.
struct Progress {
  uint64_t bossesBeaten = 0;
  uint32_t chestsOpened = 0;
  uint32_t shortcutsOpened = 0;
  bool operator==(const Progress&) const = default;
};

// The stage numbers she has entered since the game was started or continued,
// for the pause menu's map. Not part of the save slot.
struct VisitedStages {
  std::array<uint64_t, 2> bits{};  // stage n is bit n % 64 of word n / 64
  void mark(int stage) {
    if (stage >= 0 && stage < 128) bits[std::size_t(stage / 64)] |= uint64_t(1) << (stage % 64);
  }
  bool has(int stage) const {
    return stage >= 0 && stage < 128 && (bits[std::size_t(stage / 64)] >> (stage % 64) & 1) != 0;
  }
};

// The numbers she grows by playing; the save slot stores them.
struct HeroineStats {
  int32_t baseAGI = 1, baseSTR = 1, baseINT = 1, baseDEX = 1, baseVIT = 1, baseLUK = 1;
  int32_t level = 1;
  int32_t exp = 0;         // gathered towards the next level
  int32_t statPoints = 0;  // unspent
  int32_t HP = 0, MHP = 0;
  int32_t SP = 0, MSP = 0;
  int32_t money = 10;      // Ruma
  int8_t difficulty = 2;   // 0 very easy .. 4 very hard
  // Worn rows of the item catalogue.
  int32_t weapon = 0, armour = 0, shield = 0, accessory = 0;
  Progress progress;
};

// Base statistics plus the bonuses of the four worn items; recomputed every frame.
struct DerivedStats {
  int32_t STR = 0, INT = 0, AGI = 0, DEX = 0, LUK = 0;
  int32_t defTotal = 0;  // armour and shield defence plus the accessory's power
  int32_t mhpBonus = 0;
};

// A figure rising from her when she is hit; value 0 is a miss, age 0 a free entry.
struct DamageNumber {
  int32_t value = 0;
  int32_t age = 0;
};
constexpr int kHeroineDamageNumbers = 30;

struct Heroine {
  // ---- movement ----
  float x = 320;
  float y = 192;
  float vx = 0;
  float vy = 0;
  float stepY = 0;          // vertical displacement handed to the box move this frame
  int8_t airState = 0;      // 0 grounded, 1 airborne, 2 climbing
  int8_t facing = 0;        // 0 right, 1 left
  int8_t crouching = 0;
  float airSteer = 0;       // kept within -2 .. 2
  int8_t jumpCutEarly = 0;
  int8_t jumpCutLate = 0;
  int8_t forcedStill = 0;   // a side probe hit a blocking cell this frame
  int8_t atScrollEdge = 0;  // the camera rests at a stage limit
  int32_t climbPhase = 0;
  float walkSpeed = 0;
  int16_t airFrames = 0;    // frames since she walked off the ground (a jump sets it past the grace)
  int16_t jumpBuffer = 0;   // frames a jump pressed in the air still waits to fire on landing

  // ---- attacks ----
  int32_t weaponLook = LookMace;
  int8_t attacking = 0;     // a melee action is running
  float attackTime = 0;     // timer of the current swing
  int8_t attackStep = 0;    // combo depth the player asked for
  int8_t attackForm = 0;    // FormFirst .. FormLast, FormAir, FormAirEnded
  int8_t comboQueued = 0;   // a further press was taken for this swing
  float lungeSpeed = 0;     // sideways push of the last hit
  float lungeDecay = 0;
  int8_t hitActive = 0;     // the swing's striking window is open this frame
  int8_t hitActivePrev = 0;

  // ---- book spell ----
  int8_t spellActive = 0;
  float spellTime = 0;
  int32_t spellPower = 0;
  int8_t spellFacing = 0;
  float spellX = 0, spellY = 0;  // screen x at cast time
  float spellDrift = 0;          // camera scroll since the cast (the box move adds it)

  // ---- skills ----
  int8_t healActive = 0;
  int32_t healTime = 0;
  int32_t healAmount = 0;
  int8_t blessingPhase = 0;  // 0 none, 1 casting display, 2 in force
  int32_t blessingTime = 0;
  int32_t blessingPower = 0; // added to STR and DEX in combat
  int32_t blessingAge = 0;
  int8_t holyPhase = 0;      // 0 none, 1 casting display, 2 travelling
  float holyTime = 0;
  int32_t holyPower = 0;
  int8_t holyFacing = 0;
  float holyX = 0, holyY = 0;  // top-left of the travelling light, screen x at cast time
  float holyDrift = 0;         // camera scroll since the cast (the box move adds it)

  // ---- statistics ----
  HeroineStats stats;
  DerivedStats derived;
  VisitedStages visited;

  // Frames left in which no enemy can hurt her again after a hit (she flashes).
  int32_t hurtTimer = 0;

  // ---- the figures of the hits she takes ----
  std::array<DamageNumber, kHeroineDamageNumbers> damageNumbers{};
  int32_t damageNext = 0;  // entry the next hit writes
};

// Ends the melee action in progress (a ladder grab, a landing, a stage reset).
inline void cancelHeroineAttack(Heroine& h) {
  h.attacking = 0;
  h.attackTime = 0;
  h.attackStep = 0;
  h.attackForm = 0;
  h.comboQueued = 0;
}

// Ends the three skills and the book spell and clears their timers.
void clearHeroineSkills(Heroine& h);

// An enemy's hit lands on her: the hit sound for real damage, the loss of HP
// (never below 0) and a rising figure (0 shows MISS).
void heroineTakesHit(Game& game, int32_t damage);

}  // namespace morvu
