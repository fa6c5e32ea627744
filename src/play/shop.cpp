#include "play/menus.h"
#include "shell/game.h"

namespace morvu {

// The shop window comes with the equipment shop; until then a spot that opens
// it hands play straight back, so the game never stands still in an empty menu.
void runShopWindow(Game& game) { game.play.menuState = MenuState::None; }

}  // namespace morvu
