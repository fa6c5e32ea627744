// What the player is told about folders that cannot keep her files: the
// title's question when the save folder cannot be written, and the notice
// shown before the window closes on a game that could not be saved.
#pragma once

namespace morvu {

struct Game;

// The settings folder's problem, as a notice on the title (once the language
// is known); the save folder's is the question below.
void tellFolderProblems(Game& game);

// One frame of the question "play on with saving off, or quit?", drawn over
// the title picture. True when the player chose to quit.
bool runFolderQuestion(Game& game);

// Before a window closes on a game that could not be saved, its notice stays
// up until a button is pressed (or kExitNoticeFrames have passed). A run
// without a window has nothing to show it in.
void showNoticeBeforeClosing(Game& game);
constexpr int kExitNoticeFrames = 2000;  // 10 s at 5 ms a frame

}  // namespace morvu
