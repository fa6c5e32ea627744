// The balance of the bosses, held as measured by the fight harness: each boss
// at its expected level with a reference build wins at least two fights of
// three within 150 s of play, and a heroine a region band earlier loses.
#include <gtest/gtest.h>

#include "fight.h"
#include "world/bosses.h"

namespace morvu {
namespace {

struct Row {
  const char* what;
  FightSetup setup;
  bool wins;  // at least 2 of 3 won (true) or at most 1 of 3 (false)
};

std::ostream& operator<<(std::ostream& o, const Row& r) { return o << r.what; }

FightSetup cleric(int kind, int level, int tier) {
  return {.kind = kind, .level = level, .style = 1, .build = Build::Cleric, .tactic = Tactic::HolyLight,
          .shopTier = tier};
}
FightSetup fighter(int kind, int level, int tier, int style = 0) {
  return {.kind = kind, .level = level, .style = style, .build = Build::Fighter, .tactic = Tactic::Melee,
          .shopTier = tier};
}

// Measured with tools/fight (three fights each, seeds 1-3): the cleric is a
// book of the region's shop tier with INT, DEX and VIT raised 3:2:1; the
// fighter a mace with STR, DEX and VIT 3:2:1 at close quarters.
const Row kRows[] = {
    {"bat lord, cleric at 20", cleric(31, 20, 1), true},            // 3 of 3, 18 s
    {"bat lord, cleric at 12", cleric(31, 12, 0), false},           // 1 of 3
    {"golden beetle, cleric at 28", cleric(19, 28, 1), true},       // 3 of 3, 21 s
    {"golden beetle, cleric at 20", cleric(19, 20, 0), false},      // 1 of 3
    {"wolf lord, cleric at 47", cleric(41, 47, 3), true},           // 3 of 3, 23 s
    {"wolf lord, cleric at 36", cleric(41, 36, 2), false},          // 0 of 3
    {"wolf lord, fighter at 47", fighter(41, 47, 3), false},        // 0 of 3: the lords are a cleric's fight
    {"skeleton lord, cleric at 42", cleric(38, 42, 3), true},       // 3 of 3, 31 s
    {"skeleton lord, cleric at 34", cleric(38, 34, 2), false},      // 0 of 3
    {"skeleton lord, fighter at 50", fighter(38, 50, 3), false},    // 0 of 3
    {"bat lord, fighter at 28", fighter(31, 28, 1), true},          // 2 of 3, 21 s
};

class BossBalance : public ::testing::TestWithParam<Row> {};

TEST_P(BossBalance, WinsAtItsLevelAndLosesARegionEarlier) {
  const Row& row = GetParam();
  const FightSeries s = runFights(MORVU_GAME_DIR, row.setup, 3);
  if (row.wins) EXPECT_GE(s.wins, 2) << row.what;
  else EXPECT_LE(s.wins, 1) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossBalance, ::testing::ValuesIn(kRows));

}  // namespace
}  // namespace morvu
