// morvu_fight: one heroine against one kind, over a range of levels.
//   morvu_fight --game DIR --kind 41 --levels 40-56 --style 1 --build cleric --tactic light --tier 3 --trials 3
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fight.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: morvu_fight --game DIR --kind K [--levels A-B] [--style 0|1|2] [--build cleric|fighter]\n"
               "                   [--tactic light|melee] [--tier 0-3] [--trials N] [--max-seconds S] [--stage N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morvu;
  std::string game;
  FightSetup setup;
  int from = 0, to = 0, trials = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--game") game = value;
    else if (name == "--kind") setup.kind = std::atoi(value.c_str());
    else if (name == "--levels") {
      if (std::sscanf(value.c_str(), "%d-%d", &from, &to) == 1) to = from;
    } else if (name == "--style") setup.style = std::atoi(value.c_str());
    else if (name == "--build") setup.build = value == "fighter" ? Build::Fighter : Build::Cleric;
    else if (name == "--tactic") setup.tactic = value == "melee" ? Tactic::Melee : Tactic::HolyLight;
    else if (name == "--tier") setup.shopTier = std::atoi(value.c_str());
    else if (name == "--trials") trials = std::atoi(value.c_str());
    else if (name == "--max-seconds") setup.maxSeconds = std::atoi(value.c_str());
    else if (name == "--stage") setup.stage = std::atoi(value.c_str());
    else if (name == "--trace") setup.trace = value == "1";
    else return usage();
  }
  if (game.empty() || from < 1 || to < from || to > 90 || trials < 1) return usage();
  std::printf("kind %d, style %d, %s, %s, gear tier %d\nlevel  wins  mean win (s)\n", setup.kind, setup.style,
              setup.build == Build::Cleric ? "cleric" : "fighter",
              setup.tactic == Tactic::HolyLight ? "holy light" : "melee", setup.shopTier);
  for (int level = from; level <= to; ++level) {
    setup.level = level;
    const FightSeries s = runFights(game, setup, trials);
    std::printf("%5d  %d/%d  %.1f\n", level, s.wins, s.trials, s.meanWinSeconds);
    std::fflush(stdout);
  }
  return 0;
}
