/*
 * Generates the heroine's pictures twice, into runs "a" and "b" under a per-process temporary
 * directory, then checks run "a". Each file matches its manifest size, and the three body sheets
 * have every used cell drawn clear of the cell edges. Walking and standing feet end on row 123
 * near column 64, shopkeepers stand on row 124, and the portrait is filled. Both runs must match
 * byte for byte. ok_ starts true and is and-ed with each run's result, so one failed run fails the
 * suite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "context.h"
#include "platform/image_file.h"
#include "platform/paths.h"
#include "shell/manifest.h"

namespace gen {
namespace {

namespace fs = std::filesystem;

constexpr int kCell = 128;
// The three sheets share one layout of 12 columns of 128-pixel cells, which the cell tests rely
// on.
const char* const kSheets[] = {"acobmp\\acoall.bmp", "acobmp\\acoallb.bmp", "acobmp\\acoallc.bmp"};

// Cells the game draws: walking, standing, the four swings, rising and falling, the air
// strike, crouching, casting and climbing. 48, 64, 117, 154 and 155 are never chosen.
bool usedCell(int c) { return c != 48 && c != 64 && c != 117 && c < 154; }

// Searches the manifest by path; an unknown path returns a static row whose path is null, which
// the caller asserts against.
const morvu::ImageFile& manifestRow(const std::string& path) {
  for (const auto& row : morvu::kImageFiles)
    if (path == row.path) return row;
  static morvu::ImageFile none{};
  return none;
}

// One generation shared by the tests, plus a second one for the determinism check.
class HeroinePart : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new fs::path(fs::temp_directory_path() / ("morvu_heroine_" + std::to_string(getpid())));
    fs::remove_all(*dir_);
    // The call comes before && so run "b" is still generated when run "a" failed.
    for (const char* run : {"a", "b"}) {
      Context ctx;
      ctx.gameDir = (*dir_ / run).string();
      ok_ = generateHeroine(ctx) && ok_;
    }
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
  }
  static std::string host(const std::string& gamePath, const char* run = "a") {
    return morvu::mapPath((*dir_ / run).string(), gamePath);
  }
  static morvu::Picture picture(const std::string& gamePath) {
    morvu::Picture pic;
    std::string error;
    EXPECT_TRUE(morvu::readBmp(host(gamePath), pic, &error)) << gamePath << ": " << error;
    return pic;
  }
  // Bounds of the opaque pixels of one cell; bottom is -1 for an empty cell.
  struct Bounds {
    int left = kCell, right = -1, top = kCell, bottom = -1;
  };
  // The cell index counts across rows of the given columns: with 12 columns, cell 118 starts at x
  // = 10 * 128, y = 9 * 128. Passing w and h lets a whole picture be one cell.
  static Bounds cellBounds(const morvu::Picture& pic, int cell, int columns, int w = kCell, int h = kCell) {
    Bounds b;
    int ox = (cell % columns) * w, oy = (cell / columns) * h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (pic.pixels[size_t(oy + y) * pic.width + ox + x] != 0) {
          b.left = std::min(b.left, x), b.right = std::max(b.right, x);
          b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
        }
    return b;
  }

  static fs::path* dir_;
  static bool ok_;
};
fs::path* HeroinePart::dir_ = nullptr;
bool HeroinePart::ok_ = true;

TEST_F(HeroinePart, WritesEveryFileWithItsManifestSize) {
  ASSERT_TRUE(ok_);
  for (std::string path : {"acobmp\\acoall.bmp", "acobmp\\acoallb.bmp", "acobmp\\acoallc.bmp", "acobmp\\suball.bmp",
                           "acobmp\\tatiaco.bmp"}) {
    const morvu::ImageFile& row = manifestRow(path);
    ASSERT_NE(row.path, nullptr) << path;
    morvu::Picture pic = picture(path);
    EXPECT_EQ(pic.width, row.columns * row.cellWidth) << path;
    EXPECT_EQ(pic.height, row.rows * row.cellHeight) << path;
  }
}

TEST_F(HeroinePart, EveryUsedCellIsDrawnInsideItsCell) {
  for (const char* path : kSheets) {
    morvu::Picture pic = picture(path);
    ASSERT_EQ(pic.width, 12 * kCell);
    // All 156 cells are scanned: unused ones need not be drawn, but any that hold pixels must
    // still keep off their edges.
    for (int c = 0; c < 156; ++c) {
      Bounds b = cellBounds(pic, c, 12);
      if (usedCell(c)) {
        EXPECT_GE(b.bottom, 0) << path << " cell " << c << " is empty";
      }
      // A pixel on the cell's edge would be the start of something cut off by its neighbour.
      if (b.bottom >= 0) {
        EXPECT_TRUE(b.left > 0 && b.top > 0 && b.right < kCell - 1 && b.bottom < kCell - 1)
            << path << " cell " << c << " touches its edge";
      }
    }
  }
}

TEST_F(HeroinePart, FeetRestOnTheGroundUnderHerBox) {
  for (const char* path : kSheets) {
    morvu::Picture pic = picture(path);
    for (int c = 0; c <= 28; ++c) {  // walking and standing
      Bounds b = cellBounds(pic, c, 12);
      EXPECT_EQ(b.bottom, 123) << path << " cell " << c;
      // Her body stays centred on the box; the feet straddle column 64.
      int ox = (c % 12) * kCell, oy = (c / 12) * kCell;
      int lo = kCell, hi = -1;
      // Only rows 100 to 123 are scanned, so just the bottom of the figure sets the span whose
      // midpoint must lie within 8 of 64.
      for (int y = 100; y <= 123; ++y)
        for (int x = 0; x < kCell; ++x)
          if (pic.pixels[size_t(oy + y) * pic.width + ox + x] != 0) lo = std::min(lo, x), hi = std::max(hi, x);
      EXPECT_NEAR((lo + hi) / 2.0, 64.0, 8.0) << path << " cell " << c;
    }
    // The crouching cell ends three rows higher, at 120.
    EXPECT_EQ(cellBounds(pic, 118, 12).bottom, 120) << path << " crouching";
  }
}

TEST_F(HeroinePart, ShopkeepersStandOnRow124AndThePortraitIsFilled) {
  morvu::Picture keepers = picture("acobmp\\suball.bmp");
  for (int c = 0; c < 4; ++c) EXPECT_EQ(cellBounds(keepers, c, 2).bottom, 124) << "shopkeeper " << c;
  morvu::Picture portrait = picture("acobmp\\tatiaco.bmp");
  // The whole portrait is one cell here, so it must be painted from within 20 rows of the top to
  // beyond row 290.
  Bounds b = cellBounds(portrait, 0, 1, portrait.width, portrait.height);
  EXPECT_LT(b.top, 20);
  EXPECT_GT(b.bottom, 290);
}

TEST_F(HeroinePart, TwoRunsAreByteIdentical) {
  for (std::string path : {"acobmp\\acoall.bmp", "acobmp\\acoallb.bmp", "acobmp\\acoallc.bmp", "acobmp\\suball.bmp",
                           "acobmp\\tatiaco.bmp"}) {
    std::ifstream a(host(path, "a"), std::ios::binary), b(host(path, "b"), std::ios::binary);
    std::string da((std::istreambuf_iterator<char>(a)), {}), db((std::istreambuf_iterator<char>(b)), {});
    EXPECT_FALSE(da.empty()) << path;
    // Comparing with == keeps a mismatch report to the path instead of both files' contents.
    EXPECT_TRUE(da == db) << path;
  }
}

}  // namespace
}  // namespace gen
