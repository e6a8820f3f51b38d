#include "Startup.h"

// Runs the whole program and returns its exit code.
int main(int argc, char** argv) { return app::runProgram(argc, argv); }
