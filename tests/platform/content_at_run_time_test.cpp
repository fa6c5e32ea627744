// Content that is there but wrong is told at run time as --check-content
// tells it: a sheet of another size is not cut into cells, a WAV file with no
// samples is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "platform/wav_file.h"
#include "support/headless.h"

namespace morvu {
namespace {

bool told(const Platform& dx, const std::string& text) {
  const auto& p = dx.problems();
  return std::any_of(p.begin(), p.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; });
}

TEST(ContentAtRunTime, ASheetOfAnotherSizeIsNotCutAndASoundWithoutSamplesIsNamed) {
  const std::string root = test::tempDir("content_run_time");
  std::filesystem::create_directories(root + "/bmp");
  std::filesystem::create_directories(root + "/se");
  const std::vector<uint32_t> pixels(10 * 4, 0xFF8040u);
  ASSERT_TRUE(writeBmp(root + "/bmp/wide.bmp", 10, 4, pixels.data()));
  ASSERT_TRUE(writeBmp(root + "/bmp/exact.bmp", 8, 4, pixels.data()));
  ASSERT_TRUE(writeWav(root + "/se/empty.wav", 44100, 1, {}));
  ASSERT_TRUE(writeWav(root + "/se/beep.wav", 44100, 1, std::vector<int16_t>(441, 1000)));
  PlatformOptions o;
  o.root = root;
  test::Headless h(o);
  int cells[2] = {-1, -1};
  h.dx.LoadDivGraph("bmp\\wide.bmp", 2, 2, 1, 4, 4, cells);  // two cells of 4 x 4: 8 x 4 pixels
  EXPECT_FALSE(h.dx.graphLoaded(cells[0]));
  EXPECT_TRUE(told(h.dx, "bmp/wide.bmp: 10 x 4 pixels, expected 8 x 4")) << testing::PrintToString(h.dx.problems());
  h.dx.LoadDivGraph("bmp\\exact.bmp", 2, 2, 1, 4, 4, cells);
  EXPECT_TRUE(h.dx.graphLoaded(cells[1]));

  h.dx.LoadSoundMem("se\\empty.wav");
  h.dx.LoadSoundMem("se\\beep.wav");
  EXPECT_TRUE(told(h.dx, "sound se/empty.wav holds no sound"));
  EXPECT_FALSE(told(h.dx, "beep.wav"));
}

}  // namespace
}  // namespace morvu
