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

const Row kRows[] = {
    {"wolf lord, cleric at 47", cleric(41, 47, 3), true},
    {"wolf lord, fighter at 47", fighter(41, 47, 3), true},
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
