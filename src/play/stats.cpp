/*
 * Turns the heroine's base statistics and worn items into derived statistics, the four combat
 * figures and the HP and SP maxima. It also applies level-ups, regeneration, the defeat penalty
 * and the new-game start. Derived statistics must be current before the maxima are computed, since
 * maxHPFor and maxSPFor read the item HP bonus and derived INT. pointsAccountedFor, highestMaxHP
 * and highestMaxSP measure stored numbers against what play can yield from the style starts, the
 * level-up points and the best item of each table.
 */
#include "play/stats.h"

#include <algorithm>
#include <array>

#include "platform/platform.h"
#include "play/items.h"
#include "shell/game.h"
#include "world/secrets.h"

namespace morvu {
namespace {

// Experience that leaves each level (index = level); index 0 is never used.
constexpr std::array<int32_t, kMaxLevel> kThresholds = {
    0,        50,       100,      150,      200,      300,      400,       500,       700,       1000,
    1300,     1600,     2000,     2500,     3000,     3500,     4000,      4500,      5000,      5500,
    6000,     6600,     7200,     8000,     9000,     10000,    11000,     12000,     13000,     14000,
    15000,    16000,    18000,    20000,    22000,    24000,    27000,     30000,     35000,     40000,
    45000,    50000,    60000,    70000,    80000,    90000,    100000,    120000,    140000,    160000,
    180000,   200000,   230000,   260000,   300000,   350000,   400000,    450000,    500000,    600000,
    700000,   800000,   900000,   1000000,  1200000,  1500000,  1800000,   2300000,   3000000,   4000000,
    8000000,  10000000, 12000000, 14000000, 16000000, 18000000, 20000000,  30000000,  40000000,  50000000,
    100000000, 100000000, 100000000, 100000000, 100000000, 100000000, 100000000, 100000000, 100000000,
    1215752192,
};

constexpr int32_t square(int32_t v) { return v * v; }

// Starting weapon row and base statistics of each fighting style, in the order startNewHeroine
// takes its style number.
struct StyleStart {
  int32_t weapon, STR, AGI, VIT, INT, DEX, LUK;
};
constexpr std::array<StyleStart, 3> kStyleStarts = {{
    {0, 7, 1, 3, 1, 2, 1},   // mace
    {32, 1, 2, 1, 7, 3, 1},  // book
    {64, 1, 7, 1, 1, 2, 3},  // knuckles
}};

}  // namespace

// Levels 1 to 89 read the table; level 90 and anything outside 1..89 give 0.
int32_t expThreshold(int32_t level) {
  return level >= 1 && level < kMaxLevel ? kThresholds[size_t(level)] : 0;
}

DerivedStats deriveStats(const HeroineStats& s, const ItemRecord& w, const ItemRecord& a, const ItemRecord& sh,
                         const ItemRecord& c) {
  DerivedStats d;
  d.STR = s.baseSTR + w.str + a.str + sh.str + c.str;
  d.INT = s.baseINT + w.intel + a.intel + sh.intel + c.intel;
  d.AGI = s.baseAGI + w.agi + a.agi + sh.agi + c.agi;
  d.DEX = s.baseDEX + w.dex + a.dex + sh.dex + c.dex;
  d.LUK = s.baseLUK + w.luk + a.luk + sh.luk + c.luk;
  d.defTotal = a.defence + sh.defence + c.power;
  d.mhpBonus = w.mhp + a.mhp + sh.mhp + c.mhp;
  return d;
}

void recomputeDerivedStats(Heroine& h) {
  h.derived = deriveStats(h.stats, wornWeapon(h), wornArmour(h), wornShield(h), wornAccessory(h));
}

// Example with the mace start at level 1 (STR 7, DEX 2) and a weapon of power 10:
// 10+1+2+21+square(1)+30 = 65. The squared term moves in steps: STR 6..11 adds 1, STR 12..17 adds
// 4.
int32_t attackFigure(int32_t weaponPower, int32_t level, int32_t DEX, int32_t STR) {
  return weaponPower + level + DEX + 3 * STR + square(STR / 6) + 30;
}
int32_t defenceFigure(int32_t baseVIT, int32_t level, int32_t defTotal) {
  return baseVIT + square(baseVIT / 10) + level / 2 + defTotal;
}
int32_t magicAttackFigure(int32_t INT) { return 3 * INT + square(INT / 4) + 30; }
int32_t criticalFigure(int32_t LUK) { return LUK / 2 + 3; }

Figures figuresOf(const HeroineStats& s, const DerivedStats& d, int32_t weaponPower) {
  return {attackFigure(weaponPower, s.level, d.DEX, d.STR), defenceFigure(s.baseVIT, s.level, d.defTotal),
          magicAttackFigure(d.INT), criticalFigure(d.LUK)};
}

int32_t maxHPFor(const HeroineStats& s, const DerivedStats& d) {
  return chestRaise(s.progress.chestsOpened, Reward::MaxHP) + d.mhpBonus + 8 * s.level + 12 * s.baseVIT + square((s.level + s.baseVIT) / 5) + 600;
}
int32_t maxSPFor(const HeroineStats& s, const DerivedStats& d) {
  return chestRaise(s.progress.chestsOpened, Reward::MaxSP) + 6 * d.INT + 4 * s.level + square((s.level + d.INT) / 10) + 200;
}

// HP and SP are lowered to fit smaller maxima but never raised; any refill is left to the caller.
void recomputeMaxima(Heroine& h) {
  HeroineStats& s = h.stats;
  s.MHP = maxHPFor(s, h.derived);
  s.MSP = maxSPFor(s, h.derived);
  s.HP = std::min(s.HP, s.MHP);
  s.SP = std::min(s.SP, s.MSP);
}

int32_t* baseStatOfRow(HeroineStats& s, int row) {
  switch (row) {
    case RowSTR: return &s.baseSTR;
    case RowAGI: return &s.baseAGI;
    case RowVIT: return &s.baseVIT;
    case RowINT: return &s.baseINT;
    case RowDEX: return &s.baseDEX;
    case RowLUK: return &s.baseLUK;
    default: return nullptr;
  }
}

// Sums levels 2 up to `level`, capped at kMaxLevel, since level 1 is the start. Example at
// difficulty 0: level 3 gives (1+9)+(1+9) = 20.
int32_t pointsEarnedUpTo(int32_t level, int32_t difficulty) {
  int32_t sum = 0;
  for (int32_t l = 2; l <= std::min(level, kMaxLevel); ++l) sum += levelUpPoints(l, difficulty);
  return sum;
}

// Accepts when any one style fits. Starting from the unspent points, it adds statCost for every
// step from that style's start to each base. A style fails if any base lies below its start or the
// total passes the budget. Example: mace STR 7 raised to 9 costs statCost(7)+statCost(8) = 2.
bool pointsAccountedFor(const HeroineStats& s) {
  if (s.statPoints < 0 || s.level < 1 || s.level > kMaxLevel) return false;
  const int32_t budget = pointsEarnedUpTo(s.level, s.difficulty);
  if (s.statPoints > budget) return false;
  const int32_t bases[6] = {s.baseSTR, s.baseAGI, s.baseVIT, s.baseINT, s.baseDEX, s.baseLUK};
  for (const StyleStart& st : kStyleStarts) {
    const int32_t starts[6] = {st.STR, st.AGI, st.VIT, st.INT, st.DEX, st.LUK};
    int32_t spent = s.statPoints;
    for (size_t i = 0; i < 6 && spent <= budget; ++i) {
      if (bases[i] < starts[i]) spent = budget + 1;
      // Stops as soon as the budget is passed, so any number is cheap to check.
      for (int32_t v = starts[i]; v < bases[i] && spent <= budget; ++v) spent += statCost(v);
    }
    if (spent <= budget) return true;
  }
  return false;
}

namespace {
// The most any row of a table gives of one bonus.
int32_t bestBonus(ItemTable table, int32_t ItemRecord::* field) {
  int32_t best = 0;
  for (int row = 0; row < itemRows(table); ++row) best = std::max(best, itemRecord(table, row).*field);
  return best;
}
// Takes the best row of each table separately, since she wears one item from each table at once. A
// table whose values are all negative counts as 0, because bestBonus starts from 0.
int32_t bestOfAllTables(int32_t ItemRecord::* field) {
  return bestBonus(ItemTable::Weapon, field) + bestBonus(ItemTable::Armour, field) +
         bestBonus(ItemTable::Shield, field) + bestBonus(ItemTable::Accessory, field);
}
}  // namespace

int32_t highestMaxHP(const HeroineStats& s) {
  DerivedStats d;
  d.mhpBonus = bestOfAllTables(&ItemRecord::mhp);
  return maxHPFor(s, d);
}

// maxSPFor reads only INT from d, just as maxHPFor reads only mhpBonus, so the other fields can
// keep their defaults.
int32_t highestMaxSP(const HeroineStats& s) {
  DerivedStats d;
  d.INT = s.baseINT + bestOfAllTables(&ItemRecord::intel);
  return maxSPFor(s, d);
}

// Resetting exp to 0 drops any surplus, so one frame gains at most one level. A statusTimer of 0
// starts the LVUP flourish, and any non-negative timer makes closing the screen refill HP and SP.
bool checkLevelUp(Game& game) {
  HeroineStats& s = game.heroine.stats;
  // The table has no step out of the top level: she stays there.
  if (s.level >= kMaxLevel || s.exp < expThreshold(s.level)) return false;
  s.exp = 0;
  game.play.menuState = MenuState::Status;
  game.play.statusTimer = 0;
  s.level += 1;
  s.statPoints = addSaturating(s.statPoints, levelUpPoints(s.level, s.difficulty));
  game.dx.PlaySoundMem(game.snd.item, 1, 1);
  return true;
}

namespace {
// Adds `amount` once every numerator/maximum frames. Example: MHP 2000 while crouching gives an
// interval of 4, so 2 HP every fourth frame; standing gives 39999/2000 = 19, so 1 HP every 19
// frames. The cap is the larger of value and maximum, so a value already above the maximum is
// kept, not lowered.
void regain(int32_t& value, int32_t maximum, int32_t amount, int32_t numerator, int32_t frameCounter) {
  if (maximum <= 0) return;
  int32_t interval = numerator / maximum;
  if (interval != 0 && frameCounter % interval != 0) return;
  value = std::min(value + amount, std::max(value, maximum));
}
}  // namespace

void regenerate(Heroine& h, int32_t frameCounter, bool crouching) {
  HeroineStats& s = h.stats;
  if (crouching) {
    regain(s.HP, s.MHP, 2, 8000, frameCounter);
    regain(s.SP, s.MSP, 2, 6000, frameCounter);
  } else {
    regain(s.HP, s.MHP, 1, 39999, frameCounter);
    regain(s.SP, s.MSP, 1, 36000, frameCounter);
  }
}

// HP and SP become half their maxima, whatever they were before. Example: the level-5 threshold is
// 200, so 20 experience is lost, never going below 0.
void applyDefeatPenalty(HeroineStats& s) {
  s.HP = s.MHP / 2;
  s.SP = s.MSP / 2;
  s.exp = std::max(0, s.exp - expThreshold(s.level) / 10);
}

// An out-of-range style or difficulty is clamped into 0..2 or 0..4. Derived statistics come before
// the maxima because the maxima read them, and the maxima come before HP and SP, which start full.
void startNewHeroine(Heroine& h, int style, int difficulty) {
  const StyleStart& st = kStyleStarts[size_t(std::clamp(style, 0, 2))];
  HeroineStats& s = h.stats;
  s = HeroineStats{};
  s.difficulty = int8_t(std::clamp(difficulty, 0, 4));
  s.money = 10;
  s.weapon = st.weapon;
  s.armour = s.shield = s.accessory = 0;
  s.baseSTR = st.STR;
  s.baseAGI = st.AGI;
  s.baseVIT = st.VIT;
  s.baseINT = st.INT;
  s.baseDEX = st.DEX;
  s.baseLUK = st.LUK;
  s.level = 1;
  s.exp = 0;
  s.statPoints = 0;
  recomputeDerivedStats(h);
  s.MHP = maxHPFor(s, h.derived);
  s.MSP = maxSPFor(s, h.derived);
  s.HP = s.MHP;
  s.SP = s.MSP;
  h.weaponLook = weaponLookOf(s.weapon);
}

}  // namespace morvu
