// The per-frame pad sample and the three configurable buttons.
#pragma once
#include <array>
#include <cstdint>

namespace morvu {

namespace pad {
constexpr uint32_t kDown = 0x1, kLeft = 0x2, kRight = 0x4, kUp = 0x8;
constexpr uint32_t button(int n) { return 0x10u << (n - 1); }  // buttons 1 to 10
constexpr uint32_t kEscape = button(9);                         // 0x1000
// Beyond the ten buttons: keys that no role can be given, sampled with them so
// replays see them too.
constexpr uint32_t kEnter = 0x4000;  // Enter or Space: confirm in every menu
constexpr uint32_t kStart = 0x8000;  // the pad's Start: pause in play, confirm on the title
constexpr uint32_t kAway = 0x10000;  // the window is in the background (when that pauses the play)
}  // namespace pad

struct PadState {
  uint32_t held = 0;         // down in this frame
  uint32_t pressed = 0;      // went down in this frame
  uint32_t prevPressed = 0;  // pressed of the previous frame
  int32_t newKey = 0;        // scan code of a key that went down in this frame (KEY CONFIG assigns it)

  void sample(uint32_t v) {
    prevPressed = pressed;
    pressed = v & ~held;
    held = v;
  }
  void clear() {
    held = pressed = prevPressed = 0;
    newKey = 0;
  }
};

struct ButtonMap {
  // Entry 0 cancel / attack, 1 confirm / jump, 2 skill.
  std::array<int32_t, 3> buttonNumber{1, 2, 3};
  std::array<uint32_t, 3> mask{0x10, 0x20, 0x40};

  uint32_t attack() const { return mask[0]; }
  uint32_t cancel() const { return mask[0]; }
  uint32_t jump() const { return mask[1]; }
  // Menus also take Enter (and Space) as confirm; the jump stays the button alone.
  uint32_t confirm() const { return mask[1] | pad::kEnter; }
  uint32_t skill() const { return mask[2]; }

  // Numbers outside 1..10 leave their mask as it was.
  void deriveMasks() {
    for (int i = 0; i < 3; ++i)
      if (buttonNumber[i] >= 1 && buttonNumber[i] <= 10) mask[i] = pad::button(buttonNumber[i]);
  }
};

}  // namespace morvu
