/*
 * Checks that mapPath joins a root to a backslash-separated game path with one separator whether
 * or not the root ends in one, drops "." parts, and returns an empty string for "..", absolute,
 * drive-letter or empty paths.
 */
#include <gtest/gtest.h>

#include "platform/paths.h"

namespace morvu {
namespace {

TEST(MapPath, TurnsBackslashesIntoHostSeparatorsAndRejectsEscapes) {
  struct Case { const char* root; const char* game; const char* expect; };
  const Case cases[] = {
      {"/g", "acobmp\\acoall.bmp", "/g/acobmp/acoall.bmp"},
      {"/g/", "data\\1.col", "/g/data/1.col"},
      {"game", "se\\t1.wav", "game/se/t1.wav"},
      {"/g", "savedata\\.\\sys.dat", "/g/savedata/sys.dat"},
      {"/g", "..\\etc\\passwd", ""},
      {"/g", "bmp\\..\\..\\x", ""},
      {"/g", "\\abs", ""},
      {"/g", "C:\\x", ""},
      {"/g", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(mapPath(c.root, c.game), c.expect) << c.game;
}

}  // namespace
}  // namespace morvu
