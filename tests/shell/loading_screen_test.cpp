#include <gtest/gtest.h>

#include "shell/assets.h"
#include "support/headless.h"

namespace morvu {
namespace {

TEST(LoadingScreen, ShowsTwoHundredFiftyFiveFramesAndLoadsEverySoundInFrame128) {
  test::Headless h;
  Game& g = *h.game;
  EXPECT_TRUE(runLoadingScreen(g));
  EXPECT_EQ(h.dx.padSamples(), 256);
  // 255 frames of the screen plus the nine progress screens shown while the sounds load.
  EXPECT_EQ(h.dx.flips(), 255 + 9);
  for (int t = 1; t <= 6; ++t) EXPECT_GE(g.snd.music[size_t(t)], 0);
  EXPECT_GE(g.snd.thunder, 0);
}

TEST(LoadingScreen, SoundsAreLoadedByFrame128AndNotBefore) {
  for (long frames : {127L, 128L}) {
    PlatformOptions o;
    o.maxSamples = frames;  // the window "closes" after this many frames
    test::Headless h(o);
    EXPECT_FALSE(runLoadingScreen(*h.game));
    EXPECT_EQ(h.game->snd.music[6] >= 0, frames == 128) << frames;
  }
}

TEST(LoadingScreen, FadesInOverWhite) {
  PlatformOptions o;
  o.maxSamples = 200;
  test::Headless h(o);
  runLoadingScreen(*h.game);
  // Frame 200 shows the white screen alone: the picture has faded out.
  for (int y = 0; y < 480; y += 37)
    for (int x = 0; x < 640; x += 41) ASSERT_EQ(h.dx.framebuffer().at(x, y), 0xFFFFFFu) << x << "," << y;
}

}  // namespace
}  // namespace morvu
