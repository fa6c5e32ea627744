#include <gtest/gtest.h>

#include <string>

#include "platform/paths.h"

namespace morvu {
namespace {

// The buffer form must map exactly as the string form does, and refuse
// rather than cut a path that does not fit.
TEST(MapPathIntoBuffer, AgreesWithTheStringFormAndRefusesWhatDoesNotFit) {
  const char* games[] = {"acobmp\\acoall.bmp", "data\\1.col", "savedata\\.\\sys.dat", "bmp\\", "..\\x", "C:\\x", ""};
  for (const char* root : {"/g", "/g/", "game", ""}) {
    for (const char* game : games) {
      char out[64] = "junk";
      std::string expect = mapPath(root, game);
      EXPECT_EQ(mapPath(root, game, out, sizeof out), !expect.empty()) << root << " " << game;
      EXPECT_EQ(std::string(out), expect) << root << " " << game;
    }
  }
  char small[14];
  EXPECT_TRUE(mapPath("/g", "data\\1.col", small, sizeof small));  // 13 characters and the end
  EXPECT_EQ(std::string(small), "/g/data/1.col");
  EXPECT_FALSE(mapPath("/g", "data\\10.col", small, sizeof small));
  EXPECT_EQ(std::string(small), "");
}

}  // namespace
}  // namespace morvu
