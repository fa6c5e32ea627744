/*
 * Checks input and timing pieces one at a time: PadState's edge detection over a run of samples,
 * ButtonMap turning button numbers into masks, waitFrame's pacing on the headless virtual clock,
 * and Rng's starting state and first draws.
 */
#include <gtest/gtest.h>

#include "shell/frame.h"
#include "shell/pad.h"
#include "shell/rng.h"
#include "support/headless.h"

namespace morvu {
namespace {

TEST(PadState, PressedOnlyInTheFrameAButtonGoesDown) {
  PadState p;
  // Each row is one sample and what held, pressed and prevPressed must be after it: pressed is the
  // bits of v not held before (0x34 after 0x10 gives 0x24), and prevPressed is the previous row's
  // pressed.
  struct Step { uint32_t v, held, pressed, prevPressed; };
  const Step steps[] = {
      {0x10, 0x10, 0x10, 0x00},    // Z goes down
      {0x10, 0x10, 0x00, 0x10},    // held: no longer pressed
      {0x34, 0x34, 0x24, 0x00},    // X and right together: both pressed
      {0x04, 0x04, 0x00, 0x24},
      {0x14, 0x14, 0x10, 0x00},    // Z again after release
  };
  for (const Step& s : steps) {
    p.sample(s.v);
    EXPECT_EQ(p.held, s.held);
    EXPECT_EQ(p.pressed, s.pressed);
    EXPECT_EQ(p.prevPressed, s.prevPressed);
  }
}

TEST(ButtonMap, MasksFromNumbersLeaveOutOfRangeEntriesAlone) {
  ButtonMap b;
  b.mask = {0xAA, 0xBB, 0xCC};
  b.buttonNumber = {1, 10, 0};
  // The expectations show number n setting bit n+3 (1 gives 0x10, 10 gives 0x2000, 4 gives 0x80),
  // while 0, 11 and -1 keep the mask that was there.
  b.deriveMasks();
  EXPECT_EQ(b.mask[0], 0x10u);
  EXPECT_EQ(b.mask[1], 0x2000u);
  EXPECT_EQ(b.mask[2], 0xCCu);
  b.buttonNumber = {11, -1, 4};
  b.deriveMasks();
  EXPECT_EQ(b.mask[0], 0x10u);
  EXPECT_EQ(b.mask[1], 0x2000u);
  EXPECT_EQ(b.mask[2], 0x80u);
}

TEST(FramePacing, AFrameTakesFiveMillisecondsSo200FramesASecond) {
  test::Headless h;  // on the virtual clock
  Game& g = *h.game;
  g.lastFrameTime = g.dx.GetNowCount();
  const int32_t start = g.lastFrameTime;
  waitFrame(g);
  EXPECT_EQ(g.lastFrameTime - start, 5);
  for (int i = 1; i < 200; ++i) waitFrame(g);
  EXPECT_EQ(g.lastFrameTime - start, 1000);
}

TEST(Rng, StartsAtOneWithTheKnownSequence) {
  Rng r;
  EXPECT_EQ(r.state(), 1u);
  const int expect[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
  for (int e : expect) EXPECT_EQ(r.draw(), e);
  EXPECT_EQ(r.draws(), 8u);
}

}  // namespace
}  // namespace morvu
