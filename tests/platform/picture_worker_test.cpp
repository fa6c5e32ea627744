// Pictures no handle uses are kept for a quick reload only up to the spare
// budget: one round of releasing frees all that are over it, not one.
#include <gtest/gtest.h>

#include <vector>

#include "support/headless.h"
#include "world/stage_catalogue.h"

namespace morvu {
namespace {

constexpr size_t kSpareBudget = size_t(16) << 20;  // the platform's spare pictures, in bytes

class PictureWorker : public testing::TestWithParam<bool> {};

TEST_P(PictureWorker, OneRoundFreesEverySparePictureOverTheBudget) {
  PlatformOptions o;
  o.prefetch = GetParam();
  test::Headless hl(o);
  // Stage pictures until well over the budget, then no handle into any of them.
  std::vector<int> handles;
  for (const StageInfo& s : kStages) {
    for (int slot = 0; slot < kStripSlots && hl.dx.decodedPictureBytes() < 3 * kSpareBudget; ++slot)
      handles.push_back(hl.dx.LoadGraph(stripPath(s, slot).c_str()));
    handles.push_back(hl.dx.LoadGraph(s.sky));
  }
  ASSERT_GT(hl.dx.decodedPictureBytes(), 3 * kSpareBudget);
  for (int h : handles) hl.dx.DeleteGraph(h);
  // Pictures wanted in the round that ends are kept through it; the next round frees them.
  hl.dx.releaseUnusedGraphs();
  hl.dx.finishPrefetching();
  hl.dx.releaseUnusedGraphs();
  hl.dx.finishPrefetching();
  EXPECT_LE(hl.dx.decodedPictureBytes(), kSpareBudget);
  EXPECT_GT(hl.dx.decodedPictureBytes(), kSpareBudget / 2) << "what fits is kept for a quick reload";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheWorkerThread, PictureWorker, testing::Bool());

}  // namespace
}  // namespace morvu
