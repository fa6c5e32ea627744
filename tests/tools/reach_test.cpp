// The whole world searched with the heroine's own movement: from every way
// into every stage she can get back the way she came, every chest and
// shortcut door is reached, and no standing place hides her under the HUD.
#include <gtest/gtest.h>

#include <string>

#include "play/stats.h"
#include "reach.h"
#include "support/headless.h"
#include "world/stage_catalogue.h"

namespace morvu {
namespace {

TEST(Reach, EveryStageFromEveryWayIn) {
  test::Headless h;
  Game& g = *h.game;
  int places = 0;
  for (const StageInfo& s : kStages) {
    startNewHeroine(g.heroine, 0, 2);
    recomputeDerivedStats(g.heroine);
    const reach::StageReach r = reach::searchStage(g, s.id);
    EXPECT_GT(r.ways, 0) << "stage " << s.id;
    places += r.places;
    for (const std::string& p : r.problems) ADD_FAILURE() << p;
  }
  EXPECT_GT(places, 10000);
}

}  // namespace
}  // namespace morvu
