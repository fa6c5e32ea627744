// The heroine's numbers: derived statistics, the figures shown and used in
// combat, HP and SP maxima, experience thresholds, level-ups and regeneration.
#pragma once
#include <cstdint>

#include "play/heroine.h"

namespace morvu {

struct Game;
struct ItemRecord;

// The highest level: the threshold table ends with the step into it.
constexpr int32_t kMaxLevel = 90;

// The experience that leaves `level`; 0 for the top level, which is never left.
int32_t expThreshold(int32_t level);

// The six statistic rows of the status screen, in screen order.
enum StatRow : int { RowSTR = 0, RowAGI, RowVIT, RowINT, RowDEX, RowLUK, RowExit, kStatusRows };

// Base statistics plus the bonuses of the four given items.
DerivedStats deriveStats(const HeroineStats& s, const ItemRecord& weapon, const ItemRecord& armour,
                         const ItemRecord& shield, const ItemRecord& accessory);
// The same with the items she wears, stored in h.derived.
void recomputeDerivedStats(Heroine& h);

// The four figures of the status screen and the equipment panel.
struct Figures {
  int32_t atk = 0, def = 0, matk = 0, crt = 0;
  bool operator==(const Figures&) const = default;
};
int32_t attackFigure(int32_t weaponPower, int32_t level, int32_t DEX, int32_t STR);
int32_t defenceFigure(int32_t baseVIT, int32_t level, int32_t defTotal);
int32_t magicAttackFigure(int32_t INT);
int32_t criticalFigure(int32_t LUK);
Figures figuresOf(const HeroineStats& s, const DerivedStats& d, int32_t weaponPower);

int32_t maxHPFor(const HeroineStats& s, const DerivedStats& d);
int32_t maxSPFor(const HeroineStats& s, const DerivedStats& d);
// Recomputes MHP and MSP and keeps HP and SP within them.
void recomputeMaxima(Heroine& h);

// Points a base statistic costs to raise by one.
constexpr int32_t statCost(int32_t base) { return base / 20 + 1; }
// The base statistic behind a status row (nullptr for EXIT).
int32_t* baseStatOfRow(HeroineStats& s, int row);
// Points a level-up to `newLevel` grants.
constexpr int32_t levelUpPoints(int32_t newLevel, int32_t difficulty) { return newLevel / 2 + 9 - 2 * difficulty; }

// Points all level-ups from level 1 up to `level` grant together.
int32_t pointsEarnedUpTo(int32_t level, int32_t difficulty);
// True when play can have produced these base statistics and unspent points:
// some fighting style's starting values, raised on the status screen with no
// more points than her level-ups gave.
bool pointsAccountedFor(const HeroineStats& s);
// The largest MHP and MSP she can have at her level and base statistics,
// wearing the items that give the most of them.
int32_t highestMaxHP(const HeroineStats& s);
int32_t highestMaxSP(const HeroineStats& s);

// a + b, held at the largest int32 instead of wrapping (b >= 0).
constexpr int32_t addSaturating(int32_t a, int32_t b) {
  return a > INT32_MAX - b ? INT32_MAX : a + b;
}

// The level-up check of the frame: at most one level, any surplus lost; opens
// the status screen with its flourish. True when a level was gained.
bool checkLevelUp(Game& game);

// Adds the regeneration of one frame: crouching restores faster. An interval
// of 0 frames (a maximum above the numerator) means every frame.
void regenerate(Heroine& h, int32_t frameCounter, bool crouching);

// A defeat costs half of HP and SP and a tenth of the level's experience.
void applyDefeatPenalty(HeroineStats& s);

// New game: base statistics and weapon of a fighting style (0 mace, 1 book,
// 2 knuckles), level 1, starting money and equipment, full HP and SP.
void startNewHeroine(Heroine& h, int style, int difficulty);

}  // namespace morvu
