// Shared pieces of the three combat exchanges (standard, large, rooted): the
// frame's view of the heroine, the random terms, the heroine's hits on an
// enemy, the damage rule for the enemy's hits on her, and sprite drawing.
#pragma once
#include <cstdint>

#include "enemies/combat_params.h"
#include "enemies/enemy_groups.h"

namespace morvu {

struct Game;
struct Heroine;

// What one exchange call reads from the frame, gathered once per group.
struct CombatView {
  Game& g;
  const Heroine& h;
  int kind;
  const CombatParams& p;
  int style;         // the kind's style code (-1 for rooted kinds)
  float hx, hy;      // her screen x and y
  float cameraX;
  int32_t frame;     // frameCounter
  bool menuOpen;     // counters stand still and nobody is hurt
};
CombatView viewOf(Game& game, int kind);

// R: (frameCounter mod 101 + rand() mod 101) mod 101, one draw.
int randomR(Game& game);
// r(lo..hi): (rand() mod (hi - lo + 1) + lo) / 100, one draw.
double randomFactor(Game& game, int lo, int hi);

// The windows in which the heroine's holy light, book spell and melee swing
// reach an enemy, which differ by combat family.
struct HitRules {
  int8_t holySpacing;    // frames between holy-light hits of one cast
  int8_t holyLastHit;    // the count of the last hit the cast may land
  int16_t holyTop, holyBottom;  // vertical window from the light's top
  int8_t holyProvoke;    // 1 in this many hits provokes; 0 never (no draw)
  int8_t spellHalfWidth[5];     // by element, around the spell's x
  int16_t spellTop[5], spellBottom[5];  // by element, from the spell's y
  double waterF, waterG;  // the water book's damage factors
  int16_t meleeHalfSpan;      // the enemy's half width against a swing
  int16_t meleeBottom;        // from her y, plus airReach or groundReach
  int16_t airReach, groundReach;
  bool fullProvoke;      // false: provoking only sets attacking and the speed's sign
};
extern const HitRules kStandardHits, kLargeHits, kRootedHits;

// The heroine's holy light, book spell and melee swing against slot j, in that order.
void takeHeroineHits(const CombatView& v, EnemySlot& slot, int j, const HitRules& rules);

// The enemy's hit on her: damage from ATK and her DEF with the factors k1 and
// k2, her evasion test with factor e, then the hit itself.
void strikeHeroine(const CombatView& v, double k1, double k2, double e);

// Sprite drawing: one 128 x 128 cell with its top-left at (left, top), or
// stretched to 256 x 256 for the large kinds.
void drawEnemyCell(const CombatView& v, int cell, int left, int top, bool mirrored);
void drawEnemyCellLarge(const CombatView& v, int cell, int left, int top, bool mirrored);
// The red pulse of the charge-up drawn over the cell already there.
void drawChargeGlow(const CombatView& v, const EnemySlot& slot, int cell, int left, int top, bool mirrored,
                    bool large);

// Turns the enemy towards the heroine; true when it now faces left (drawn as stored).
bool faceHeroine(const CombatView& v, EnemySlot& slot);
// The blinking of a dying enemy and its count to the slot's release.
void runDying(const CombatView& v, EnemySlot& slot, int left, int top, bool large);

// Whether slot j starts a close strike this frame: each slot keeps its own
// beat of `interval` frames; never while a menu holds the counters.
bool closeStrikeTick(const CombatView& v, int j, int interval);

// The special attack a hit provokes (also started by the behaviour pass).
void startSpecialAttack(EnemySlot& slot);

// The three exchanges, one slot each.
void exchangeStandard(const CombatView& v, EnemySlot& slot, int j);
void exchangeLarge(const CombatView& v, EnemySlot& slot, int j);
void exchangeRooted(const CombatView& v, EnemySlot& slot, int j);

// The standard attack phase (attacking, no close strike running).
void runStandardAttack(const CombatView& v, EnemySlot& slot, int j);
// A swoop's vertical offset: down to `target` over `half` frames, back up over as many.
int swoopOffset(float target, float y, int lift, int m, int half);

}  // namespace morvu
