// The program: command line, start-up, the loops, shutdown.
#pragma once

#include <functional>

namespace morvu {

struct Game;

// Runs the whole program; returns its exit code. `watch`, when given, is
// called once the game record exists (null again when it is gone), for tools
// that look on while the program runs.
int runProgram(int argc, char** argv, void (*watch)(const Game*) = nullptr);
// The exit status of a run that left a slot's game unsaved, or quit because
// the save folder cannot be written (usage errors are 2).
constexpr int kExitUnsaved = 3;

// The steps of every run once the platform is up and the game record made:
// controls, options (`setUpOptions`, when given, after the controls), the
// picture bank, the loading screen, the gallery flags, then the play loops
// until the run ends.
void playGame(Game& game, const std::function<void(Game&)>& setUpOptions = {});

// Closes a run played by playGame: the state log's last row, pictures and
// sounds released, the platform shut. False when the platform did not close
// cleanly.
bool endGame(Game& game);

}  // namespace morvu
