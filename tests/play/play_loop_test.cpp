#include <gtest/gtest.h>

#include "play/play_loop.h"
#include "play_fixture.h"
#include "world/stage.h"

namespace morvu::test {
namespace {

using namespace keys;

class PlayLoop : public PlayTest {};

TEST_F(PlayLoop, ThePauseMenuOpensOnlyForAHeroineOnTheGroundAndFreeToAct) {
  struct Case {
    const char* name;
    uint32_t keysBefore;  // held in the frame before Escape
    bool opens;
  };
  const Case cases[] = {
      {"standing", 0, true},
      {"airborne", jump, false},
      {"attacking", attack, false},
      {"casting the heal", skill, false},
  };
  for (const Case& c : cases) {
    buildFlatStage();
    frame(c.keysBefore);
    std::string sounds = frame(esc);
    EXPECT_EQ(g().play.menuState == MenuState::Pause, c.opens) << c.name;
    EXPECT_EQ(sounds.find("cancel.wav") != std::string::npos, c.opens) << c.name;
  }
}

TEST_F(PlayLoop, WhileAMenuIsOpenNothingMovesAndPlayResumesAsItWas) {
  frame(jump);
  frames(20, jump);
  ASSERT_EQ(hero().airState, 1);
  // A level-up in mid-air opens the status screen and freezes the jump.
  hero().stats.exp = 50;
  frame(jump);
  ASSERT_EQ(g().play.menuState, MenuState::Status);
  float y = hero().y, vy = hero().vy;
  int counter = g().play.frameCounter;
  frames(30, 0);
  EXPECT_EQ(hero().y, y);
  EXPECT_EQ(hero().vy, vy);
  EXPECT_EQ(g().play.frameCounter, counter);
  g().play.menuCursor = 6;  // EXIT
  frame(jump);
  EXPECT_EQ(g().play.menuState, MenuState::None);
  EXPECT_EQ(hero().vy, vy);
  frame(0);
  EXPECT_EQ(g().play.frameCounter, counter + 1);
  EXPECT_GT(hero().vy, vy);
}

TEST_F(PlayLoop, PauseMenuRows) {
  // Up from the first row wraps to OPTIONS, the last row, down from there back to RETURN.
  frame(esc);
  frame(up);
  EXPECT_EQ(g().play.menuCursor, 5);
  frame(down);
  EXPECT_EQ(g().play.menuCursor, 0);
  std::string sounds = frame(jump);
  EXPECT_NE(sounds.find("senntaku.wav"), std::string::npos);
  EXPECT_EQ(g().play.menuState, MenuState::None);

  frame(esc);
  frame(down);
  frame(jump);
  EXPECT_EQ(g().play.menuState, MenuState::Status);
  EXPECT_EQ(g().play.statusTimer, kStatusWithoutFlourish);
  EXPECT_EQ(g().play.menuCursor, 1);  // the status screen opens on the row of STATUS
  g().play.menuCursor = 6;
  frame(0);
  frame(jump);
  ASSERT_EQ(g().play.menuState, MenuState::None);

  // MAP shows its page over the menu; back returns to the rows.
  frame(esc);
  frame(down);
  frame(0);
  frame(down);
  frame(jump);
  EXPECT_EQ(g().play.pausePage, PauseMap);
  frame(attack);
  EXPECT_EQ(g().play.pausePage, PauseRows);
  EXPECT_EQ(g().play.menuState, MenuState::Pause);
}

TEST_F(PlayLoop, ThePauseMenuOpensOnItsFirstRowAndClosesWithBackEscapeOrStart) {
  const struct {
    const char* name;
    uint32_t key;
  } closers[] = {{"Z (back)", attack}, {"Escape", esc}, {"pad Start", start}};
  for (const auto& c : closers) {
    buildFlatStage();
    frame(c.key == start ? start : esc);
    ASSERT_EQ(g().play.menuState, MenuState::Pause) << c.name;  // the opening key does not close it at once
    frame(down);
    frame(0);
    frame(down);
    ASSERT_EQ(g().play.menuCursor, 2) << c.name;
    frame(0);
    frame(c.key);
    EXPECT_EQ(g().play.menuState, MenuState::None) << c.name;
    EXPECT_EQ(hero().attacking, 0) << c.name;  // the back press is not a swing
    frame(0);
    frame(esc);
    EXPECT_EQ(g().play.menuCursor, 0) << c.name;  // opened again: on RETURN, not where it was left
  }
}

TEST_F(PlayLoop, BackToTownAndExitAskFirstWithNoUnderTheCursor) {
  struct Case {
    const char* name;
    int ups;           // from RETURN: 3 to BACK TO TOWN, 2 to EXIT
    uint32_t answer;   // the presses after the question opens
    bool yes;
  };
  const Case cases[] = {
      {"town, confirm at once", 3, jump, false}, {"town, Escape", 3, esc, false},
      {"town, back", 3, attack, false},          {"town, down to YES", 3, down, true},
      {"exit, confirm at once", 2, jump, false}, {"exit, up to YES", 2, up, true},
  };
  for (const Case& c : cases) {
    buildFlatStage();
    g().world.stageId = 5;
    frame(esc);
    for (int i = 0; i < c.ups; ++i) {
      frame(up);
      frame(0);
    }
    frame(jump);
    ASSERT_EQ(g().play.pausePage, c.ups == 3 ? PauseAskTown : PauseAskExit) << c.name;
    ASSERT_EQ(g().play.pauseAnswer, 0) << c.name;
    frame(0);
    if (c.answer == down || c.answer == up) {
      frame(c.answer);
      frame(0);
      g().pad.sample(jump);
    } else {
      g().pad.sample(c.answer);
    }
    const FrameEnd end = playOneFrame(g());
    if (!c.yes) {
      EXPECT_EQ(g().play.menuState, MenuState::Pause) << c.name;
      EXPECT_EQ(g().play.pausePage, PauseRows) << c.name;
      EXPECT_EQ(g().world.stageId, 5) << c.name;
      EXPECT_NE(end, FrameEnd::LeaveGame) << c.name;
    } else if (c.ups == 3) {
      // BACK TO TOWN enters stage 1 at the town entry.
      EXPECT_EQ(g().play.menuState, MenuState::None);
      EXPECT_EQ(g().world.stageId, 1);
      EXPECT_EQ(g().world.cameraX, float(kTownEntryCameraX));
      EXPECT_EQ(hero().x, float(kTownEntryScreenX));
      EXPECT_EQ(hero().y, float(kTownEntryY));
    } else {
      EXPECT_EQ(end, FrameEnd::LeaveGame) << c.name;
    }
  }
}

TEST_F(PlayLoop, StartPausesEnterConfirmsAndBackClosesTheStatusScreen) {
  // The pad's Start opens the pause menu; Enter (or Space) confirms as the jump button does.
  frame(start);
  ASSERT_EQ(g().play.menuState, MenuState::Pause);
  frame(enter);
  EXPECT_EQ(g().play.menuState, MenuState::None);  // RETURN
  EXPECT_EQ(hero().airState, 0);                    // and no jump came of it

  // OPTIONS, the last row, opens its screen; back returns to the pause menu.
  frame(esc);
  frame(up);
  frame(enter);
  ASSERT_EQ(g().play.menuState, MenuState::Options);
  frame(attack);
  EXPECT_EQ(g().play.menuState, MenuState::Pause);
  frame(down);
  frame(0);
  frame(down);
  frame(enter);
  ASSERT_EQ(g().play.menuState, MenuState::Status);
  frame(attack);
  EXPECT_EQ(g().play.menuState, MenuState::None);

  // Opened by a level-up, back is ignored during the flourish, then closes it with the refill.
  hero().stats.exp = 50;
  hero().stats.HP = 1;
  frame(0);
  ASSERT_EQ(g().play.menuState, MenuState::Status);
  frame(attack);
  EXPECT_EQ(g().play.menuState, MenuState::Status);
  frames(260, 0);
  frame(esc);
  EXPECT_EQ(g().play.menuState, MenuState::None);
  EXPECT_EQ(hero().stats.HP, hero().stats.MHP);

  // The window in the background pauses as soon as she can stop.
  frame(jump);
  frames(5, jump | away);
  EXPECT_EQ(g().play.menuState, MenuState::None);  // in the air
  frames(200, away);
  EXPECT_EQ(g().play.menuState, MenuState::Pause);
}

TEST_F(PlayLoop, ADefeatRemembersTheKindAndReentersTheStageWithThePenalty) {
  g().world.entryCameraX = 1500;
  g().world.entryY = 100;
  g().world.entryScreenX = 300;
  HeroineStats& s = hero().stats;
  s.level = 3;
  s.exp = 70;  // threshold of level 3 is 150: the penalty takes 15
  s.HP = 0;    // as if the first group's strike had just landed
  g().pad.sample(0);
  EXPECT_EQ(playOneFrame(g()), FrameEnd::CutShort);
  EXPECT_EQ(g().play.defeatedBy, 0);
  EXPECT_EQ(s.HP, s.MHP / 2);
  EXPECT_EQ(s.SP, s.MSP / 2);
  EXPECT_EQ(s.exp, 55);
  EXPECT_EQ(hero().x, 300);
  EXPECT_EQ(hero().y, 100);
}

}  // namespace
}  // namespace morvu::test
