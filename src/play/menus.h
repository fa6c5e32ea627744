// The menus the play loop runs over the frame: the pause menu, the status
// screen (with the equipment panel it shares with the shop) and the shop.
#pragma once
#include <cstdint>

#include "play/stats.h"

namespace morvu {

struct Game;

// The pause request of the frame (button 9 on the ground, free to act).
void requestPause(Game& game);
void runPauseMenu(Game& game);
// OPTIONS opened from the pause menu; leaving it returns there.
void runOptionsFromPause(Game& game);
// The controls card over a first new game; closing it starts the play.
void runControlsFromPlay(Game& game);

// The status screen; opened by a level-up (flourish, refill on leaving) or
// from the pause menu (neither).
void runStatusScreen(Game& game);
// Leaves the status screen as its EXIT row does: maxima recomputed, a level-up's refill.
void closeStatus(Game& game);
// The figures the status screen previews for raising the statistic of `row`
// by one; nullopt-like: returns false for the EXIT row.
bool statusPreview(const Heroine& h, int row, Figures& preview);

// The lower panel: worn items and ATK, DEF, MATK, CRT with an optional preview.
void drawEquipmentPanel(Game& game, const Figures& now, const Figures* preview);
// A raised cell of the menus: three filled boxes in a light, a shadow and a face colour.
void bevelledCell(Game& game, int left, int top, int right, int bottom, uint32_t light, uint32_t shadow,
                  uint32_t face);

// The shop window (menuState 3).
void runShopWindow(Game& game);

}  // namespace morvu
