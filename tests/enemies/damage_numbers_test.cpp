#include <gtest/gtest.h>

#include <vector>

#include "combat_fixture.h"

namespace morvu::test {
namespace {

class DamageNumbers : public CombatTest {
 protected:
  // Slot 0 of the blob group, with one number just written (age 1: no rise, no drift yet).
  EnemySlot& withNumber(int32_t value) {
    EnemySlot& s = place(10, 0, 0);
    s.popupValue[0] = value;
    s.popupAge[0] = 1;
    return s;
  }
  Marker glyphAt(const EnemySlot& s, int dx) {
    return markerAt(g(), int(s.x - g().world.cameraX) + dx, int(s.y) + 1);
  }
  void drawOnce() {
    g().dx.ClearDrawScreen();
    drawEnemyDamageNumbers(g());
  }
};

TEST_F(DamageNumbers, DigitsAreCentredOnTheEnemyWhateverTheirCount) {
  struct Case {
    int32_t value;
    int firstDx;  // where the leading digit's cell starts
    int leading;
  };
  const Case cases[] = {{7, -8, 7}, {42, -16, 4}, {315, -24, 3}, {9876, -32, 9}, {54321, -40, 5},
                        {100000, -48, 1}};  // exactly 100000 is ordinary damage
  for (const Case& c : cases) {
    EnemySlot& s = withNumber(c.value);
    drawOnce();
    EXPECT_EQ(glyphAt(s, c.firstDx), (Marker{kDigitSheet, c.leading, false})) << c.value;
    const int units = c.value % 10;
    EXPECT_EQ(glyphAt(s, -c.firstDx - 16), (Marker{kDigitSheet, units, false})) << c.value;
  }
}

TEST_F(DamageNumbers, CriticalNumbersFlashThroughTheColourRows) {
  // The flash advances once per critical number drawn: 7 in row 0, 7 in row 1, 7 in row 3.
  EnemySlot& s = withNumber(100001);
  std::vector<int> rows;
  for (int i = 0; i < 22; ++i) {
    s.popupAge[0] = 1;
    drawOnce();
    rows.push_back(glyphAt(s, -8).cell / 10);
  }
  const std::vector<int> want = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 0};
  EXPECT_EQ(rows, want);
}

TEST_F(DamageNumbers, ANumberRisesAndFallsOverTwoHundredFramesThenItsEntryIsFree) {
  EnemySlot& s = withNumber(5);
  s.state = SlotFree;  // numbers outlive their enemy
  for (int i = 0; i < 99; ++i) drawEnemyDamageNumbers(g());
  ASSERT_EQ(s.popupAge[0], 100);
  drawOnce();  // at its top: sin(pi / 2) x 60 above, half a frame's drift left
  EXPECT_EQ(markerAt(g(), int(s.x - g().world.cameraX) - 8 - 50, int(s.y) - 59), (Marker{kDigitSheet, 5, false}));
  for (int i = 0; i < 99; ++i) drawEnemyDamageNumbers(g());
  EXPECT_EQ(s.popupAge[0], 200);
  drawEnemyDamageNumbers(g());
  EXPECT_EQ(s.popupAge[0], 0);
}

}  // namespace
}  // namespace morvu::test
