#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "context.h"
#include "pixel_font.h"
#include "platform/image_file.h"
#include "platform/paths.h"
#include "shell/manifest.h"

namespace gen {
namespace {

namespace fs = std::filesystem;

// Pictures of the interface part other than the manifest's sheets, with their sizes.
struct Whole { const char* path; int w, h; };
constexpr Whole kWholePictures[] = {
    {"acobmp\\vact.bmp", 512, 300},   {"bmp\\thaik1.bmp", 640, 480},     {"bmp\\thaik2.bmp", 640, 480},
    {"bmp\\sora.bmp", 640, 480},      {"bmp\\sorakumo.bmp", 640, 480},   {"bmp\\soraorange.bmp", 640, 480},
    {"bmp\\sorapink.bmp", 640, 480},  {"bmp\\haikg001a.bmp", 640, 480},  {"bmp\\black.bmp", 640, 480},
};

// Manifest rows that another part draws.
bool drawnElsewhere(const std::string& path) {
  return path.rfind("acobmp\\acoall", 0) == 0 || path == "acobmp\\suball.bmp" || path == "acobmp\\acomon.bmp" ||
         path == "acobmp\\tatiaco.bmp";
}

// Two generations shared by the tests: "a" is read, "b" only compared with "a".
class InterfacePictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new fs::path(fs::temp_directory_path() / ("morvu_interface_" + std::to_string(getpid())));
    fs::remove_all(*dir_);
    for (const char* run : {"a", "b"}) {
      Context ctx;
      ctx.gameDir = (*dir_ / run).string();
      ok_ = generateInterface(ctx) && ok_;
    }
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
  }
  static morvu::Picture read(const std::string& gamePath) {
    morvu::Picture pic;
    std::string error;
    EXPECT_TRUE(morvu::readBmp(morvu::mapPath((*dir_ / "a").string(), gamePath), pic, &error)) << gamePath << ": " << error;
    return pic;
  }
  static uint32_t at(const morvu::Picture& p, int x, int y) { return p.pixels[size_t(y) * p.width + x]; }
  static int channelGap(uint32_t a, uint32_t b) {
    return std::abs(int(a >> 16 & 255) - int(b >> 16 & 255)) + std::abs(int(a >> 8 & 255) - int(b >> 8 & 255)) +
           std::abs(int(a & 255) - int(b & 255));
  }
  static fs::path* dir_;
  static bool ok_;
};
fs::path* InterfacePictures::dir_ = nullptr;
bool InterfacePictures::ok_ = true;

TEST_F(InterfacePictures, EveryFileHasTheSizeTheGameCutsItBy) {
  ASSERT_TRUE(ok_);
  for (const morvu::ImageFile& f : morvu::kImageFiles) {
    if (drawnElsewhere(f.path)) continue;
    morvu::Picture pic = read(f.path);
    EXPECT_EQ(pic.width, f.columns * f.cellWidth) << f.path;
    EXPECT_EQ(pic.height, f.rows * f.cellHeight) << f.path;
  }
  for (const Whole& w : kWholePictures) {
    morvu::Picture pic = read(w.path);
    EXPECT_EQ(pic.width, w.w) << w.path;
    EXPECT_EQ(pic.height, w.h) << w.path;
  }
  // "bmp\black.bmp" fills unused strip slots and must draw nothing at all.
  morvu::Picture black = read("bmp\\black.bmp");
  EXPECT_TRUE(std::all_of(black.pixels.begin(), black.pixels.end(), [](uint32_t c) { return c == 0; }));
}

