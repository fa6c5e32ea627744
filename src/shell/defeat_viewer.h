// The defeat screen: the illustration of the kind that won, with GAME OVER.
#pragma once

namespace morvu {

struct Game;

// The defeat screen takes no press before this frame.
constexpr int kDefeatFirstDismissFrame = 769;

// The illustration of the kind in play.defeatedBy with GAME OVER, until a
// button is pressed after the words are shown; then the kind is unlocked in
// the gallery and the defeat penalty applied.
void showDefeatIllustration(Game& game);

// Frees the one loaded illustration, if any.
void freeIllustrations(Game& game);

}  // namespace morvu
