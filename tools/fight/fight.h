// The fight harness: one heroine against one kind in that kind's own stage,
// with every other enemy taken away, played by a simple steady hand under the
// game's own rules. It answers what a build of a given level needs to beat a
// boss, and how long it takes.
#pragma once
#include <cstdint>
#include <string>

namespace morvu {

// Where her level-up points go. Cleric: INT first (the holy light grows with
// INT squared), then DEX (magic misses against a high flee too); fighter:
// STR and DEX, VIT for the rest.
enum class Build : uint8_t { Cleric, Fighter };
// How she fights: the holy light cast from outside the lords' close reach,
// or the four-hit combo at close quarters.
enum class Tactic : uint8_t { HolyLight, Melee };

struct FightSetup {
  int kind = 41;
  int level = 47;
  int style = 1;          // 0 mace, 1 book, 2 knuckles: the weapon block her gear comes from
  Build build = Build::Cleric;
  Tactic tactic = Tactic::HolyLight;
  int shopTier = 3;       // her gear: the best of shop stock 0 (town) .. 3 (snowfields)
  int stage = 0;          // 0: the boss table's stage of the kind
  uint32_t seed = 1;      // the game's generator, so trials differ
  int maxSeconds = 150;   // a fight not won by then is lost
  int difficulty = 2;
  bool trace = false;     // a line a half second on the error stream
};

struct FightResult {
  bool won = false;
  double seconds = 0;     // of play, 200 frames a second
  int defeats = 0;        // 1 when she fell (the fight ends there)
  int hpLeftPercent = 0;  // hers, when it ended
  int bossHpLeftPercent = 0;
};

// Runs one fight headless over the game content in gameDir.
FightResult runFight(const std::string& gameDir, const FightSetup& setup);

// Wins out of `trials` fights with seeds 1..trials, and the mean time of the won ones.
struct FightSeries {
  int wins = 0, trials = 0;
  double meanWinSeconds = 0;
};
FightSeries runFights(const std::string& gameDir, FightSetup setup, int trials);

}  // namespace morvu