// Text is set 16 pixels apart and figures are centred by placing a digit 8
// pixels left of the centre, so every glyph must sit at one place in the left 16
// columns of its cell; and every pixel of a glyph's strokes must be painted, since
// pure black would let the scene show through the letter.
TEST_F(InterfacePictures, GlyphsAreSolidAndSitAtOnePlaceWithinSixteenPixels) {
  ASSERT_TRUE(ok_);
  struct Sheet { const char* path; int columns; std::string chars; };
  std::string letters;
  for (int set = 0; set < 4; ++set)
    for (char c = 'A'; c <= 'Z'; ++c) letters += c;
  const Sheet sheets[] = {{"acobmp\\alffonts.bmp", 13, letters + "/:+-"}, {"acobmp\\numfonts.bmp", 10,
                                                                          "0123456789012345678901234567890123456789"}};
  for (const Sheet& s : sheets) {
    morvu::Picture pic = read(s.path);
    ASSERT_GT(pic.width, 0);
    int firstX = -1, firstY = -1;
    for (int cell = 0; cell < int(s.chars.size()); ++cell) {
      int ox = (cell % s.columns) * 32, oy = (cell / s.columns) * 32;
      auto px = [&](int x, int y) { return at(pic, ox + x, oy + y); };
      int left = 32, right = -1, top = 32;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          if (px(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
      ASSERT_GE(right, 0) << s.path << " cell " << cell << " is empty";
      EXPECT_LT(right, 16) << s.path << " cell " << cell;
      // Line the glyph's mask up with the drawing: the outline adds one pixel on the left and top.
      GlyphMask g = bigGlyph(s.chars[size_t(cell)]);
      ASSERT_GT(g.w, 0) << s.chars[size_t(cell)];
      int maskLeft = g.w, maskTop = g.h;
      for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
          if (g.at(x, y)) maskLeft = std::min(maskLeft, x), maskTop = std::min(maskTop, y);
      int gx = left + 1 - maskLeft, gy = top + 1 - maskTop;
      if (firstX < 0) firstX = gx, firstY = gy;
      EXPECT_EQ(gx, firstX) << s.path << " cell " << cell << " is not where the others are";
      EXPECT_EQ(gy, firstY) << s.path << " cell " << cell << " is not where the others are";
      int holes = 0;
      for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) holes += g.at(x, y) && px(gx + x, gy + y) == 0;
      EXPECT_EQ(holes, 0) << s.path << " cell " << cell;
    }
  }
}

// The skies are drawn side by side with themselves and the title landscapes in
// the order 1, 2, 1, 2. A broken join shows as rows where the step from one
// column to the next is sharper than both neighbouring steps (a ridge or cloud
// that ends abruptly); count such rows at the join and at every column inside the
// picture, and require the join to be no worse than an ordinary column.
TEST_F(InterfacePictures, BackdropsJoinWithoutASeam) {
  ASSERT_TRUE(ok_);
  auto abruptRows = [&](const morvu::Picture& a, const morvu::Picture& b, int x) {
    // Column c of the strip a | b.
    auto px = [&](int c, int y) { return c < a.width ? at(a, c, y) : at(b, c - a.width, y); };
    int rows = 0;
    for (int y = 0; y < a.height; ++y) {
      int step = channelGap(px(x, y), px(x + 1, y));
      int around = std::max(channelGap(px(x - 1, y), px(x, y)), channelGap(px(x + 1, y), px(x + 2, y)));
      rows += step > around + 30;
    }
    return rows;
  };
  auto check = [&](const char* left, const char* right) {
    morvu::Picture a = read(left), b = read(right);
    ASSERT_EQ(a.width, 640) << left;
    ASSERT_EQ(b.width, 640) << right;
    ASSERT_EQ(a.height, b.height) << left;
    std::vector<int> inside;
    for (int x = 1; x + 2 < a.width; ++x) inside.push_back(abruptRows(a, a, x));
    std::nth_element(inside.begin(), inside.begin() + long(inside.size() / 2), inside.end());
    int typical = inside[inside.size() / 2];
    EXPECT_LE(abruptRows(a, b, a.width - 1), 2 * typical + 4) << left << " | " << right;
  };
  for (const char* sky : {"bmp\\sora.bmp", "bmp\\sorakumo.bmp", "bmp\\soraorange.bmp", "bmp\\sorapink.bmp",
                          "bmp\\haikg001a.bmp"})
    check(sky, sky);
  check("bmp\\thaik1.bmp", "bmp\\thaik2.bmp");
  check("bmp\\thaik2.bmp", "bmp\\thaik1.bmp");
}

TEST_F(InterfacePictures, TwoRunsWriteIdenticalFiles) {
  ASSERT_TRUE(ok_);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(*dir_ / "a")) {
    if (!entry.is_regular_file()) continue;
    fs::path other = *dir_ / "b" / fs::relative(entry.path(), *dir_ / "a");
    std::ifstream fa(entry.path(), std::ios::binary), fb(other, std::ios::binary);
    ASSERT_TRUE(fb.good()) << other;
    std::string a((std::istreambuf_iterator<char>(fa)), {}), b((std::istreambuf_iterator<char>(fb)), {});
    EXPECT_TRUE(a == b) << entry.path();
    ++files;
  }
  EXPECT_GE(files, 30);
}

}  // namespace
}  // namespace gen
