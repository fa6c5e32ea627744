// Problems met during play (a stage grid that is damaged, a picture or sound
// found wrong) shown over the play itself, where the player looks, until she
// opens a menu.
#pragma once

namespace morvu {

struct Game;

// Shows `text` (in the player's language) over the play, and reports it.
void tellInPlay(Game& game, const char* text);
// From now on only problems found later are shown (entering play from the title).
void forgetShownProblems(Game& game);
// One frame: takes up a problem reported since the last frame, clears the
// notice once a menu is open, and draws it while it is up.
void runPlayNotice(Game& game);

}  // namespace morvu
