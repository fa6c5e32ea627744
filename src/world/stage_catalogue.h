// The stage catalogue: view limits, sky, strip pictures and grid of every
// stage with content: the town and the fields (1-22), the underground (23-36),
// the coast (37-53) and the snowfields (54-72). Shared by the game's loaders and the content
// generator that paints the strips.
#pragma once
#include <array>
#include <cstdio>

namespace morvu {

struct StageInfo {
  int id;
  int cameraMinX, cameraMaxX;
  const char* sky;           // the same file in both sky slots
  int firstStrip, lastStrip; // named strip slots; the others show bmp\black.bmp
  const char* stripStem;     // slot firstStrip is stem + firstNumber, rising by one per slot
  int firstNumber;
  int numberDigits;          // zero-padded width of the number
  const char* gridDigits;    // accepted digits of the grid file
};

constexpr const char* kBlackStrip = "bmp\\black.bmp";

constexpr std::array<StageInfo, 35> kStages = {{
    {1, 1952, 3168, "bmp\\sora.bmp", 3, 5, "bmp\\ieallt", 1, 1, "01"},
    {2, 672, 4448, "bmp\\sora.bmp", 1, 7, "bmp\\amap", 1, 3, "0134"},
    {3, 672, 4448, "bmp\\sora.bmp", 1, 7, "bmp\\amap", 11, 3, "0134"},
    {4, 672, 4448, "bmp\\sora.bmp", 5, 7, "bmp\\amap", 25, 3, "0134"},
    {5, 672, 4448, "bmp\\sora.bmp", 5, 7, "bmp\\amap", 35, 3, "0134"},
    {6, 672, 4448, "bmp\\sora.bmp", 1, 7, "bmp\\amap", 41, 3, "0134"},
    {7, 672, 1248, "bmp\\sora.bmp", 1, 2, "bmp\\amap", 51, 3, "0134"},
    {8, 672, 4448, "bmp\\sora.bmp", 1, 7, "bmp\\amap", 61, 3, "0134"},
    {9, 672, 4448, "bmp\\sora.bmp", 1, 7, "bmp\\amap", 71, 3, "0134"},
    {10, 672, 4448, "bmp\\sorakumo.bmp", 1, 7, "bmp\\amap", 81, 3, "0134"},
    {11, 672, 4448, "bmp\\sorakumo.bmp", 1, 7, "bmp\\amap", 91, 3, "0134"},
    {12, 672, 1248, "bmp\\sorakumo.bmp", 1, 2, "bmp\\amap", 101, 3, "0134"},
    {13, 672, 4448, "bmp\\soraorange.bmp", 1, 7, "bmp\\amap", 111, 3, "0134"},
    {14, 672, 4448, "bmp\\soraorange.bmp", 1, 5, "bmp\\amap", 121, 3, "0134"},
    {15, 672, 4448, "bmp\\soraorange.bmp", 1, 7, "bmp\\amap", 131, 3, "0134"},
    {16, 672, 1248, "bmp\\soraorange.bmp", 1, 2, "bmp\\amap", 141, 3, "0134"},
    {17, 672, 4448, "bmp\\soraorange.bmp", 1, 7, "bmp\\amap", 151, 3, "0134"},
    {18, 672, 4448, "bmp\\sora.bmp", 1, 7, "bmp\\bmap", 1, 3, "0134"},
    {19, 672, 4448, "bmp\\sora.bmp", 1, 7, "bmp\\bmap", 11, 3, "0134"},
    {20, 672, 4448, "bmp\\soraorange.bmp", 1, 7, "bmp\\bmap", 21, 3, "0134"},
    {21, 672, 4448, "bmp\\sorapink.bmp", 1, 7, "bmp\\bmap", 31, 3, "0134"},
    {22, 672, 4448, "bmp\\haikg001a.bmp", 1, 7, "bmp\\cmap", 1, 3, "0134"},
    // The underground, below stage 22.
    {23, 672, 4448, "bmp\\haikg001a.bmp", 1, 7, "bmp\\dmap", 1, 3, "0134"},
    {24, 672, 4448, "bmp\\haikg001a.bmp", 1, 7, "bmp\\dmap", 11, 3, "0134"},
    {25, 672, 4448, "bmp\\haikg001a.bmp", 1, 7, "bmp\\dmap", 21, 3, "0134"},
    {36, 672, 2528, "bmp\\haikg001a.bmp", 1, 4, "bmp\\dmap", 131, 3, "0134"},
    // The coast, through the town's west door.
    {37, 672, 4448, "bmp\\sora.bmp", 1, 7, "bmp\\emap", 1, 3, "0134"},
    {41, 672, 4448, "bmp\\sora.bmp", 1, 7, "bmp\\emap", 41, 3, "0134"},
    {43, 672, 4448, "bmp\\sorakumo.bmp", 1, 7, "bmp\\emap", 61, 3, "0134"},
    {53, 672, 2528, "bmp\\soraorange.bmp", 1, 4, "bmp\\emap", 161, 3, "0134"},
    // The snowfields, through the town's east door.
    {54, 672, 4448, "bmp\\sorakumo.bmp", 1, 7, "bmp\\fmap", 1, 3, "0134"},
    {57, 672, 4448, "bmp\\sorakumo.bmp", 1, 7, "bmp\\fmap", 31, 3, "0134"},
    {60, 672, 4448, "bmp\\sorakumo.bmp", 1, 7, "bmp\\fmap", 61, 3, "0134"},
    {71, 672, 2528, "bmp\\sorapink.bmp", 1, 4, "bmp\\fmap", 171, 3, "0134"},
    {72, 672, 2528, "bmp\\sorapink.bmp", 1, 4, "bmp\\fmap", 181, 3, "0134"},
}};

// The catalogue entry of a stage with content, or nullptr.
constexpr const StageInfo* stageInfo(int id) {
  for (const StageInfo& s : kStages)
    if (s.id == id) return &s;
  return nullptr;
}

// A game path built without allocating.
struct GamePath {
  char text[32];
  const char* c_str() const { return text; }
};

// The picture of strip slot `slot` ("bmp\\amap001.bmp", or the black strip).
inline GamePath stripPath(const StageInfo& s, int slot) {
  GamePath p{};
  if (slot < s.firstStrip || slot > s.lastStrip)
    std::snprintf(p.text, sizeof p.text, "%s", kBlackStrip);
  else
    std::snprintf(p.text, sizeof p.text, "%s%0*d.bmp", s.stripStem, s.numberDigits,
                  s.firstNumber + slot - s.firstStrip);
  return p;
}

// The grid file of a stage ("data\\7.col").
inline GamePath gridPath(int id) {
  GamePath p{};
  std::snprintf(p.text, sizeof p.text, "data\\%d.col", id);
  return p;
}

}  // namespace morvu
