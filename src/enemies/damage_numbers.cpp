// The numbers that spring out of an enemy when the heroine hits it: they arc
// up and fall back over 200 frames, drifting sideways by slot, fading in
// their second half; critical hits flash through the digit colours.
#include <array>
#include <cmath>

#include "enemies/enemy_passes.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace morvu {
namespace {

// Groups in the order their numbers are drawn (later ones on top).
constexpr std::array<int, kKindCount> kNumberOrder = {39, 40, 41, 32, 33, 34, 35, 36, 37, 38, 30, 29, 28, 23,
                                                      24, 25, 26, 27, 31, 22, 13, 14, 15, 16, 17, 18, 19, 20,
                                                      21, 10, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12};

constexpr int32_t kCriticalMark = 100000;
constexpr int kLifetime = 200;     // frames a number shows
constexpr int kFadeFrom = 100;
constexpr int kFlashPeriod = 21;   // critical colour cycle, in critical numbers drawn
constexpr std::array<int, 4> kMissLetters = {38, 34, 44, 44};  // M I S S in the second letter style

// Colour row offset of a critical number; advances the shared flash counter.
int criticalOffset(int32_t& counter) {
  const int offset = counter < 7 ? 0 : counter < 14 ? 10 : 30;
  counter += 1;
  if (counter >= kFlashPeriod) counter = 0;
  return offset;
}

void drawEntry(Game& g, const EnemySlot& s, int j, int32_t value, int32_t age) {
  int offset = 0;
  if (value > kCriticalMark) {
    value -= kCriticalMark;
    offset = criticalOffset(g.enemies.combat.flashCounter);
  }
  // The arc and the drift divide as reals: with integer division the age / 200
  // would stay 0 and the drift would move in 20-frame jumps.
  const float a = float(age);
  const int rise = int(std::sin(a / 200.0f * 3.14f) * float(2 * j + 60));
  const int drift = int(float(j - 10) / 20.0f * a);
  Platform& dx = g.dx;
  if (age > kFadeFrom) dx.SetDrawBlendMode(1, 255 - (age - kFadeFrom) * 255 / 100);
  const float baseX = s.x + float(drift) - g.world.cameraX;
  const int top = int(s.y - float(rise));
  if (value == 0) {
    for (int i = 0; i < 4; ++i)
      dx.DrawGraph(int(baseX + float(16 * i - 32)), top, g.img.letter[size_t(kMissLetters[size_t(i)])], 1);
  } else {
    // One glyph per digit, 16 pixels apart and centred; a number of five or
    // more digits simply grows to the left and right.
    std::array<int, 10> digits{};
    int n = 0;
    for (int32_t v = value; v > 0 && n < 10; v /= 10) digits[size_t(n++)] = int(v % 10);
    for (int i = 0; i < n; ++i) {
      const int dxOffset = -8 * n + 16 * i;
      dx.DrawGraph(int(baseX + float(dxOffset)), top, g.img.digit[size_t(digits[size_t(n - 1 - i)] + offset)], 1);
    }
  }
  dx.SetDrawBlendMode(0, 0);
}

}  // namespace

void drawEnemyDamageNumbers(Game& g) {
  for (int kind : kNumberOrder) {
    EnemyGroup& group = g.enemies.groups[size_t(kind)];
    for (int j = 0; j < kGroupSlots; ++j) {
      EnemySlot& s = group.slots[size_t(j)];
      // Most slots show nothing; one branch-free look at all 20 ages skips them.
      int32_t anyAge = 0;
      for (int32_t age : s.popupAge) anyAge |= age;
      if (anyAge == 0) continue;
      for (int i = 0; i < kPopups; ++i) {
        int32_t& age = s.popupAge[size_t(i)];
        if (age <= 0) continue;
        drawEntry(g, s, j, s.popupValue[size_t(i)], age);
        age += 1;
        if (age > kLifetime) age = 0;
      }
    }
  }
}

}  // namespace morvu
