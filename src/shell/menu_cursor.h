// The up/down cursor of the vertical menus: it wraps at both ends and ticks.
#pragma once
#include <cstdint>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/pad.h"

namespace morvu {

template <typename Cursor>
void stepMenuCursor(Game& g, Cursor& cursor, int rows) {
  const uint32_t pressed = g.pad.pressed;
  if (pressed & pad::kUp) {
    cursor = Cursor(cursor <= 0 ? rows - 1 : cursor - 1);
    g.dx.PlaySoundMem(g.snd.select, 1, 1);
  }
  if (pressed & pad::kDown) {
    cursor = Cursor(cursor >= rows - 1 ? 0 : cursor + 1);
    g.dx.PlaySoundMem(g.snd.select, 1, 1);
  }
}

}  // namespace morvu
