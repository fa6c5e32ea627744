// The program: command line, start-up, the loops, shutdown.
#pragma once

namespace morvu {

struct Game;

// Runs the whole program; returns its exit code. `watch`, when given, is
// called once the game record exists (null again when it is gone), for tools
// that look on while the program runs.
int runProgram(int argc, char** argv, void (*watch)(const Game*) = nullptr);

}  // namespace morvu
