// The three skills after their start (heal, blessing, holy light), the book
// spell in flight, and their drawings.
#pragma once

namespace morvu {

struct Game;

// The play loop's skill step: runs every frame, also under a menu.
void runSkillEffects(Game& game);
// Drawn and advanced by the animated drawing (menu closed).
void drawAndAdvanceHolyLight(Game& game);
void drawAndAdvanceSpell(Game& game);

}  // namespace morvu
