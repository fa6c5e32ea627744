/*
 * Tests how enemies are drawn. A generated marker sheet, whose cells carry their number and a
 * mirror flag in their edge columns, is loaded as four kinds' sprites. Each test draws a placed
 * enemy through the exchange and reads the framebuffer at the sprite's corner to learn which cell
 * was drawn and whether it was flipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

#include "combat_fixture.h"
#include "enemies/combat_params.h"
#include "platform/image_file.h"
#include "platform/paths.h"

namespace morvu::test {
namespace {

// This value sits in bits 16 and up of every marker pixel, so at() can tell a drawn cell from the
// cleared screen.
constexpr int kSheetMark = 0x60;
const char* const kSheet = "acobmp\\combat_marks.bmp";

// An enemy sheet whose cells carry their number in their left and right edge
// columns (the right one flagged), like the heroine's marker sheets.
void writeEnemyMarkers() {
  namespace fs = std::filesystem;
  const std::string path = mapPath(markerRoot(), kSheet);
  if (fs::exists(path)) return;
  const int w = 6 * 128, h = 3 * 128;
  std::vector<uint32_t> px(size_t(w * h), 0);
  // There are 18 cells of 128 pixels, six to a row: cell 8 starts at x0 = 256, y0 = 128.
  for (int cell = 0; cell < 18; ++cell) {
    const int x0 = cell % 6 * 128, y0 = cell / 6 * 128;
    for (int y = y0; y < y0 + 128; ++y) {
      px[size_t(y * w + x0)] = uint32_t(kSheetMark) << 16 | uint32_t(cell);
      // The right column adds 0x8000, so a mirrored draw brings the flagged column to the sprite's
      // left edge, where at() reads it.
      px[size_t(y * w + x0 + 127)] = uint32_t(kSheetMark) << 16 | 0x8000u | uint32_t(cell);
    }
  }
  // Written aside and renamed, as other test processes may want it at the same time.
  const std::string aside = path + "." + std::to_string(::getpid());
  writeBmp(aside, w, h, px.data());
  fs::rename(aside, path);
}

struct Seen {
  int cell = -1;
  bool mirrored = false;
  bool operator==(const Seen&) const = default;
};

class EnemyDrawing : public CombatTest {
 protected:
  EnemyDrawing() {
    writeEnemyMarkers();
    for (int kind : {kBlob, kGiantBlob, kMandrake, kCaveBat})
      g().dx.LoadDivGraph(kSheet, 18, 6, 3, 128, 128, g().img.enemy[size_t(kind)].data());
  }
  // Takes the cell from the low byte and mirroring from 0x8000; where no marker lies it returns a
  // default Seen with cell -1.
  Seen at(int x, int y) {
    const uint32_t c = g().dx.framebuffer().at(x, y);
    if (int(c >> 16) != kSheetMark) return {};
    return {int(c & 0xFF), (c & 0x8000) != 0};
  }
  static constexpr int kBlob = 10, kGiantBlob = 20, kMandrake = 7, kCaveBat = 32;
};

TEST_F(EnemyDrawing, PosesByState) {
  struct Case {
    const char* name;
    int kind;
    uint8_t state, closeState;
    float speed;
    int8_t airborne, facing;
    int frame;
    Seen want;
  };
  // Frame 25: walk cell 25 / 12 = 2 for the blob, (25 / 6) mod 10 = 4 for the bat.
  const Case cases[] = {
      {"walking left", kBlob, SlotActive, 0, -1, 0, 0, 25, {2, false}},
      {"walking right", kBlob, SlotActive, 0, 1, 0, 0, 25, {2, true}},
      {"in the air", kBlob, SlotActive, 0, -1, 1, 0, 25, {0, false}},
      {"close, she is to the left", kBlob, SlotActive, 1, 1, 0, 0, 25, {10, false}},
      {"dying, shown", kBlob, SlotDying, 0, -1, 0, 0, 4, {0, true}},
      {"dying, hidden", kBlob, SlotDying, 0, -1, 0, 0, 8, {}},
      {"large, walking left", kGiantBlob, SlotActive, 0, -1, 0, 0, 25, {2, false}},
      {"rooted, close", kMandrake, SlotActive, 1, 0, 0, 0, 25, {2, false}},
  };
  for (const Case& c : cases) {
    EnemySlot& s = place(c.kind, 100, 0);  // to her right
    s.state = c.state;
    s.closeState = c.closeState;
    s.speed = c.speed;
    s.airborne = c.airborne;
    s.facing = c.facing;
    g().play.frameCounter = c.frame;
    g().dx.ClearDrawScreen();
    exchangeCombatForGroup(g(), c.kind);
    const int lift = combatParams(c.kind).lift;
    const bool large = c.kind == kGiantBlob;
    const int half = large ? 128 : 64;
    // The sprite is centred on the enemy's screen x of 320 + 100. A blob's left edge is then 420 -
    // 64 = 356 and the large kind's 420 - 128 = 292, and the top is raised by the kind's lift.
    const int left = 320 + 100 - half, top = int(hero().y) - half - lift;
    EXPECT_EQ(at(left, top + 10), c.want) << c.name;
    // The large sprite is 256 wide, so when it is not mirrored the cell's flagged right column
    // lands at left + 255.
    if (large && c.want.cell >= 0) {
      EXPECT_EQ(at(left + 255, top + 10), (Seen{c.want.cell, true})) << c.name;
    }
    s.state = SlotFree;
  }
}

TEST_F(EnemyDrawing, TheRootedStrikeRisesUnderHerAndAFlierBobs) {
  EnemySlot& s = place(kMandrake, 200, 0);
  s.closeState = 2;
  s.strikeFrame = 30;  // cell 10 + 30 / 12
  g().play.frameCounter = 1;
  exchangeCombatForGroup(g(), kMandrake);
  const int top = int(hero().y) - 64 - combatParams(kMandrake).lift;
  // The strike is drawn at her screen x of 320, not at the mandrake's place 200 to her right.
  EXPECT_EQ(at(320 - 64, top + 10), (Seen{12, false}));

  // The bat bobs 7 sin(j + frame / 30) below its place: at frame 47, 6 pixels.
  EnemySlot& bat = place(kCaveBat, -100, -150);
  g().play.frameCounter = 47;
  g().dx.ClearDrawScreen();
  exchangeCombatForGroup(g(), kCaveBat);
  const int batTop = int(bat.y) - 64 + 12;
  // The sprite's first row lies 6 below batTop and the row above it is empty, which pins the bob
  // at exactly 6.
  EXPECT_EQ(at(320 - 100 - 64, batTop + 6), (Seen{7, false}));
  EXPECT_EQ(at(320 - 100 - 64, batTop + 5), Seen{});
}

}  // namespace
}  // namespace morvu::test
