// The window's frame schedule on a clock of the test's own: a 60 Hz display,
// frames that take no time unless a wait returns late.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/frame_pacer.h"

namespace morvu {
namespace {

struct PacedRun {
  FramePacer pacer;
  int64_t clock = 0;     // ns
  int32_t last = 0;      // the loop stamped its first frame at 0 ms
  PacedRun() { pacer.setRefresh(16666667); }
  // One frame: waits until it is due, `lateNs` more if the wait returns late.
  FramePacer::Frame step(int64_t lateNs = 0) {
    const int64_t due = pacer.nextDue(last);
    clock = std::max(clock, due) + lateNs;
    FramePacer::Frame f = pacer.settle(due, clock, false);
    last = f.stamp;
    return f;
  }
};

TEST(FramePacer, ShowsOneFramePerRefreshAndCatchesUpAStallWithoutDrawing) {
  PacedRun r;
  // 17 frames on time, due 5..85 ms: shown once per 16.7 ms refresh.
  std::vector<int32_t> shown;
  for (int i = 0; i < 17; ++i) {
    FramePacer::Frame f = r.step();
    EXPECT_FALSE(f.resynced);
    if (f.shown) shown.push_back(f.stamp);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{5, 20, 35, 55, 70, 85}));

  // The wait for the frame due at 90 ms returns 30 ms late (at 120 ms): the
  // frames due 90..115 run at once without drawing, the one due at 120 is on
  // time again and shown; game time never skips.
  std::vector<int32_t> stamps;
  std::vector<bool> drawn;
  for (int i = 0; i < 7; ++i) {
    FramePacer::Frame f = r.step(i == 0 ? 30000000 : 0);
    EXPECT_FALSE(f.resynced) << f.stamp;
    stamps.push_back(f.stamp);
    drawn.push_back(f.shown);
  }
  EXPECT_EQ(stamps, (std::vector<int32_t>{90, 95, 100, 105, 110, 115, 120}));
  EXPECT_EQ(drawn, (std::vector<bool>{false, false, false, false, false, false, true}));
  EXPECT_EQ(r.clock, 120000000);
}

TEST(FramePacer, MoreThanATenthOfASecondBehindGivesTheTimeUp) {
  PacedRun r;
  for (int i = 0; i < 4; ++i) r.step();  // due 5..20
  FramePacer::Frame f = r.step(150000000);  // due 25, the clock at 175 ms
  EXPECT_TRUE(f.resynced);
  EXPECT_EQ(f.stamp, 175);
  EXPECT_EQ(r.step().stamp, 180);
}

}  // namespace
}  // namespace morvu
