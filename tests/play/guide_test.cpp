/*
 * Checks several parts of the guide: which boss goal comes next for a set of beaten bosses, which
 * region each stage belongs to and the count each region reports, and the danger level of a region
 * for the heroine's level. In play, it checks the region banner and the record of stages visited.
 */
#include "play/guide.h"

#include <gtest/gtest.h>

#include <cstring>

#include "play_fixture.h"
#include "shell/texts.h"

namespace morvu::test {
namespace {

// Each boss kind sets its bit in bossesBeaten; an empty list gives a Progress with none beaten.
Progress beaten(std::initializer_list<int> kinds) {
  Progress p;
  for (int k : kinds) p.bossesBeaten |= bossBit(k);
  return p;
}

TEST(Guide, TheGoalFollowsTheOrderTheWaysOpen) {
  const struct {
    Progress progress;
    const char* english;
  } cases[] = {
      {beaten({}), "Beat the bat lord of the underground"},
      {beaten({31}), "Beat the lord of the crypt"},
      // A lord beaten out of order does not skip the one before it.
      {beaten({19, 18}), "Beat the bat lord of the underground"},
      {beaten({31, 19}), "Beat the elder mandrake of the harbour"},
      {beaten({31, 19, 18}), "Beat the giant of the marsh"},
      // The marsh titan is optional: the snowfields come next without it.
      {beaten({31, 19, 18, 0}), "Beat the skeleton lord of the snowfields"},
      {beaten({31, 19, 18, 0, 38}), "Beat the wolf lord of the snowfields"},
      {beaten({31, 19, 18, 0, 38, 41}), "Open the door at the far end of the snowfields"},
  };
  // Each goal must also have a non-empty Japanese text.
  for (const auto& c : cases) {
    const Txt goal = objectiveOf(c.progress);
    EXPECT_STREQ(text(Language::English, goal), c.english);
    EXPECT_GT(std::strlen(text(Language::Japanese, goal)), 0u);
  }
}

TEST(Guide, RegionsOfTheStagesAndTheirCounts) {
  EXPECT_EQ(regionOfStage(1), Region::Fields);
  EXPECT_EQ(regionOfStage(22), Region::Fields);
  EXPECT_EQ(regionOfStage(23), Region::Underground);
  EXPECT_EQ(regionOfStage(36), Region::Underground);
  EXPECT_EQ(regionOfStage(37), Region::Coast);
  EXPECT_EQ(regionOfStage(53), Region::Coast);
  EXPECT_EQ(regionOfStage(54), Region::Snowfields);
  EXPECT_EQ(regionOfStage(72), Region::Snowfields);
  // These counts are not the widths of the id ranges above: the underground runs from 23 to 36 yet
  // counts 4.
  EXPECT_EQ(stagesInRegion(Region::Fields), 22);
  EXPECT_EQ(stagesInRegion(Region::Underground), 4);
  EXPECT_EQ(stagesInRegion(Region::Coast), 4);
  EXPECT_EQ(stagesInRegion(Region::Snowfields), 5);
}

// At level 1 the fields give 0 and the snowfields 42; at level 42 both the snowfields and the
// underground give 0.
TEST(Guide, ARegionIsForTheStrongBelowTheLevelItsFirstLordIsMetAt) {
  Heroine h;
  h.stats.level = 1;
  EXPECT_EQ(dangerLevel(h, Region::Fields), 0);
  EXPECT_EQ(dangerLevel(h, Region::Snowfields), 42);
  h.stats.level = 42;
  EXPECT_EQ(dangerLevel(h, Region::Snowfields), 0);
  EXPECT_EQ(dangerLevel(h, Region::Underground), 0);
}

class GuideInPlay : public PlayTest {};

// Setting stageId and running one frame is enough for play to treat the stage as entered.
TEST_F(GuideInPlay, EnteringAnotherRegionShowsItsNameAndTheMapCountsTheStagesSeen) {
  g().world.stageId = 2;
  frame();
  EXPECT_GT(g().play.regionBanner, 0);  // the first stage of a sitting names its region
  // 700 frames are enough for the banner to count down to 0.
  frames(700);
  EXPECT_EQ(g().play.regionBanner, 0);
  g().world.stageId = 3;  // the same region: no name
  frame();
  EXPECT_EQ(g().play.regionBanner, 0);
  g().world.stageId = 23;
  frame();
  EXPECT_GT(g().play.regionBanner, 0);
  EXPECT_TRUE(hero().visited.has(2));
  EXPECT_TRUE(hero().visited.has(3));
  EXPECT_TRUE(hero().visited.has(23));
  EXPECT_FALSE(hero().visited.has(24));
}

}  // namespace
}  // namespace morvu::test
