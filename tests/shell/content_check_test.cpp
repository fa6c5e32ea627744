/*
 * Checks that checkContent finds nothing wrong in the generated game directory and, in a nearly
 * empty root, reports each missing file and each bitmap of the wrong size as its own line of text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/image_file.h"
#include "platform/paths.h"
#include "shell/content_check.h"
#include "support/headless.h"

namespace morvu {
namespace {

// Whole-line match, so a problem text that differs by any character fails the expectation.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ContentCheck, TheGeneratedGameDirectoryIsComplete) {
  auto problems = checkContent(MORVU_GAME_DIR);
  // One failure per problem, so the report names every one of them.
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(ContentCheck, NamesMissingAndWronglySizedFiles) {
  std::string root = test::tempDir("content");
  makeDirectories(root + "/acobmp");
  std::vector<uint32_t> px(10 * 10, 0x336699);
  // A game-style backslash path is mapped under the temporary root, and the 10 x 10 picture gives
  // the check a size to object to.
  ASSERT_TRUE(writeBmp(mapPath(root, "acobmp\\ball.bmp"), 10, 10, px.data()));
  auto problems = checkContent(root);
  EXPECT_TRUE(has(problems, "acobmp\\ball.bmp: 10 x 10 pixels, expected 512 x 256"));
  EXPECT_TRUE(has(problems, "acobmp\\alffonts.bmp: missing"));
  EXPECT_TRUE(has(problems, "se\\t6.wav: missing or not a PCM WAV file"));
  EXPECT_TRUE(has(problems, "data\\22.col: missing"));
  EXPECT_TRUE(has(problems, "bmp\\sora.bmp: missing"));
  // The title's two landscape halves, and their size.
  EXPECT_TRUE(has(problems, "bmp\\thaik1.bmp: missing"));
  // The bmp folder is made only now, so the check above saw the title halves as missing.
  makeDirectories(root + "/bmp");
  ASSERT_TRUE(writeBmp(mapPath(root, "bmp\\thaik2.bmp"), 10, 10, px.data()));
  EXPECT_TRUE(has(checkContent(root), "bmp\\thaik2.bmp: 10 x 10 pixels, expected 640 x 480"));
}

}  // namespace
}  // namespace morvu
