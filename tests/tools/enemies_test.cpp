/*
 * Generates the enemy sheets once per suite into run "a" of a temporary directory and checks them.
 * Each sheet-owning kind gets a 6 by 3 grid of 128-pixel cells with its cells painted, sampled
 * walk cells end on their ground row, fliers hover, and a second run writes the same bytes.
 * drawEnemy is checked on its own, at 3.5 times size in a 640 by 480 scene. The helpers read
 * through the shared dir_, which SetUpTestSuite sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "context.h"
#include "enemy_art.h"
#include "platform/image_file.h"
#include "platform/paths.h"
#include "shell/manifest.h"

namespace gen {
namespace {

namespace fs = std::filesystem;

constexpr int kCell = 128;

// A kind owns a sheet when kSheetOwner maps it to itself; only those kinds are read from disk in
// these tests.
bool ownsSheet(int kind) { return morvu::kSheetOwner[size_t(kind)] == kind; }

// One generation shared by the tests (it draws 37 sheets).
class EnemySheets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps concurrent test processes apart, and removing the directory first
    // clears anything an earlier process with the same id left there.
    dir_ = new fs::path(fs::temp_directory_path() / ("morvu_enemies_" + std::to_string(getpid())));
    fs::remove_all(*dir_);
    Context ctx;
    ctx.gameDir = (*dir_ / "a").string();
    ok_ = generateEnemies(ctx);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
  }
  static morvu::Picture sheet(int kind, const char* run = "a") {
    morvu::Picture pic;
    std::string error;
    EXPECT_TRUE(morvu::readBmp(morvu::mapPath((*dir_ / run).string(), morvu::enemySheetPath(kind)), pic, &error))
        << kind << ": " << error;
    return pic;
  }
  // Number of painted pixels in a cell.
  static int painted(const morvu::Picture& pic, int cell) {
    // Cells run six to a row, so cell 8 starts at x = 2 * 128 = 256, y = 1 * 128 = 128; any
    // nonzero pixel counts as painted.
    int ox = (cell % 6) * kCell, oy = (cell / 6) * kCell, n = 0;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) n += pic.pixels[size_t(oy + y) * pic.width + ox + x] != 0;
    return n;
  }
  // Lowest painted row of a cell (-1 when empty).
  static int lowestRow(const morvu::Picture& pic, int cell) {
    int ox = (cell % 6) * kCell, oy = (cell / 6) * kCell;
    // Scanning from the bottom row upward makes the first painted pixel found the lowest row.
    for (int y = kCell - 1; y >= 0; --y)
      for (int x = 0; x < kCell; ++x)
        if (pic.pixels[size_t(oy + y) * pic.width + ox + x] != 0) return y;
    return -1;
  }
  static fs::path* dir_;
  static bool ok_;
};
fs::path* EnemySheets::dir_ = nullptr;
bool EnemySheets::ok_ = false;

TEST_F(EnemySheets, EveryKindWithASheetHasEighteenCellSlotsWithItsCellsDrawn) {
  ASSERT_TRUE(ok_);
  int sheets = 0;
  for (int kind = 0; kind < morvu::kEnemyKinds; ++kind) {
    if (!ownsSheet(kind)) continue;
    ++sheets;
    morvu::Picture pic = sheet(kind);
    ASSERT_EQ(pic.width, 6 * kCell) << kind;
    ASSERT_EQ(pic.height, 3 * kCell) << kind;
    for (int c = 0; c < morvu::sheetCells(kind); ++c) EXPECT_GT(painted(pic, c), 150) << "kind " << kind << " cell " << c;
    // The slot after the last cell stays empty unless the kind carries an arrow there.
    if (morvu::sheetCells(kind) == 17) {
      EXPECT_EQ(painted(pic, 17), 0) << kind;
    }
  }
  // 37 is the count of sheet-owning kinds, so adding or dropping an owner in kSheetOwner changes
  // it.
  EXPECT_EQ(sheets, 37);
}

TEST_F(EnemySheets, BodiesStandOnTheRowTheGameDrawsThemAt) {
  // Lowest painted row of walk cells: the row 64 + half the box + lift meets the
  // ground; large kinds are stretched twice from y - 128 - lift.
  struct Case { int kind, row; };
  // Each pair is a kind and its ground row; the lowest row must fall from row - 3 to row + 1, so
  // kind 2 passes anywhere from 91 to 95.
  const Case cases[] = {{2, 94}, {3, 112}, {10, 100}, {34, 118}, {39, 97}, {0, 94}, {19, 103}};
  for (const Case& c : cases) {
    morvu::Picture pic = sheet(c.kind);
    for (int cell : {0, 5}) {
      int low = lowestRow(pic, cell);
      EXPECT_GE(low, c.row - 3) << "kind " << c.kind << " cell " << cell;
      EXPECT_LE(low, c.row + 1) << "kind " << c.kind << " cell " << cell;
    }
  }
  // Fliers have no ground: their body hovers around row 52, clear of the cell's bottom.
  for (int kind : {28, 32}) {
    morvu::Picture pic = sheet(kind);
    long sum = 0, n = 0;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x)
        if (pic.pixels[size_t(y) * pic.width + x] != 0) sum += y, ++n;
    ASSERT_GT(n, 0);
    EXPECT_NEAR(double(sum) / n, 52.0, 8.0) << kind;
    // The lowest row must stay above 88, keeping the flier out of the cell's bottom 40 rows.
    EXPECT_LT(lowestRow(pic, 0), 88) << kind;
  }
}

TEST_F(EnemySheets, ASecondRunWritesTheSameBytes) {
  ASSERT_TRUE(ok_);
  Context again;
  again.gameDir = (*dir_ / "b").string();
  ASSERT_TRUE(generateEnemies(again));
  auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (int kind = 0; kind < morvu::kEnemyKinds; ++kind) {
    if (!ownsSheet(kind)) continue;
    std::string a = bytes(morvu::mapPath((*dir_ / "a").string(), morvu::enemySheetPath(kind)));
    std::string b = bytes(morvu::mapPath((*dir_ / "b").string(), morvu::enemySheetPath(kind)));
    ASSERT_FALSE(a.empty()) << kind;
    EXPECT_TRUE(a == b) << kind;
  }
}

TEST(EnemyArt, DrawsEveryKindLargeAroundItsFeetWithoutLeavingTheScene) {
  // The defeat pictures draw the creatures three to four times larger.
  for (int kind = 0; kind < morvu::kEnemyKinds; ++kind) {
    Image scene(640, 480);
    drawEnemy(scene, kind, 0, 320, 400, 3.5f);
    // The box starts inverted so the first coloured pixel sets all four sides; bottom still at -1
    // afterwards means nothing was drawn.
    int top = scene.h, bottom = -1, left = scene.w, right = -1;
    for (int y = 0; y < scene.h; ++y)
      for (int x = 0; x < scene.w; ++x)
        if (scene.get(x, y) != kClear) {
          top = std::min(top, y), bottom = std::max(bottom, y);
          left = std::min(left, x), right = std::max(right, x);
        }
    ASSERT_GE(bottom, 0) << kind;
    EXPECT_GT(top, 0) << kind;
    EXPECT_GT(left, 0) << kind;
    EXPECT_LT(right, scene.w - 1) << kind;
    EXPECT_GT(bottom - top, 60) << kind;
    // The bottom may reach at most two pixels below y = 400, where the creature is placed.
    EXPECT_LE(bottom, 402) << kind;
  }
}

}  // namespace
}  // namespace gen
