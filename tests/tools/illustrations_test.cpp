/*
 * Generates the illustrations into a temporary directory once per suite and checks them. Each
 * enemy kind must have a 640 by 480 picture unlike every earlier one. The thumbnail sheet must
 * hold each picture shrunk to 70 by 53 in kind order, with a darker locked cell at index 42. The
 * determinism test makes its own second run, compares the bytes and removes it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "canvas.h"
#include "context.h"
#include "platform/image_file.h"
#include "platform/paths.h"
#include "shell/manifest.h"

namespace {

namespace fs = std::filesystem;

std::string generateInto(const std::string& name) {
  // The name and process id keep the two runs and concurrent processes apart.
  fs::path dir = fs::temp_directory_path() / ("morvu_illustrations_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  gen::Context ctx;
  ctx.gameDir = dir.string();
  EXPECT_TRUE(gen::generateIllustrations(ctx));
  return dir.string();
}

morvu::Picture read(const std::string& root, const std::string& gamePath) {
  morvu::Picture pic;
  std::string error;
  EXPECT_TRUE(morvu::readBmp(morvu::mapPath(root, gamePath), pic, &error)) << gamePath << ": " << error;
  return pic;
}

std::string bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies the read pixels into a gen::Image so that crop and shrunk can work on them.
gen::Image toImage(const morvu::Picture& pic) {
  gen::Image img(pic.width, pic.height);
  img.px = pic.pixels;
  return img;
}

class Illustrations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { dir_ = new std::string(generateInto("a")); }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
  }
  static std::string* dir_;
};
std::string* Illustrations::dir_ = nullptr;

TEST_F(Illustrations, EveryKindHasItsOwnFullScreenPicture) {
  std::set<std::string> seen;
  for (int kind = 0; kind < morvu::kEnemyKinds; ++kind) {
    morvu::Picture pic = read(*dir_, morvu::illustrationPath(kind));
    ASSERT_EQ(pic.width, 640) << kind;
    ASSERT_EQ(pic.height, 480) << kind;
    // Kinds that borrow another kind's sheet still get a picture of their own.
    EXPECT_TRUE(seen.insert(std::string(reinterpret_cast<const char*>(pic.pixels.data()),
                                        pic.pixels.size() * sizeof(uint32_t)))
                    .second)
        << "kind " << kind << " repeats an earlier picture";
  }
}

TEST_F(Illustrations, ThumbnailsAreTheGalleryCellsInOrderAndTheLockedOneStandsApart) {
  morvu::Picture sheet = read(*dir_, "acobmp\\acomon.bmp");
  ASSERT_EQ(sheet.width, 5 * 70);
  ASSERT_EQ(sheet.height, 9 * 53);
  gen::Image all = toImage(sheet);
  // Cell i sits at column i % 5, row i / 5, so the locked cell 42 starts at x = 140, y = 424.
  auto cell = [&](int i) { return all.crop((i % 5) * 70, (i / 5) * 53, 70, 53); };

  gen::Image locked = cell(42);
  for (int kind = 0; kind < morvu::kEnemyKinds; ++kind) {
    gen::Image expected = toImage(read(*dir_, morvu::illustrationPath(kind))).shrunk(70, 53);
    // Each thumbnail must equal the full picture shrunk to the cell size, pixel for pixel.
    EXPECT_EQ(cell(kind).px, expected.px) << "cell " << kind;
    EXPECT_NE(cell(kind).px, locked.px) << "cell " << kind;
  }
  // The locked entry is a dark plate: the gallery shows it for every picture not yet earned.
  long sum = 0;
  for (gen::Colour c : locked.px) sum += gen::red(c) + gen::green(c) + gen::blue(c);
  // The mean of red plus green plus blue per pixel must stay under 240, an average channel below
  // 80.
  EXPECT_LT(sum / long(locked.px.size()), 3 * 80);
}

TEST_F(Illustrations, TwoRunsWriteTheSameBytes) {
  std::string second = generateInto("b");
  std::vector<std::string> paths = {"acobmp\\acomon.bmp"};
  for (int kind = 0; kind < morvu::kEnemyKinds; ++kind) paths.push_back(morvu::illustrationPath(kind));
  for (const std::string& p : paths)
    EXPECT_EQ(bytes(morvu::mapPath(*dir_, p)), bytes(morvu::mapPath(second, p))) << p;
  fs::remove_all(second);
}

}  // namespace
