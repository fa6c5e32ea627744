// A small world for the heroine's tests: a headless game whose letter, digit
// and heroine sheets are marker pictures (each cell's left and right edge
// columns name the cell), short silent sounds, and a flat floor to stand on.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/headless.h"

namespace morvu::test {

// What a marker pixel says: which sheet and cell was drawn there, and mirrored or not.
struct Marker {
  int sheet = -1;  // kDigitSheet, kLetterSheet, or 0..2 for the three heroine sheets
  int cell = -1;
  bool mirrored = false;
  bool operator==(const Marker&) const = default;
};
constexpr int kDigitSheet = 10, kLetterSheet = 11;
Marker markerAt(const Game& game, int x, int y);

// The directory of the marker pictures and sounds (made once per test run).
const std::string& markerRoot();

constexpr int kFloorRow = 12;          // the floor's top at y 384
constexpr float kStandingY = 327;      // her centre standing on it

class PlayTest : public ::testing::Test {
 protected:
  PlayTest();
  Game& g() { return *h_.game; }
  Heroine& hero() { return h_.game->heroine; }

  // A stage of empty cells with a floor row from column 0 to 399, view limits
  // wide apart, and her standing at screen x 320 with a fresh new game's numbers.
  void buildFlatStage(int style = 0, float cameraX = 2000);
  void fill(int column, int row, int8_t code);
  void fillColumns(int fromColumn, int toColumn, int row, int8_t code);

  // One play frame with `held` as the pad; returns the sounds started in it.
  std::string frame(uint32_t held = 0);
  // `count` frames holding the same buttons.
  void frames(int count, uint32_t held = 0);

  Headless h_;
};

// Pad bits by name.
namespace keys {
constexpr uint32_t down = 0x1, left = 0x2, right = 0x4, up = 0x8;
constexpr uint32_t attack = 0x10, jump = 0x20, skill = 0x40, esc = 0x1000;
constexpr uint32_t enter = 0x4000, start = 0x8000, away = 0x10000;
}  // namespace keys

}  // namespace morvu::test
