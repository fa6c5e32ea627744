// The title screen: attract screen, main menu, save slots, difficulty and
// fighting style of a new game, and the key configuration and gallery it hosts.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/front_state.h"

namespace morvu {

struct Game;

// Runs the title until the player quits, loads a slot (Continue: the slot's
// stage and entry are pending) or starts a new game (NewGame: her numbers set,
// QUEST START shown).
TitleResult runTitle(Game& game);

// Shared by the title's screens.
// The animated cursor's cell at title frame t.
int titleCursorCell(const Game& game);
// A row of picture letters and digits, character i at x0 + 20 i; spaces draw nothing.
void drawTitleRow(Game& game, const char* text, int x0, int y);
// The title picture's scroll one frame later. The two pictures alternate, so
// the view repeats every 3840 (two pictures at a third of the speed): the
// scroll steps back by that much before it can run past the last strip.
float advanceTitleScroll(float scroll);
// The text of row n of the slot list: FILE n, then LOAD LV and the level
// (from character 14), DAMAGED or NEW GAME.
void slotListRow(const FrontState& f, int n, char* out, size_t size);
// The line under a used slot: region and stage, weapon, and the play time when its summary kept one.
void slotDetails(const Game& game, int n, char* out, size_t size);
// The pad bits of the three configured buttons.
uint32_t anyConfiguredButton(const Game& game);

// The screens hosted by the title, run as its states.
void runGallery(Game& game);     // state 8
void runViewer(Game& game);      // state 9
void runKeyConfig(Game& game);   // state 30

}  // namespace morvu
