// Stage pictures: those of the stages next door are decoded ahead, spare ones
// are given back, and a stage whose pictures were given back looks the same
// when it is entered again.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "play/play_loop.h"
#include "shell/assets.h"
#include "support/headless.h"
#include "world/camera.h"
#include "world/stage.h"
#include "world/stage_catalogue.h"

namespace morvu {
namespace {

std::vector<uint32_t> background(Game& g) {
  g.dx.ClearDrawScreen();
  drawBackgroundLayers(g);
  const uint32_t* p = g.dx.framebuffer().pixels();
  return {p, p + Framebuffer::kWidth * Framebuffer::kHeight};
}

// With the worker thread, and without it (the autoplayer's forking search
// runs without: spare pictures are then freed on the spot).
class StagePicturesMemory : public testing::TestWithParam<bool> {};

TEST_P(StagePicturesMemory, StaysFlatOverEveryStageAndReturningLooksTheSame) {
  PlatformOptions o;
  o.prefetch = GetParam();
  test::Headless hl(o);
  Game& g = *hl.game;
  loadImageBank(hl.dx, g.img);
  startNewGame(g);  // the town
  hl.dx.finishPrefetching();
  const size_t town = hl.dx.decodedPictureBytes();
  const std::vector<uint32_t> first = background(g);

  size_t most = 0;
  for (int round = 0; round < 2; ++round)
    for (const StageInfo& s : kStages) {
      loadStage(g, s.id);
      hl.dx.finishPrefetching();
      most = std::max(most, hl.dx.decodedPictureBytes());
    }
  // Every stage's pictures held at once would be well over 150 MB; what stays
  // is the shared pictures, the stage played and the next ones, and a bounded
  // spare (16 MB) of stages left behind.
  const size_t stage = size_t(9) * Framebuffer::kWidth * Framebuffer::kHeight * 4;  // 7 strips, sky, black
  EXPECT_LE(most, town + (size_t(16) << 20) + 4 * stage) << most / (1 << 20) << " MB";

  setPendingEntry(g, 2096, 192, 320);
  loadStage(g, kStages.front().id);
  EXPECT_TRUE(background(g) == first);
}

INSTANTIATE_TEST_SUITE_P(StagePictures, StagePicturesMemory, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Worker" : "NoWorker"; });

TEST(StagePictures, AStageEnteredBeforeItsPicturesArriveWaitsForThem) {
  // Loading at once after the prefetch was asked for: whatever the worker has
  // done by then, the pictures are whole.
  test::Headless hl;
  Game& g = *hl.game;
  startNewGame(g);
  const std::vector<uint32_t> reference = [&] {
    test::Headless other;
    startNewGame(*other.game);
    loadStage(*other.game, 2);
    return background(*other.game);
  }();
  loadStage(g, 2);
  EXPECT_TRUE(background(g) == reference);
}

}  // namespace
}  // namespace morvu
