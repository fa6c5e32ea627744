// The program: command line, start-up, the loops, shutdown.
#pragma once

namespace morvu {

// Runs the whole program; returns its exit code.
int runProgram(int argc, char** argv);

}  // namespace morvu
