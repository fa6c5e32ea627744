// morvu_reach [--root DIR] [STAGE...]: the reachability check over the named
// stages (default all), one line per stage and every problem found; exit
// status 1 on any problem.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "play/stats.h"
#include "reach.h"
#include "shell/game.h"
#include "world/stage_catalogue.h"

// Runs the reachability search on each stage named on the command line, or on every catalogued
// stage when none is named. All stages share one headless platform and one Game. Before each
// search the heroine is made afresh and her stats are recomputed. Any argument other than --root
// or --help is read with atoi, so a word that is not a number becomes stage 0. Output is flushed
// after every stage. Totals follow the per-stage lines, and the exit status is 1 if any stage
// reported a problem.
int main(int argc, char** argv) {
  morvu::PlatformOptions o;
  o.headless = true;
  o.root = "build/game";
  std::vector<int> stages;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--root") && i + 1 < argc) o.root = argv[++i];
    else if (!std::strcmp(argv[i], "--help")) {
      std::puts("morvu_reach [--root GAME_DIR] [STAGE...]");
      return 0;
    } else stages.push_back(std::atoi(argv[i]));
  }
  if (stages.empty())
    for (const morvu::StageInfo& s : morvu::kStages) stages.push_back(s.id);
  morvu::Platform dx(o);
  dx.DxLib_Init();
  auto game = std::make_unique<morvu::Game>(dx);
  int problems = 0, places = 0;
  for (int id : stages) {
    morvu::startNewHeroine(game->heroine, 0, 2);
    morvu::recomputeDerivedStats(game->heroine);
    const reach::StageReach r = reach::searchStage(*game, id);
    std::printf("stage %d: %d ways in, %d places\n", id, r.ways, r.places);
    for (const std::string& p : r.problems) std::printf("  %s\n", p.c_str());
    std::fflush(stdout);
    problems += int(r.problems.size());
    places += r.places;
  }
  std::printf("reach: %zu stages, %d places, %d problems\n", stages.size(), places, problems);
  dx.DxLib_End();
  return problems ? 1 : 0;
}
