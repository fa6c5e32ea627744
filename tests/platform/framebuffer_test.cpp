/*
 * Checks the Framebuffer's drawing on a small 3 x 2 picture. The cases cover opaque and
 * transparent draws, mirroring, clipping at the screen edges, stretching, rotating, box edges, the
 * alpha and additive blend modes, and brightness. Black acts as the transparent colour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/framebuffer.h"

namespace morvu {
namespace {

constexpr uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, K = 0x000000, W = 0xFFFFFF;

// A 3 x 2 picture:  R G K
//                   B W R
struct Fixture : ::testing::Test {
  std::vector<uint32_t> px{R, G, K, B, W, R};
  PictureView pic{px.data(), 3, 3, 2};
  Framebuffer fb;
  // Each test starts from a cleared buffer, and the later checks read black from it.
  void SetUp() override { fb.clear(); }
  std::vector<uint32_t> row(int y, int x0, int n) const {
    std::vector<uint32_t> out;
    for (int x = x0; x < x0 + n; ++x) out.push_back(fb.at(x, y));
    return out;
  }
};

TEST_F(Fixture, DrawsOpaqueTransparentAndMirrored) {
  const uint32_t bg = 0x123456;
  fb.box(0, 0, 20, 20, bg, true);
  fb.draw(1, 1, &pic, false, false);
  EXPECT_EQ(row(1, 1, 3), (std::vector<uint32_t>{R, G, K}));
  fb.draw(5, 1, &pic, true, false);
  // With transparency on, the picture's black pixel leaves the background showing.
  EXPECT_EQ(row(1, 5, 3), (std::vector<uint32_t>{R, G, bg}));
  fb.draw(9, 1, &pic, true, true);
  // Mirroring reverses each row: R G K becomes K G R, and the K stays transparent.
  EXPECT_EQ(row(1, 9, 3), (std::vector<uint32_t>{bg, G, R}));
  EXPECT_EQ(row(2, 9, 3), (std::vector<uint32_t>{R, W, B}));
}

TEST_F(Fixture, ClipsAtEveryScreenEdge) {
  fb.draw(-2, -1, &pic, false, false);
  // Drawn at (-2, -1), the screen pixel (0, 0) takes source pixel (2, 1), which is R.
  EXPECT_EQ(fb.at(0, 0), R);  // source (2, 1)
  fb.draw(638, 479, &pic, false, true);
  // Only the top-left corner fits at (638, 479). The mirrored top row K G R shows its first two
  // pixels.
  EXPECT_EQ(row(479, 638, 2), (std::vector<uint32_t>{K, G}));
  fb.draw(10000, -10000, &pic, false, false);  // far outside: nothing, no crash
}

TEST_F(Fixture, StretchesAndSwappedCornersMirror) {
  // Each source pixel becomes a 2 x 2 block.
  fb.drawStretched(0, 0, 6, 4, &pic, false);  // 2x in both directions
  EXPECT_EQ(row(0, 0, 6), (std::vector<uint32_t>{R, R, G, G, K, K}));
  EXPECT_EQ(fb.at(0, 3), B);
  fb.clear();
  fb.drawStretched(6, 0, 0, 2, &pic, false);  // x1 > x2 mirrors
  EXPECT_EQ(row(0, 0, 6), (std::vector<uint32_t>{K, K, G, G, R, R}));
  fb.clear();
  fb.drawStretched(0, 2, 3, 0, &pic, false);  // y1 > y2 flips
  EXPECT_EQ(row(0, 0, 3), (std::vector<uint32_t>{B, W, R}));
}

TEST_F(Fixture, RotatesClockwiseAboutTheCentre) {
  std::vector<uint32_t> dot(4 * 4, K);
  dot[0 * 4 + 3] = R;  // top-right corner
  PictureView p{dot.data(), 4, 4, 4};
  fb.drawRotated(100, 100, 1.0, 3.14159265 / 2, &p, true, false);
  // A quarter turn clockwise takes the top-right corner to the bottom-right.
  EXPECT_EQ(fb.at(101, 101), R);
  EXPECT_EQ(fb.at(101, 98), K);
  fb.clear();
  // At scale 2 the 4 x 4 dot covers 96..103, and mirroring moves the marked corner to the
  // top-left, covering 96..97.
  fb.drawRotated(100, 100, 2.0, 0, &p, true, true);  // mirrored and doubled: top-left
  EXPECT_EQ(fb.at(96, 96), R);
  EXPECT_EQ(fb.at(97, 97), R);
  EXPECT_EQ(fb.at(103, 96), K);
}

TEST_F(Fixture, BoxExcludesRightAndBottomEdges) {
  // Fills x 2..4 and y 3..5: the right and bottom coordinates are excluded.
  fb.box(2, 3, 5, 6, W, true);
  EXPECT_EQ(fb.at(2, 3), W);
  EXPECT_EQ(fb.at(4, 5), W);
  EXPECT_EQ(fb.at(5, 5), K);
  EXPECT_EQ(fb.at(4, 6), K);
  fb.clear();
  fb.box(10, 10, 14, 14, W, false);  // outline: inside stays clear
  EXPECT_EQ(fb.at(10, 10), W);
  EXPECT_EQ(fb.at(13, 13), W);
  EXPECT_EQ(fb.at(11, 11), K);
  EXPECT_EQ(fb.at(14, 14), K);
}

TEST_F(Fixture, BlendsAlphaClampedAdditiveAndBrightness) {
  struct Case { int mode, value; uint32_t under, drawn, expect; };
  const Case cases[] = {
      {Framebuffer::kAlpha, 128, 0x000000, 0xFF0000, 0x800000},
      {Framebuffer::kAlpha, 300, 0x000000, 0xFF0000, 0xFF0000},  // clamped to 255
      {Framebuffer::kAlpha, -20, 0x204060, 0xFF0000, 0x204060},  // clamped to 0
      {Framebuffer::kAdd, 255, 0x808080, 0x90A010, 0xFFFF90},
      {Framebuffer::kAdd, 128, 0x100000, 0xFF0000, 0x900000},
  };
  for (const Case& c : cases) {
    fb.setBlend(Framebuffer::kNone, 0);
    fb.box(0, 0, 1, 1, c.under, true);
    fb.setBlend(c.mode, c.value);
    fb.box(0, 0, 1, 1, c.drawn, true);
    EXPECT_EQ(fb.at(0, 0), c.expect) << "mode " << c.mode << " value " << c.value;
  }
  fb.setBlend(Framebuffer::kNone, 0);
  // Scales the channels by 255, 128 and 0 out of 255, so a white pixel comes out as 0xFF8000.
  fb.setBright(255, 128, 0);
  fb.draw(20, 20, &pic, false, false);
  EXPECT_EQ(fb.at(21, 21), 0xFF8000u);  // white multiplied
}

}  // namespace
}  // namespace morvu
