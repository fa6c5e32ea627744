/*
 * Entry point: passes the command line to runProgram and returns its result.
 */
#include "shell/startup.h"

int main(int argc, char** argv) { return morvu::runProgram(argc, argv); }
