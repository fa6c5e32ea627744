// The short sequences that frame a game: QUEST START when a new game begins,
// and the ending when she passes the door to the ending.
#pragma once

namespace morvu {

struct Game;

constexpr int kQuestStartFrames = 380;
constexpr int kEndingFrames = 768;

// Picture words on black, fading in and out; they take no input and end by
// themselves (or when the window closes).
void runQuestStart(Game& game);
void runEnding(Game& game);

// After the ending door was entered (its entry already pending): the ending,
// then the slot is pointed past the last stage so that it resumes after the
// ending; the caller saves and leaves for the title.
void passEndingDoor(Game& game);

}  // namespace morvu
